/*
 * Lets the player set two volumes with sliders and leads on to the profiles and the options.
 * addVolumeRow() builds a name, a value text and a slider for each volume. A moved slider goes
 * through its handler, which rounds the value, updates the row's text and hands the volume to the
 * global service. Layout runs from top to bottom, each row giving the start of the next, since
 * larger text can make the rows taller.
 */
#include "screens/menus/SettingsScreen.h"

#include "screens/widgets/HeadingPanel.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float PANEL_WIDTH = 920;
constexpr float NAME_HEIGHT = 90;
// Name and value share the 800 units between the paddings; 400 and 300 leave 100 free between
// them.
constexpr float NAME_WIDTH = 400;
constexpr float VALUE_WIDTH = 300;
// From a row's names to its slider, and from the slider to what comes next.
constexpr float NAME_TO_SLIDER = 20;
constexpr float SLIDER_HEIGHT = 90;
constexpr float SLIDER_TO_NEXT = 40;
constexpr float ROWS_TO_PROFILES = 60;
constexpr float PANEL_PADDING = 60;
constexpr Vec2 BUTTON_SIZE{640, 140};

} // namespace

SettingsScreen::SettingsScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    heading_ = &emplace<HeadingPanel>("Settings", "Music, sound and players");

    panel_ = &emplace<Panel>(menu_style::glass());
    music_ = addVolumeRow("Music", all.global.getMusicVolume());
    // Connected only after addVolumeRow() has set the slider, so showing the stored volume does
    // not write it back.
    music_.slider->valueChanged.connect(*this,
                                        [this](double value) { _on_Slider_value_changed(value); });
    sound_ = addVolumeRow("Sound", all.global.getSoundVolume());
    sound_.slider->valueChanged.connect(
        *this, [this](double value) { _on_SoundSlider_value_changed(value); });

    // This button belongs to the panel, so it is placed in the panel's coordinates. The two below
    // are children of the screen and are placed in its own.
    profilesButton_ = &panel_->emplace<ThemedButton>(all.data, "Profiles", true);
    profilesButton_->setSize(BUTTON_SIZE);
    profilesButton_->pressed.connect(*this, [this] { _on_Profiles_pressed(); });

    optionsButton_ = &emplace<ThemedButton>(all.data, "Options");
    optionsButton_->setSize(BUTTON_SIZE);
    optionsButton_->pressed.connect(*this, [this] { _on_Options_pressed(); });

    backButton_ = &emplace<ThemedButton>(all.data, "Back");
    backButton_->setSize(BUTTON_SIZE);
    backButton_->pressed.connect(*this, [this] { _on_Back_pressed(); });
}

// The row holds plain pointers to children of the panel, so it can be copied freely, and it must
// not be used after the panel is gone.
SettingsScreen::VolumeRow SettingsScreen::addVolumeRow(const char* name, std::int64_t volume) {
    VolumeRow made;
    made.name = &panel_->emplace<Label>(name, FontStyle{"bold", 70});
    made.name->setAlign(TextAlign::Left, VerticalAlign::Centre);
    made.value = &panel_->emplace<Label>("", FontStyle{"medium", 60}, menu_style::TEXT_SOFT);
    made.value->setAlign(TextAlign::Right, VerticalAlign::Centre);
    made.slider = &panel_->emplace<Slider>(0, MAX_VOLUME, 1);
    made.slider->setValue(static_cast<double>(volume));
    // No handler is connected yet, so the text has to be set here by hand.
    showVolume(made, static_cast<int>(volume));
    return made;
}

// Larger text makes a row's names taller, and the panel with them.
float SettingsScreen::placeRow(const VolumeRow& row, float top) {
    // The taller of the two texts decides, but never less than 90, so that both stay centred on
    // one line.
    const float namesHeight =
        std::max({NAME_HEIGHT, row.name->minimumSize().y, row.value->minimumSize().y});
    row.name->setPosition({PANEL_PADDING, top});
    row.name->setSize({NAME_WIDTH, namesHeight});
    row.value->setPosition({PANEL_WIDTH - PANEL_PADDING - VALUE_WIDTH, top});
    row.value->setSize({VALUE_WIDTH, namesHeight});
    const float sliderTop = top + namesHeight + NAME_TO_SLIDER;
    // The slider is inset by the knob's radius at both ends, which keeps the knob within the
    // padding at the lowest and highest volume.
    row.slider->setPosition({PANEL_PADDING + Slider::KNOB_RADIUS, sliderTop});
    row.slider->setSize({PANEL_WIDTH - 2 * (PANEL_PADDING + Slider::KNOB_RADIUS), SLIDER_HEIGHT});
    // With the names at 90 and a top of 60, the slider starts at 170 and the next item at 170 + 90
    // + 40 = 300.
    return sliderTop + SLIDER_HEIGHT + SLIDER_TO_NEXT;
}

void SettingsScreen::layoutChildren() {
    const float height = size().y;
    // The inner call places the music row, and its result is the top of the sound row. At normal
    // heights these give 300 and 540, so the button starts at 600 and the panel is 600 + 140 + 60
    // = 800 tall.
    const float profilesTop = placeRow(sound_, placeRow(music_, PANEL_PADDING)) + ROWS_TO_PROFILES;
    profilesButton_->setPosition({(PANEL_WIDTH - BUTTON_SIZE.x) / 2, profilesTop});
    panel_->setSize({PANEL_WIDTH, profilesTop + BUTTON_SIZE.y + PANEL_PADDING});
    panel_->setPosition({(WIDTH - PANEL_WIDTH) / 2, heading_->bottom() + 60});
    backButton_->setPosition(
        {(WIDTH - BUTTON_SIZE.x) / 2, height - menu_style::BOTTOM_MARGIN - BUTTON_SIZE.y});
    // Reads the panel's position and size, so it must follow the lines that set them. The back
    // button hangs from the bottom of the screen instead and does not move with the panel.
    optionsButton_->setPosition(
        {(WIDTH - BUTTON_SIZE.x) / 2, panel_->position().y + panel_->size().y + 60});
}

void SettingsScreen::_on_Slider_value_changed(double value) {
    // The slider reports a double. Rounding makes 2.9999 a 3, where a cast would drop it to 2.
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
    // A volume of 0 reads "Off", and 3 of 5 reads "3 / 5".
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
