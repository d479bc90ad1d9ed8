#pragma once

#include "base/Signal.h"
#include "ui/Pressable.h"

#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// One difficulty on offer in profile creation: its name and a line on what it means to play it.
class DifficultyChoice : public Pressable {
public:
    struct Offer {
        std::string_view difficulty;
        std::string_view title;
        std::string_view description;
    };
    // The five difficulties, easiest first.
    static const std::vector<Offer>& offers();

    DifficultyChoice(const Offer& offer, Vec2 size);

    // The difficulty name ("beginner" ... "insane"), when pressed.
    Signal<const std::string&> select;

    const std::string& difficulty() const { return difficulty_; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::string difficulty_;
};

} // namespace numbleap
