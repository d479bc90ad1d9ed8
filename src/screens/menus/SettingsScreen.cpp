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
constexpr float PANEL_HEIGHT = 800;
constexpr float ROW_HEIGHT = 240;
constexpr float PANEL_PADDING = 60;
constexpr Vec2 BUTTON_SIZE{640, 140};

} // namespace

SettingsScreen::SettingsScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    emplace<HeadingPanel>("Settings", "Music, sound and players");

    panel_ = &emplace<Panel>(menu_style::glass());
    panel_->setSize({PANEL_WIDTH, PANEL_HEIGHT});
    music_ = addVolumeRow("Music", 0, all.global.getMusicVolume());
    music_.slider->valueChanged.connect(*this,
                                        [this](double value) { _on_Slider_value_changed(value); });
    sound_ = addVolumeRow("Sound", 1, all.global.getSoundVolume());
    sound_.slider->valueChanged.connect(
        *this, [this](double value) { _on_SoundSlider_value_changed(value); });

    profilesButton_ = &panel_->emplace<ThemedButton>(all.data, "Profiles", true);
    profilesButton_->setPosition(
        {(PANEL_WIDTH - BUTTON_SIZE.x) / 2, PANEL_PADDING + 2 * ROW_HEIGHT + 60});
    profilesButton_->setSize(BUTTON_SIZE);
    profilesButton_->pressed.connect(*this, [this] { _on_Profiles_pressed(); });

    optionsButton_ = &emplace<ThemedButton>(all.data, "Options");
    optionsButton_->setSize(BUTTON_SIZE);
    optionsButton_->pressed.connect(*this, [this] { _on_Options_pressed(); });

    backButton_ = &emplace<ThemedButton>(all.data, "Back");
    backButton_->setSize(BUTTON_SIZE);
    backButton_->pressed.connect(*this, [this] { _on_Back_pressed(); });
}

SettingsScreen::VolumeRow SettingsScreen::addVolumeRow(const char* name, int row,
                                                       std::int64_t volume) {
    const float top = PANEL_PADDING + static_cast<float>(row) * ROW_HEIGHT;
    VolumeRow made;
    auto& label = panel_->emplace<Label>(name, FontStyle{"bold", 70});
    label.setPosition({PANEL_PADDING, top});
    label.setSize({400, 90});
    label.setAlign(TextAlign::Left, VerticalAlign::Centre);
    made.value = &panel_->emplace<Label>("", FontStyle{"medium", 60}, menu_style::TEXT_SOFT);
    made.value->setPosition({PANEL_WIDTH - PANEL_PADDING - 300, top});
    made.value->setSize({300, 90});
    made.value->setAlign(TextAlign::Right, VerticalAlign::Centre);
    made.slider = &panel_->emplace<Slider>(0, MAX_VOLUME, 1);
    made.slider->setPosition({PANEL_PADDING + Slider::KNOB_RADIUS, top + 110});
    made.slider->setSize({PANEL_WIDTH - 2 * (PANEL_PADDING + Slider::KNOB_RADIUS), 90});
    made.slider->setValue(static_cast<double>(volume));
    showVolume(made, static_cast<int>(volume));
    return made;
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
    showVolume(music_, volume);
    services().global.setMusicVolume(volume);
}

void SettingsScreen::_on_SoundSlider_value_changed(double value) {
    const auto volume = static_cast<int>(std::lround(value));
    showVolume(sound_, volume);
    services().global.setSoundVolume(volume);
}

void SettingsScreen::showVolume(const VolumeRow& row, int volume) {
    row.value->setText(volume == 0 ? "Off"
                                   : std::to_string(volume) + " / " + std::to_string(MAX_VOLUME));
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
