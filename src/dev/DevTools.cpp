/*
 * Keeps the state that the panel's view draws. The constructor ties the page flags to the panel's
 * own router, and enterTree ties the level actions and the history manager to the game's history.
 * After that, a route change alone switches what is shown. toggle moves the panel, and process
 * refreshes the inspector only while it can be seen.
 */
#include "dev/DevTools.h"

#include "services/Services.h"

#include <utility>

namespace numbleap {

DevTools::DevTools(Services& services, LevelStateReadout::ClipboardSetter clipboard)
    : services_(services), levelActions_(services),
      inspector_(services.levelStore, std::move(clipboard)), historyManager_(services.history),
      manageDifficulty_(router, services) {
    setRunsWhilePaused(true);
    router.onRouteFrom("/", *this, "hideMainPage", [this](const Route&) {
        mainPageShown = false;
        welcomeShown = false;
        backShown = true;
    });
    router.onRouteTo("/", *this, "showMainPage", [this](const Route&) {
        mainPageShown = true;
        welcomeShown = true;
        backShown = false;
    });
    registerPage("/inspect-level-store", inspectorShown);
    registerPage("/manage-difficulty", difficultyShown);
    registerPage("/manage-history", historyShown);
}

// Both handlers keep a reference to shown, so it has to live as long as they are registered, as a
// member of this node does.
void DevTools::registerPage(const char* pattern, bool& shown) {
    router.onRouteFrom(
        pattern, *this, "hidePage", [&shown](const Route&) { shown = false; }, false);
    router.onRouteTo(
        pattern, *this, "showPage", [&shown](const Route&) { shown = true; }, false);
}

const History& DevTools::gameHistory() const {
    return services_.history;
}

void DevTools::enterTree() {
    History& history = services_.history;
    // The handlers below only hear of later changes, so a level that is already being played is
    // looked up here.
    levelActionsShown = history.currentRoute().isMatch("/level");
    history.onRouteTo("/level", *this, "showLevelActions",
                      [this](const Route&) { levelActionsShown = true; });
    history.onRouteFrom("/level", *this, "hideLevelActions",
                        [this](const Route&) { levelActionsShown = false; });
    history.History_routeChanged.connect(
        *this, [this](const Route&, const Route&) { historyManager_.draw(); });
    historyManager_.draw();
}

void DevTools::toggle() {
    if (slideTween_) {
        stopAnimation(*slideTween_);
    }
    // A slide out starts where the panel is: closed halfway in at -0.4, it runs from -0.4 to -1.
    // shown_ stays true until that slide ends, since the view draws nothing once it is false.
    const float from = slide_;
    if (shown_) {
        slideTween_ =
            tweenValue<float>(from, -1, SLIDE_SECONDS, Easing::CubicInOut, [this](float value) {
                slide_ = value;
            }).onEnd([this] {
                  shown_ = false;
              }).id();
    } else {
        shown_ = true;
        slideTween_ =
            tweenValue<float>(-1, 0, SLIDE_SECONDS, Easing::CubicInOut, [this](float value) {
                slide_ = value;
            }).id();
    }
}

void DevTools::process(double dt) {
    // Counts while the inspector is hidden too, so after a long enough wait it is refreshed in the
    // first step in which it is shown.
    sinceRefresh_ += dt;
    if (shown_ && inspectorShown && sinceRefresh_ >= LevelStateReadout::REFRESH_SECONDS) {
        sinceRefresh_ = 0;
        inspector_.refresh();
    }
}

bool DevTools::input(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::KeyRelease || event.key != TOGGLE_KEY) {
        return false;
    }
    toggle();
    return true;
}

} // namespace numbleap
