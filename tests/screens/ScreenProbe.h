#pragma once

#include "platform/InputEvent.h"
#include "screens/shell/ScreenContext.h"
#include "services/Services.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/SceneTree.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace numbleap::test {

// Nodes of type T below root (root included) that pass the test, in drawing order.
template <typename T>
std::vector<T*> findAll(
    Node& root, const std::function<bool(T&)>& test = [](T&) { return true; }) {
    std::vector<T*> found;
    std::function<void(Node&)> walk = [&](Node& node) {
        if (auto* typed = dynamic_cast<T*>(&node); typed != nullptr && test(*typed)) {
            found.push_back(typed);
        }
        for (const auto& child : node.children()) {
            walk(*child);
        }
    };
    walk(root);
    return found;
}

inline std::vector<Button*> buttonsWithText(Node& root, std::string_view text) {
    return findAll<Button>(root, [text](Button& button) { return button.text() == text; });
}

inline std::vector<Label*> labelsWithText(Node& root, std::string_view text) {
    return findAll<Label>(root, [text](Label& label) { return label.text() == text; });
}

// A press and a release at the centre of the node, through the tree as a player's would go.
inline void tap(SceneTree& tree, const Node& node) {
    tree.layout();
    const Vec2 centre = node.globalRect().centre();
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, centre));
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerRelease, centre));
}

inline void runSeconds(SceneTree& tree, double seconds) {
    constexpr double STEP = 1.0 / 60.0;
    for (double t = 0; t < seconds; t += STEP) {
        tree.step(STEP);
    }
}

// Fresh services over a temporary data directory, and a tree to show one screen in.
struct ScreenProbe {
    TempDir dir;
    std::unique_ptr<Services> services = startedServices(dir);
    SceneTree tree;
    ScreenContext context{*services};

    static std::unique_ptr<Services> startedServices(const TempDir& folder) {
        auto started = std::make_unique<Services>(ServicesOptions{folder.path(), 1, nullptr});
        started->start();
        return started;
    }

    // Builds the screen as the shell does, in the page, after the route is current.
    template <typename ScreenType> ScreenType& show() {
        tree.root().discardChildren();
        tree.flushDeletions();
        auto& screen = tree.root().emplace<ScreenType>(context);
        tree.layout();
        return screen;
    }
};

} // namespace numbleap::test
