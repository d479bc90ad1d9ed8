#pragma once

namespace numbleap {

// What the developer cheat changes beyond Global's own flag: the current profile, which lives in
// a layer above Global. Services hands Global one.
class CheatTarget {
public:
    virtual ~CheatTarget() = default;

    // 1000 of every hint item (replacing the counts) and the whole journey open, then the profile
    // list saved.
    virtual void unlockProfileCheats() = 0;
};

} // namespace numbleap
