#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "ui/Pressable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numbleap {

class Label;

// A card of profile selection: the profile's picture, creation date, difficulty and journey
// progress. Pressing it picks the profile.
class ProfileInfo : public Pressable {
public:
    static constexpr float WIDTH = 320;
    static constexpr float HEIGHT = 656;

    ProfileInfo(std::int64_t index, const Json& profile);

    // index, the card's position in the profile list.
    Signal<std::int64_t> select;

    std::int64_t index() const { return index_; }
    // WIDTH by HEIGHT, taller when larger text needs more lines for the details.
    Vec2 minimumSize() const override;
    // The texts a card shows for a profile, top to bottom.
    static std::string createdText(const Json& profile);
    static std::string difficultyText(const Json& profile);
    static std::string progressText(const Json& profile);

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    float detailHeight(const Label& detail) const;

    std::int64_t index_;
    std::vector<Label*> details_;
};

} // namespace numbleap
