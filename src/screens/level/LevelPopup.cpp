/*
 * Holds three panels in one card and sizes the card to the panel on show. _show fills, reveals and
 * measures a panel before it opens the pop-up, and shown_ remembers the panel's name. fitToPanel
 * looks that name up again whenever the layout runs or the window changes size.
 */
#include "screens/level/LevelPopup.h"

#include "base/Console.h"
#include "screens/level/HintExplanation.h"
#include "screens/level/OverlayStyle.h"
#include "screens/level/SolvedEquationList.h"
#include "screens/level/TutorialPanel.h"
#include "ui/SceneTree.h"

#include <algorithm>

namespace numbleap {

LevelPopup::LevelPopup(ScreenContext& context)
    : DimmedPopup(overlay_style::card()), history_(&emplace<SolvedEquationList>(context)),
      hintExplanation_(&emplace<HintExplanation>(context)),
      tutorial_(&emplace<TutorialPanel>(context)) {
    hintExplanation_->hide.connect(*this, [this] { hide(); });
    tutorial_->done.connect(*this, [this] { hide(); });
    for (Node* panel : panels()) {
        panel->setPosition({PADDING, PADDING});
        panel->setVisible(false);
    }
}

void LevelPopup::enterTree() {
    DimmedPopup::enterTree();
    // Connected here because the tree can be reached only once the pop-up is part of it.
    tree()->resized().connect(*this, [this](Vec2) { fitToPanel(); });
}

std::array<Node*, 3> LevelPopup::panels() const {
    return {history_, hintExplanation_, tutorial_};
}

Node* LevelPopup::panelNamed(const std::string& name) {
    if (name == "History") {
        return history_;
    }
    if (name == "HintExplanation") {
        return hintExplanation_;
    }
    if (name == "Tutorial") {
        return tutorial_;
    }
    return nullptr;
}

void LevelPopup::_show(const std::string& child, const std::string& type) {
    Node* panel = panelNamed(child);
    if (!panel) {
        console::printLine("the level pop-up has no panel named " + child);
        return;
    }
    // The content goes in before fitToPanel measures the panel, as its text decides the height.
    if (!type.empty()) {
        hintExplanation_->setContent(type);
    }
    for (Node* each : panels()) {
        each->setVisible(each == panel);
    }
    // Must be set before fitToPanel, which finds the panel by this name.
    shown_ = child;
    if (panel == history_) {
        history_->scrollToEnd();
    }
    fitToPanel();
    open();
}

void LevelPopup::layoutChildren() {
    fitToPanel();
}

void LevelPopup::fitToPanel() {
    Node* panel = panelNamed(shown_);
    if (!panel) {
        return;
    }
    const Vec2 content = panel->minimumSize();
    panel->setSize(content);
    // A hint panel of 860 by 960 gives a card of 956 by 1056.
    centreOnScreen({std::max(MIN_SIZE.x, content.x + 2 * PADDING),
                    std::max(MIN_SIZE.y, content.y + 2 * PADDING)});
}

} // namespace numbleap
