#pragma once

#include "core/JsonValues.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numbleap {

class IconLabel;
class Label;
class Scroller;
class VerticalBox;

// The equations of the level solved so far, each written out with the numbers that the player
// chose, in a list that scrolls by swiping; a notice says so while there are none. It fills
// itself from the level when set up and grows by one line with every solved equation.
class SolvedEquationList : public Node {
public:
    static constexpr Vec2 SIZE{860, 980};

    explicit SolvedEquationList(ScreenContext& context);

    // The equation's tokens with the k-th chosen number in the k-th blank, joined without
    // separators: 3+4*2=11. The tokens are not changed.
    static std::string lineText(const Json& tokens, const Json& chosenNumbers);

    // Appends the line of the level's equation at equationIndex.
    void addLine(std::int64_t equationIndex, const Json& chosenNumbers);
    // {"prevPoints", "selectedNumbers", "solvedEquationIndex"} of a right answer.
    void handleEquationSolved(const Json& data);

    std::vector<std::string> lines() const;
    bool showsNotice() const;
    // Brings the newest line into view.
    void scrollToEnd();

    Vec2 minimumSize() const override { return atLeastCustomMinimum(SIZE); }

protected:
    void enterTree() override;
    void ready() override;
    void layoutChildren() override;

private:
    Services& services_;
    Label* heading_;
    Scroller* scroller_;
    VerticalBox* rows_;
    IconLabel* noticeIcon_;
    Label* notice_;
    std::vector<Label*> lineLabels_;
};

} // namespace numbleap
