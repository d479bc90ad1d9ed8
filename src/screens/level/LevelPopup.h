#pragma once

#include "screens/shell/ScreenContext.h"
#include "screens/widgets/DimmedPopup.h"

#include <array>
#include <string>

namespace numbleap {

class HintExplanation;
class SolvedEquationList;
class TutorialPanel;

// The level's one pop-up, showing one of its three panels at a time: "History" (the solved
// equations), "HintExplanation" (one hint item, to use or buy) and "Tutorial". It closes on a
// press outside it, when a hint is used, and when the tutorial has been read.
class LevelPopup : public DimmedPopup {
public:
    static constexpr Vec2 MIN_SIZE{100, 100};
    static constexpr float PADDING = 48;

    explicit LevelPopup(ScreenContext& context);

    // Shows the named panel, the others hidden, and opens the pop-up around it. A non-empty
    // type (an item name) first fills the hint explanation with that item.
    void _show(const std::string& child, const std::string& type = {});
    void hide() { close(); }

    // The name of the panel shown last; empty before the first _show.
    const std::string& shownPanel() const { return shown_; }
    SolvedEquationList& history() { return *history_; }
    HintExplanation& hintExplanation() { return *hintExplanation_; }
    TutorialPanel& tutorial() { return *tutorial_; }

protected:
    void enterTree() override;
    // A panel whose text grows once it knows its width gets the room it asks for.
    void layoutChildren() override;

private:
    std::array<Node*, 3> panels() const;
    Node* panelNamed(const std::string& name);
    void fitToPanel();

    SolvedEquationList* history_;
    HintExplanation* hintExplanation_;
    TutorialPanel* tutorial_;
    std::string shown_;
};

} // namespace numbleap
