/*
 * Shows a bar with a back button, a menu button and a title plate between them, on those routes
 * that have a title. Route changes and gem changes both end in refresh, which takes the text from
 * titleFor, restyles the plate and requests a layout. layoutChildren then measures the title and
 * centres the plate around it, so text and font have to be set before it runs. The buttons only
 * act on the route history and the tree's pause state.
 */
#include "screens/shell/HUD.h"

#include "core/Route.h"
#include "progression/ProfileStore.h"
#include "progression/WorldBase.h"
#include "progression/WorldStore.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/TextCase.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"
#include "ui/ColorText.h"
#include "ui/Contrast.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"

namespace numbleap {

namespace {

constexpr float MARGIN = 40;
constexpr Vec2 BUTTON_SIZE{150, 120};
constexpr float GEM_GAP = 16;
constexpr float TITLE_PADDING = 28;
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";

ButtonStyles barButtonStyles() {
    constexpr float RADIUS = 28;
    const BoxStyle normal{{0x10, 0x1c, 0x33, 0x99}, RADIUS, 0, TRANSPARENT, WHITE};
    const BoxStyle lit{{0x10, 0x1c, 0x33, 0xcc}, RADIUS, 3, {255, 255, 255, 0x80}, WHITE};
    return {normal, lit, lit, normal};
}

// Opaque enough that the title reads over the brightest or darkest background.
BoxStyle titlePlate(Color title) {
    constexpr float RADIUS = 28;
    constexpr Color DARK{0x10, 0x1c, 0x33, 0xe0};
    constexpr Color LIGHT{0xff, 0xff, 0xff, 0xe0};
    // White has a relative luminance of 1 and gets the dark plate; black has 0 and gets the light
    // one.
    return {contrast::relativeLuminance(title) > 0.3 ? DARK : LIGHT, RADIUS, 0, TRANSPARENT, title};
}

} // namespace

HUD::HUD(ScreenContext& context)
    : context_(context), back_(&emplace<ButtonWrapper>("", "arrow-left", barButtonStyles())),
      menu_(&emplace<ButtonWrapper>("", "bars", barButtonStyles())), centre_(&emplace<Panel>()),
      title_(&centre_->emplace<Label>()), gem_(&centre_->emplace<TextureView>()) {
    gem_->setImage(GEM_IMAGE);
    gem_->setSize({GEM_SIZE, GEM_SIZE});
    title_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    // Hidden until refresh finds a title for the route.
    setVisible(false);
}

void HUD::enterTree() {
    Services& services = context_.services;
    back_->pressed.connect(*this, [this] { _on_Back_pressed(); });
    menu_->pressed.connect(*this, [this] { _on_Menu_pressed(); });
    services.history.History_routeChanged.connect(
        *this, [this](const Route& prev, const Route& next) { handleRouteChanged(prev, next); });
    services.profileStore.Profile_gemsChanged.connect(
        *this, [this](std::int64_t prev, std::int64_t next) { handleGemsChanged(prev, next); });
    tree()->resized().connect(*this, [this](Vec2) { requestLayout(); });
    // Route changes from before the connection were not heard, so the current route is applied by
    // hand.
    refresh(services.history.currentRoute());
}

void HUD::handleRouteChanged(const Route& /*prevRoute*/, const Route& nextRoute) {
    refresh(nextRoute);
}

// The amounts passed in are not needed, because titleFor reads the gems owned from the profile
// store again.
void HUD::handleGemsChanged(std::int64_t /*prevGems*/, std::int64_t /*nextGems*/) {
    refresh(context_.services.history.currentRoute());
}

// No value hides the whole bar, while an empty or blank text keeps it up. A world route without a
// current world therefore still shows its buttons.
std::optional<std::string> HUD::titleFor(const Route& route) const {
    const Services& services = context_.services;
    if (route.isMatch("/journey/:world")) {
        return capitalised(services.worldStore.getCurrentWorldName().value_or(""));
    }
    if (route.isMatch("/journey")) {
        return "Worlds";
    }
    if (route.isMatch("/arcade/:")) {
        // The blank only serves to keep the bar and its buttons visible; refresh hides the plate
        // on this route.
        return " ";
    }
    if (route.isMatch("/store")) {
        return std::to_string(services.profileStore.getGemsOwned());
    }
    if (route.isMatch("/achievements")) {
        return "Achievements";
    }
    if (route.isMatch("/stats")) {
        return "Stats";
    }
    return std::nullopt;
}

void HUD::refresh(const Route& route) {
    const Services& services = context_.services;
    const bool arcade = route.isMatch("/arcade/:");
    centre_->setVisible(!arcade);
    const std::optional<std::string> title = titleFor(route);
    if (!title) {
        setVisible(false);
        // Text, colours and font keep their old values while the bar is hidden; the next route
        // with a title sets them all again.
        return;
    }
    title_->setText(*title);
    gem_->setVisible(route.isMatch("/store"));
    setVisible(true);

    const WorldBase* world = services.worldStore.getCurrentWorld();
    // The current world's font colour is used on every titled route outside arcade, the store and
    // the statistics included. White stands in when there is no current world.
    const Color titleColor = world && !route.isMatch("/arcade/:mode")
                                 ? colorFromText(world->font)
                                 : theme::color(services.data, "white");
    title_->setFontColor(titleColor);
    centre_->setStyle(titlePlate(titleColor));
    // The font is chosen by the length of the title, and a new font changes the measured width,
    // hence the layout request that follows.
    title_->setFont(theme::font(services.data, theme::headingFontName(title->size())));
    requestLayout();
}

bool HUD::gemVisible() const {
    return gem_->visible();
}

bool HUD::centreVisible() const {
    return centre_->visible();
}

void HUD::layoutChildren() {
    // Outside a tree there is no screen to ask, so a width of 1080 is assumed; the menu button
    // then sits at 1080 - 40 - 150 = 890.
    const float width = tree() ? tree()->screenSize().x : 1080;
    setSize({width, HEIGHT});
    const float buttonY = (HEIGHT - BUTTON_SIZE.y) / 2;
    back_->setSize(BUTTON_SIZE);
    back_->setPosition({MARGIN, buttonY});
    menu_->setSize(BUTTON_SIZE);
    menu_->setPosition({width - MARGIN - BUTTON_SIZE.x, buttonY});

    const float titleWidth = title_->minimumSize().x;
    const float gemWidth = gem_->visible() ? GEM_SIZE + GEM_GAP : 0;
    // The plate hugs its content: a title 200 wide without the gem gives 200 + 2 * 28 = 256,
    // placed at (1080 - 256) / 2 = 412. A visible gem widens the plate by its size and the gap,
    // and the plate is centred as a whole.
    const float centreWidth = titleWidth + gemWidth + 2 * TITLE_PADDING;
    centre_->setSize({centreWidth, BUTTON_SIZE.y});
    centre_->setPosition({(width - centreWidth) / 2, buttonY});
    title_->setSize({titleWidth, BUTTON_SIZE.y});
    title_->setPosition({TITLE_PADDING, 0});
    gem_->setPosition({TITLE_PADDING + titleWidth + GEM_GAP, (BUTTON_SIZE.y - GEM_SIZE) / 2});
}

void HUD::_on_Back_pressed() {
    // The page being left may have paused the tree, so the pause is lifted before the history
    // moves; otherwise it could carry over to the page returned to.
    if (tree()) {
        tree()->setPaused(false);
    }
    context_.services.history.back();
}

// Only requests the route and leaves the tree's pause state alone.
void HUD::_on_Menu_pressed() {
    context_.services.history.assign("/pause", Json{{"type", "menu"}});
}

} // namespace numbleap
