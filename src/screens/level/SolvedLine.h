#pragma once

#include "ui/Pressable.h"

#include <optional>
#include <string>
#include <vector>

namespace numbleap {

class IconLabel;
class Label;
class Panel;
class VerticalBox;

// One row of the solved-equation list: the equation as the player filled it and, when the wheel
// it was solved with is known, how many other choices of numbers would also have been right. A
// tap opens the row to write those out, and closes it again. A tick in the colour of right
// answers ends the equation's line.
class SolvedLine : public Pressable {
public:
    // The most other answers written out; more are summed up in one last line.
    static constexpr std::size_t MAX_SHOWN = 12;

    // others: the other right answers, each written out as its equation; nothing when the wheel
    // is not known.
    SolvedLine(int number, std::string line, std::optional<std::vector<std::string>> others,
               float width);

    const std::string& line() const;
    // "2 other answers", "1 other answer", "The only answer", or empty when not known.
    std::string insight() const;
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // The texts of the rows written out while open.
    std::vector<std::string> shownAnswers() const;

    Vec2 minimumSize() const override;
    const IconLabel& tick() const { return *tick_; }

protected:
    void enterTree() override;
    void activate() override { setExpanded(!expanded_); }
    void layoutChildren() override;

private:
    float lineHeight() const;
    float insightHeight() const;
    float textWidth() const;

    std::optional<std::vector<std::string>> others_;
    bool expanded_ = false;
    float width_;
    Panel* background_;
    Label* number_;
    Label* line_;
    Label* insight_;
    VerticalBox* answers_;
    IconLabel* tick_;
};

} // namespace numbleap
