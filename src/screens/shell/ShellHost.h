#pragma once

#include "base/Subscriber.h"
#include "screens/shell/ScreenContext.h"
#include "screens/shell/Wrapper.h"

namespace numbleap {

class SceneTree;
class Services;

// Puts the shell into the tree's root and builds it anew when asked (turning the developer
// cheat off does), at a point of the frame where no walk of the tree is under way.
class ShellHost : public Subscriber {
public:
    ShellHost(SceneTree& tree, Services& services, ShellSettings settings);
    ShellHost(const ShellHost&) = delete;
    ShellHost& operator=(const ShellHost&) = delete;
    ~ShellHost() override;

    Wrapper& wrapper() { return *wrapper_; }
    ScreenContext& context() { return context_; }

    void requestRebuild() { rebuildRequested_ = true; }
    // Call between the walks of the tree, once a frame: builds the shell anew if asked.
    void applyPendingRebuild();

private:
    void build();
    // Less motion, the text size and the palette, from the savegame, for the whole tree.
    void applyAccessOptions();

    SceneTree& tree_;
    ShellSettings settings_;
    ScreenContext context_;
    Wrapper* wrapper_ = nullptr;
    bool rebuildRequested_ = false;
};

} // namespace numbleap
