/*
 * Builds a hidden popup once and refills it for each outcome. The outcome's name selects a row of
 * a table for the heading, icon and button text, and is kept so that the main button knows later
 * what to do. Showing it moves the earned achievements out of the level store into rows, compares
 * the run with the stored record, and then fades the whole overlay in. The buttons act through the
 * level store and the history, except that resuming a run is left to a signal.
 */
#include "screens/level/CompletionOverlay.h"

#include "base/Console.h"
#include "screens/level/OverlayStyle.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/DimmedPopup.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/HorizontalBox.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"
#include "ui/VerticalBox.h"

#include <array>
#include <string_view>

namespace numbleap {

namespace {

constexpr float CARD_WIDTH = 920;
constexpr Vec2 BUTTON_SIZE{640, 150};
constexpr Vec2 ROW_SIZE{760, 110};
constexpr float GEM_SIZE = 56;
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";
// White like the end of the fade, so that only the opacity changes on the way.
constexpr Color TRANSPARENT_WHITE{255, 255, 255, 0};

// What each outcome shows and what its main button does.
struct Outcome {
    std::string_view type;
    std::string_view heading;
    std::string_view icon;
    std::string_view buttonText;
};

constexpr std::array<Outcome, 5> OUTCOMES{{
    {"completed", "LEVEL COMPLETE!", CompletionOverlay::NEXT_ICON, "NEXT LEVEL"},
    {"win", "YOU WON!", "repeat", "RETRY"},
    {"timeout", "TIME'S UP!", "repeat", "RETRY"},
    {"die", "GAME OVER :(", "repeat", "RETRY"},
    {"win_initial", "TARGET REACHED!", "arrow-right", "CONTINUE"},
}};

// The pointer leads into the constant table and stays valid; null means an unknown type.
const Outcome* outcomeOf(std::string_view type) {
    for (const Outcome& outcome : OUTCOMES) {
        if (outcome.type == type) {
            return &outcome;
        }
    }
    return nullptr;
}

// Adds an empty line with an icon before a text, and hands both back through the reference
// parameters so that the constructor can store them in its fields.
HorizontalBox& lineOf(Node& parent, IconLabel*& icon, Label*& text, int iconSize, FontStyle font) {
    auto& line = parent.emplace<HorizontalBox>(24);
    line.setFillsAcross(false);
    icon = &line.emplace<IconLabel>("", iconSize);
    text = &line.emplace<Label>("", std::move(font));
    return line;
}

} // namespace

// Each node here is created inside the one before it, so card_, content_ and heading_ must stay
// declared in this order in the class: fields are initialized in declaration order, not in the
// order of this list.
CompletionOverlay::CompletionOverlay(ScreenContext& context)
    : Panel(BoxStyle{DimmedPopup::DIM, 0, 0, TRANSPARENT, WHITE}), services_(context.services),
      card_(&emplace<Panel>(overlay_style::card())), content_(&card_->emplace<VerticalBox>(40)),
      heading_(&content_->emplace<Label>("", FontStyle{"bold", 84}, overlay_style::GOLD)) {
    // Over the level, the keyboard's ring stays on the overlay's buttons.
    setFocusScope(true);
    content_->setFillsAcross(false);
    // A heading that larger text makes wider than the card goes on to a second line.
    heading_->setWrapping(true);
    heading_->setAlign(TextAlign::Centre);
    heading_->setMinimumSize({CARD_WIDTH - 2 * overlay_style::PADDING, 0});
    lineOf(*content_, scoreIcon_, scoreText_, 80, FontStyle{"bold", 100});
    scoreIcon_->setIcon(SCORE_ICON);
    lineOf(*content_, recordIcon_, recordText_, 50, FontStyle{"medium", 60});
    recordIcon_->setIcon(RECORD_ICON);
    recordIcon_->setFontColor(overlay_style::GOLD);

    achievementsArea_ = &content_->emplace<VerticalBox>(16);
    achievementsArea_->setFillsAcross(false);
    achievementsArea_->emplace<Label>("Achievements", FontStyle{"bold", 50},
                                      overlay_style::TEXT_SOFT);
    achievementRows_ = &achievementsArea_->emplace<VerticalBox>(16);
    achievementsArea_->setVisible(false);

    // The text stays empty, and the icon is provisional, until _show() sets both for the outcome.
    mainButton_ = &content_->emplace<ButtonWrapper>(
        "", NEXT_ICON, ThemedButton::emphasizedStyles(context.services.data));
    mainButton_->setMinimumSize(BUTTON_SIZE);
    backButton_ =
        &content_->emplace<ButtonWrapper>("BACK", "arrow-left", overlay_style::glassButton());
    backButton_->setMinimumSize(BUTTON_SIZE);
    mainButton_->pressed.connect(*this, [this] { _on_Main_pressed(); });
    backButton_->pressed.connect(*this, [this] { _on_Back_pressed(); });
    setVisible(false);
}

// Takes the screen's size at once and again on each resize, since the card is centred within the
// overlay's own size.
void CompletionOverlay::enterTree() {
    setSize(tree()->screenSize());
    tree()->resized().connect(*this, [this](Vec2 screen) { setSize(screen); });
}

// Works from the inside out: the content's minimum size sets the card's height, and the card is
// then centred. Content 700 wide starts at (920 - 700) / 2 = 110 within the card.
void CompletionOverlay::layoutChildren() {
    const Vec2 inner = content_->minimumSize();
    content_->setPosition({(CARD_WIDTH - inner.x) / 2, overlay_style::PADDING});
    content_->setSize(inner);
    const float cardHeight = inner.y + 2 * overlay_style::PADDING;
    card_->setSize({CARD_WIDTH, cardHeight});
    card_->setPosition({(size().x - CARD_WIDTH) / 2, (size().y - cardHeight) / 2});
}

void CompletionOverlay::_show(const std::string& type) {
    const Outcome* outcome = outcomeOf(type);
    // An unknown type returns before anything is changed, so an overlay already on show keeps its
    // outcome.
    if (!outcome) {
        console::printLine("the completion overlay has no outcome named " + type);
        return;
    }
    type_ = type;
    showAchievements();
    heading_->setText(std::string(outcome->heading));
    mainButton_->setButtonIcon(std::string(outcome->icon));
    mainButton_->setButtonText(std::string(outcome->buttonText));
    // Only these two outcomes are measured by time; the others show points.
    showRecordAndScore(type == "completed" || type == "win");

    setVisible(true);
    // The overlay can be filled while it is outside a tree; then there is just no sound.
    if (SceneTree* live = tree()) {
        const bool ended = type == "timeout" || type == "die";
        live->cueSound(ended ? RUN_ENDED_SOUND : COMPLETED_SOUND);
    }
    // When shown again soon, an earlier fade could still be running and would set the same opacity
    // as the new one.
    if (fade_) {
        stopAnimation(*fade_);
    }
    // Transparent from the first frame it is drawn in, before the fade takes its first step.
    setModulate(TRANSPARENT_WHITE);
    fade_ = tweenModulate(TRANSPARENT_WHITE, WHITE, FADE_SECONDS, Easing::QuadIn).id();
    // The new texts and rows can change the content's height, and with it the card's.
    requestLayout();
}

void CompletionOverlay::showAchievements() {
    LevelStore& level = services_.levelStore;
    const Json& earned = level.getAchievements();
    // Nothing earned leaves the area as it was, so rows from an earlier showing in the same visit
    // stay visible.
    if (!earned.is_array() || earned.empty()) {
        return;
    }
    for (const Json& achievement : earned) {
        addAchievementRow(achievement);
    }
    achievementsArea_->setVisible(true);
    // Clearing the store keeps the next showing from adding the same rows again. It comes after
    // the loop because earned is a reference to what the store returned.
    level.resetAchievementsAchieved();
}

// Places the parts by hand across the 760 units: star 20 to 100, title 110 to 540, reward 540 to
// 664, gem 676 to 732. The reward is aligned right so that it ends just before the gem.
void CompletionOverlay::addAchievementRow(const Json& achievement) {
    auto& row = achievementRows_->emplace<Panel>(overlay_style::strip());
    row.setMinimumSize(ROW_SIZE);
    row.setSize(ROW_SIZE);
    auto& star = row.emplace<IconLabel>("star", 54, overlay_style::GOLD);
    star.setAlign(TextAlign::Centre, VerticalAlign::Centre);
    star.setPosition({20, 0});
    star.setSize({80, ROW_SIZE.y});
    auto& title =
        row.emplace<Label>(valueText(valueUnder(achievement, "title")), FontStyle{"bold", 46});
    title.setAlign(TextAlign::Left, VerticalAlign::Centre);
    title.setPosition({110, 0});
    title.setSize({430, ROW_SIZE.y});
    auto& reward = row.emplace<Label>("+" + valueText(valueUnder(achievement, "reward")),
                                      FontStyle{"bold", 46}, overlay_style::GOLD);
    reward.setAlign(TextAlign::Right, VerticalAlign::Centre);
    reward.setPosition({540, 0});
    reward.setSize({ROW_SIZE.x - 540 - GEM_SIZE - 40, ROW_SIZE.y});
    auto& gem = row.emplace<TextureView>();
    gem.setImage(GEM_IMAGE);
    // Centred in the row's height: (110 - 56) / 2 = 27.
    gem.setPosition({ROW_SIZE.x - GEM_SIZE - 28, (ROW_SIZE.y - GEM_SIZE) / 2});
    gem.setSize({GEM_SIZE, GEM_SIZE});
}

void CompletionOverlay::showRecordAndScore(bool timed) {
    LevelStore& level = services_.levelStore;
    // Shown before the level's record takes this run, so the record is the one to beat.
    const double record = level.getRecord();
    const double elapsed = level.getElapsedTime();
    const std::int64_t points = level.getPoints();
    // A first completion (no record yet) is no new best; a first arcade run with points is.
    const bool newBest = (timed && elapsed < record) || static_cast<double>(points) > record;

    // The trophy belongs to the old record's value, so it goes when the message takes its place.
    // Both branches below set text, font and colour, because the labels may still hold those of an
    // earlier showing.
    recordIcon_->setVisible(!newBest);
    if (newBest) {
        recordText_->setText("New best score!");
        recordText_->setFont({"bold", 60});
        recordText_->setFontColor(overlay_style::GOLD);
    } else {
        recordText_->setText(timed ? timeText(record) : numberText(record));
        recordText_->setFont({"medium", 60});
        recordText_->setFontColor(overlay_style::TEXT_SOFT);
    }

    if (timed) {
        scoreText_->setText(timeText(elapsed));
        scoreIcon_->setIcon(SCORE_ICON);
    } else {
        scoreText_->setText(std::to_string(points));
        // A countdown run shares the clock icon with timed results although its score is in
        // points.
        scoreIcon_->setIcon(services_.worldStore.getMode() == "countdown" ? SCORE_ICON : "gamepad");
    }
}

std::string CompletionOverlay::timeText(double seconds) const {
    const Json time = services_.functions.getTimeObj(seconds);
    return valueText(time["mins"]) + ":" + valueText(time["secs"]);
}

// Acts on the type stored by the last _show(). The outcomes "win", "timeout" and "die" share the
// final branch, and every branch ends with the overlay hidden.
void CompletionOverlay::_on_Main_pressed() {
    if (type_ == "completed") {
        services_.levelStore.nextLevel();
    } else if (type_ == "win_initial") {
        LevelComplete_resume.emit();
    } else {
        // A retry: the same journey level from its start, or a new arcade run.
        services_.levelStore.resetLevel();
        services_.history.reload();
    }
    setVisible(false);
}

void CompletionOverlay::_on_Back_pressed() {
    services_.history.back();
}

} // namespace numbleap
