#include "screens/menus/SettingsScreen.h"

#include "screens/widgets/HeadingPanel.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

#include <cmath>
#include <string>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float PANEL_WIDTH = 920;
constexpr float PANEL_HEIGHT = 560;
constexpr float PANEL_PADDING = 60;
constexpr Vec2 BUTTON_SIZE{640, 140};

} // namespace

SettingsScreen::SettingsScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    emplace<HeadingPanel>("Settings", "Music and players");

    panel_ = &emplace<Panel>(menu_style::glass());
    panel_->setSize({PANEL_WIDTH, PANEL_HEIGHT});
    musicLabel_ = &panel_->emplace<Label>("Music", FontStyle{"bold", 70});
    musicLabel_->setPosition({PANEL_PADDING, PANEL_PADDING});
    musicLabel_->setSize({400, 90});
    musicLabel_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    volumeLabel_ = &panel_->emplace<Label>("", FontStyle{"medium", 60}, menu_style::TEXT_SOFT);
    volumeLabel_->setPosition({PANEL_WIDTH - PANEL_PADDING - 300, PANEL_PADDING});
    volumeLabel_->setSize({300, 90});
    volumeLabel_->setAlign(TextAlign::Right, VerticalAlign::Centre);

    slider_ = &panel_->emplace<Slider>(0, MAX_VOLUME, 1);
    slider_->setPosition({PANEL_PADDING + Slider::KNOB_RADIUS, PANEL_PADDING + 150});
    slider_->setSize({PANEL_WIDTH - 2 * (PANEL_PADDING + Slider::KNOB_RADIUS), 90});
    const auto volume = static_cast<int>(all.global.getMusicVolume());
    slider_->setValue(volume);
    showVolume(volume);
    slider_->valueChanged.connect(*this, [this](double value) { _on_Slider_value_changed(value); });

    profilesButton_ = &panel_->emplace<ThemedButton>(all.data, "Profiles", true);
    profilesButton_->setPosition({(PANEL_WIDTH - BUTTON_SIZE.x) / 2, PANEL_PADDING + 300});
    profilesButton_->setSize(BUTTON_SIZE);
    profilesButton_->pressed.connect(*this, [this] { _on_Profiles_pressed(); });

    optionsButton_ = &emplace<ThemedButton>(all.data, "Options");
    optionsButton_->setSize(BUTTON_SIZE);
    optionsButton_->pressed.connect(*this, [this] { _on_Options_pressed(); });

    backButton_ = &emplace<ThemedButton>(all.data, "Back");
    backButton_->setSize(BUTTON_SIZE);
    backButton_->pressed.connect(*this, [this] { _on_Back_pressed(); });
}

void SettingsScreen::layoutChildren() {
    const float height = size().y;
    panel_->setPosition({(WIDTH - PANEL_WIDTH) / 2, HeadingPanel::BOTTOM + 60});
    backButton_->setPosition(
        {(WIDTH - BUTTON_SIZE.x) / 2, height - menu_style::BOTTOM_MARGIN - BUTTON_SIZE.y});
    optionsButton_->setPosition(
        {(WIDTH - BUTTON_SIZE.x) / 2, panel_->position().y + panel_->size().y + 60});
}

void SettingsScreen::_on_Slider_value_changed(double value) {
    const auto volume = static_cast<int>(std::lround(value));
    showVolume(volume);
    services().global.setMusicVolume(volume);
}

void SettingsScreen::showVolume(int volume) {
    volumeLabel_->setText(
        volume == 0 ? "Off" : std::to_string(volume) + " / " + std::to_string(MAX_VOLUME));
}

void SettingsScreen::_on_Profiles_pressed() {
    services().history.assign("/selectProfile");
}

void SettingsScreen::_on_Options_pressed() {
    services().history.assign("/options");
}

void SettingsScreen::_on_Back_pressed() {
    services().history.back();
}

} // namespace numbleap
