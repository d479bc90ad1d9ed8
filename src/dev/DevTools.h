#pragma once

#include "core/History.h"
#include "dev/HistoryManager.h"
#include "dev/LevelActions.h"
#include "dev/LevelStateReadout.h"
#include "dev/ManageDifficulty.h"
#include "ui/Node.h"

#include <optional>

namespace numbleap {

class Services;

// The developer panel of debug builds: it slides in from the left edge and out again on each
// release of the backquote key. Its pages are routes of a router of its own, never mixed with the
// game's: the main page at "/" (with the level actions while a level is played), the level state
// inspector, the route stack manager and the difficulty editor. This node holds what the panel
// shows and does; DevPanelView draws it.
class DevTools : public Node {
public:
    static constexpr const char* TOGGLE_KEY = "`";
    static constexpr double SLIDE_SECONDS = 0.15;

    DevTools(Services& services, LevelStateReadout::ClipboardSetter clipboard);

    History router;

    // Whether the panel is on screen, and where: 0 in place, -1 its own width left of the edge.
    bool isShown() const { return shown_; }
    float slide() const { return slide_; }

    bool mainPageShown = true;
    bool welcomeShown = true;
    bool backShown = false;
    bool inspectorShown = false;
    bool difficultyShown = false;
    bool historyShown = false;
    bool levelActionsShown = false;

    LevelActions& levelActions() { return levelActions_; }
    LevelStateReadout& inspector() { return inspector_; }
    HistoryManager& historyManager() { return historyManager_; }
    ManageDifficulty& manageDifficulty() { return manageDifficulty_; }
    // The game's router, whose stack the manager lists.
    const History& gameHistory() const;

    void _on_ManageDifficulty_pressed() { router.assign("/manage-difficulty"); }
    void _on_ManageHistory_pressed() { router.assign("/manage-history"); }
    void _on_InspectLevelStore_pressed() { router.assign("/inspect-level-store"); }
    void _on_Back_pressed() { router.back(); }

    // Slides the panel in when it is hidden, else out.
    void toggle();

protected:
    void enterTree() override;
    void process(double dt) override;
    bool input(const InputEvent& event) override;

private:
    void registerPage(const char* pattern, bool& shown);

    Services& services_;
    LevelActions levelActions_;
    LevelStateReadout inspector_;
    HistoryManager historyManager_;
    ManageDifficulty manageDifficulty_;
    bool shown_ = false;
    float slide_ = -1;
    std::optional<AnimationId> slideTween_;
    double sinceRefresh_ = 0;
};

} // namespace numbleap
