/*
 * Connects the game's signals to what is on screen and heard. Entering the tree subscribes to
 * Global and the history, then builds the screen of the current route; from then on each route
 * change passes through setScene, which replaces the page area's content and reorders the heading
 * bar. The song waits in process until the global state is loaded, and the advert timer restarts
 * itself each time it runs out.
 */
#include "screens/shell/Wrapper.h"

#include "core/Route.h"
#include "progression/ProfileStore.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/BackgroundMap.h"
#include "screens/shell/HUD.h"
#include "screens/shell/ScreenFactory.h"
#include "screens/shell/Toast.h"
#include "services/Services.h"
#include "ui/SceneTree.h"

namespace numbleap {

Wrapper::Wrapper(ScreenContext& context, ShellSettings settings)
    : context_(context), settings_(std::move(settings)), backgrounds_(&emplace<BackgroundLayers>()),
      pageArea_(&emplace<Node>()), hud_(&emplace<HUD>(context)),
      song_(settings_.songFile, settings_.audio), sounds_(context.services, settings_.sounds) {
    // A screen's parts that slide in and out stay out of sight beyond the game's column.
    pageArea_->setClipsChildren(true);
}

void Wrapper::enterTree() {
    Services& services = context_.services;
    Global& global = services.global;
    global.Global_showToast.connect(*this, [this](const Json& data) { showToast(data); });
    global.Global_setVolume.connect(*this, [this](std::int64_t volume) { setVolume(volume); });
    global.Global_startAdTimer.connect(*this, [this] { startTimer(); });
    services.history.History_routeChanged.connect(
        *this, [this](const Route& prev, const Route& next) { handleRouteChanged(prev, next); });
    tree()->resized().connect(*this, [this](Vec2 size) { fitToScreen(size); });
    sounds_.listen(*this);
    fitToScreen(tree()->screenSize());

    startTimer();
    // The route that is already current sends no change, so its screen is built directly.
    setScene(services.history.currentRoute());
    // Toasts asked for before the shell listened.
    global.showWaitingToast();
}

void Wrapper::fitToScreen(Vec2 size) {
    setSize(size);
    pageArea_->setSize(size);
}

void Wrapper::process(double /*dt*/) {
    Global& global = context_.services.global;
    // The saved music volume is read only once loading is done. isPlaying is set even if the song
    // file fails to load, so the attempt is made once, not every frame.
    if (!isPlaying && global.loaded) {
        isPlaying = true;
        setVolume(global.getMusicVolume());
        song_.start();
    }
}

void Wrapper::handleRouteChanged(const Route& /*prevRoute*/, const Route& nextRoute) {
    setScene(nextRoute);
}

void Wrapper::setScene(const Route& route) {
    Services& services = context_.services;
    std::unique_ptr<Node> screen;
    // Checked at every route change, so an incomplete profile gets the creation screen whatever
    // route was asked for.
    if (!ProfileStore::isComplete(services.profileStore.getCurrentProfile()) ||
        route.isMatch(screen_factory::CREATE_PROFILE_ROUTE)) {
        screen = screen_factory::buildProfileCreation(context_);
    } else {
        screen = screen_factory::buildFor(route, context_);
    }
    // The new screen is constructed while the old one still sits in the page area, but is added
    // only after this call.
    pageArea_->discardChildren();
    // A route without an image of its own keeps the background already showing.
    if (const std::optional<std::string> image = backgroundFor(route, services.worldStore)) {
        backgrounds_->changeBg(*image);
    }
    // A null screen, or a node that is not a Screen, gives null here and counts as not clear of
    // the heading.
    const auto* page = dynamic_cast<const Screen*>(screen.get());
    const bool underHeading = page != nullptr && page->staysClearOfHeading();
    // Later children are drawn over earlier ones. Moving either the page area or the bar to the
    // end settles which lies on top, and the backgrounds stay first.
    moveChild(underHeading ? *pageArea_ : *hud_, children().size());
    if (screen) {
        pageArea_->addChild(std::move(screen));
    }
}

// Each field is taken only if it has the expected type; otherwise the toast keeps its default. A
// pos of [0, 300] means centred, 300 units down.
void Wrapper::showToast(const Json& data) {
    auto toast = std::make_unique<Toast>(context_.services.global);
    if (data.is_object()) {
        if (data.contains("desc") && data["desc"].is_string()) {
            toast->desc = data["desc"].get<std::string>();
        }
        if (data.contains("isError") && data["isError"].is_boolean()) {
            toast->isError = data["isError"].get<bool>();
        }
        if (data.contains("pos") && data["pos"].is_array() && data["pos"].size() == 2 &&
            data["pos"][0].is_number() && data["pos"][1].is_number()) {
            toast->pos = {data["pos"][0].get<float>(), data["pos"][1].get<float>()};
        }
        if (data.contains("title") && data["title"].is_string()) {
            toast->title = data["title"].get<std::string>();
        }
    }
    // Adding comes last because Toast::enterTree reads the fields set above.
    tree()->topLayer().addChild(std::move(toast));
}

void Wrapper::setVolume(std::int64_t volume) {
    song_.setVolume(volume);
}

void Wrapper::startTimer() {
    // Stopping the earlier timer keeps a single one pending, so a call from Global_startAdTimer
    // begins the interval again.
    if (advertTimer_) {
        stopAnimation(*advertTimer_);
    }
    // The qualifier is needed because this class's own startTimer hides the one in Node.
    advertTimer_ =
        Node::startTimer(settings_.advertIntervalSeconds, [this] { _on_ad_timeout(); }).id();
}

void Wrapper::_on_ad_timeout() {
    context_.services.global.queueInterstitialAd();
    // Without an advert shown (no plug-in, or none left the level yet) the next interval starts
    // at once, so the pacing never stalls.
    startTimer();
}

} // namespace numbleap
