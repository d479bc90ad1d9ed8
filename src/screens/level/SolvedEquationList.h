#pragma once

#include "core/JsonValues.h"
#include "puzzle/GlobalMath.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numbleap {

class IconLabel;
class Label;
class Scroller;
class SolvedLine;
class VerticalBox;

// The equations of the level solved so far, each written out with the numbers that the player
// chose, in a list that scrolls by swiping; a notice says so while there are none. It fills
// itself from the level when set up and grows by one line with every solved equation. Each line
// tells how many other choices of the wheel's numbers would also have been right, and shows them
// when tapped; an arcade line whose wheel has since been replaced twice cannot tell.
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
    const std::vector<SolvedLine*>& lineRows() const { return lineRows_; }
    bool showsNotice() const;
    // Brings the newest line into view.
    void scrollToEnd();

    Vec2 minimumSize() const override { return atLeastCustomMinimum(SIZE); }

protected:
    void enterTree() override;
    void ready() override;
    void layoutChildren() override;

private:
    // The wheel the equation at equationIndex was built from, or nothing when it is gone.
    const Json* wheelOf(std::int64_t equationIndex) const;
    // The other right answers to the equation, written out, or nothing when its wheel is gone.
    std::optional<std::vector<std::string>>
    otherAnswers(const Json& tokens, const Json& chosenNumbers, std::int64_t equationIndex);

    Services& services_;
    GlobalMath globalMath_;
    // In an arcade run: the wheel now, and the one it replaced (null before any replacement).
    Json wheel_;
    Json previousWheel_;
    Label* heading_;
    Scroller* scroller_;
    VerticalBox* rows_;
    IconLabel* noticeIcon_;
    Label* notice_;
    std::vector<SolvedLine*> lineRows_;
};

} // namespace numbleap
