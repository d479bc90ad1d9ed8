/*
 * Puts the level screen together, ties it to the stores and lays it out. The constructor creates
 * the nodes once, in drawing order. enterTree then connects the stores' signals and fills the
 * nodes, with the equation ahead of the progress and the counts because showing it may reset the
 * level they read. While play goes on, the stopwatch and the countdown write their seconds back to
 * the level store. layoutChildren works downwards from the title through placeStats, whose
 * returned edge bounds the equation from above, while the wheel and the corner buttons are placed
 * from the bottom.
 */
#include "screens/level/LevelScreen.h"

#include "core/Route.h"
#include "progression/WorldBase.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/CountdownTimer.h"
#include "screens/level/Encouragement.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/HintExplanation.h"
#include "screens/level/HintMenu.h"
#include "screens/level/HistoryButton.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/ProgressBar.h"
#include "screens/level/QuestionTimer.h"
#include "screens/level/Stopwatch.h"
#include "screens/level/WheelWidget.h"
#include "screens/store/StorePopup.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/RoundButton.h"
#include "screens/widgets/TextCase.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"
#include "ui/CharacterLabel.h"
#include "ui/ColorText.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"

#include <algorithm>
#include <cctype>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float MARGIN = 40;
constexpr float BUTTON = 120;
constexpr float TOP = 60;
constexpr float STATS_TOP = 210;
constexpr float TITLE_TO_STATS = 30;
constexpr float CHIP_HEIGHT = 120;
constexpr float CHIP_RADIUS = 60;
constexpr float CHIP_GAP = 24;
constexpr float SIDE_CHIP = 280;
constexpr float CHIP_ICON_WIDTH = 90;
// Room after the text of the record's and the gems' chips, and of the clock's.
constexpr float CHIP_END = 20;
constexpr float CLOCK_END = 30;
constexpr float CHIPS_TO_PROGRESS = 36;
constexpr float PROGRESS_HEIGHT = 64;
constexpr float PROGRESS_PLATE_MARGIN = 16;
constexpr Vec2 WHEEL_SIZE{720, 720};
// From the bottom of the screen to the wheel's centre.
constexpr float WHEEL_CENTRE_UP = 540;
constexpr float HISTORY_SIZE = 150;
constexpr float ENCOURAGEMENT_GAP = 190;
constexpr Vec2 ENCOURAGEMENT_SIZE{1000, 150};
constexpr float GEM_ICON = 128;
// How far the gem's picture reaches over the count's side of its chip.
constexpr float GEM_OVERHANG = 20;
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";

const FontStyle TITLE_FONT{"bold", 70};
const FontStyle CHIP_FONT{"bold", 54};
const FontStyle CLOCK_FONT{"bold", 64};

constexpr Color BUTTON_GLASS{0x10, 0x1c, 0x33, 0x99};
constexpr Color LIGHT_GLASS{255, 255, 255, 0xc0};

// Texts in the world's colour sit on glass that sets them off: dark glass under light text,
// light glass under dark text (the valley's and the summer's black, the lagoon's grey).
bool isDark(Color color) {
    // A weighted brightness from 0 to 255, in which green counts most and blue least. Pure red
    // gives about 76 and is dark, white gives about 255 and is light.
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b < 128;
}

// The plate lets the pointer through, so that it takes no presses meant for what lies under it,
// such as the wheel on a short screen.
Panel& chip(Node& parent) {
    auto& panel = parent.emplace<Panel>(BoxStyle{menu_style::GLASS, CHIP_RADIUS});
    panel.setPassesPointer(true);
    return panel;
}

Label& centredLabel(Node& parent, FontStyle font) {
    auto& label = parent.emplace<Label>("", std::move(font));
    label.setAlign(TextAlign::Centre, VerticalAlign::Centre);
    return label;
}

} // namespace

LevelScreen::LevelScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    // The puzzle first, so that the top rows' chips and buttons lie over the wheel's plate when a
    // short screen brings them together.
    play_ = &emplace<Node>();
    equation_ = &play_->emplace<EquationWidget>(all);
    wheel_ = &play_->emplace<WheelWidget>(all);
    historyHolder_ = &play_->emplace<Node>();
    historyButton_ = &historyHolder_->emplace<HistoryButton>();
    hintMenu_ = &play_->emplace<HintMenu>(context);
    questionTimer_ = &play_->emplace<QuestionTimer>();

    top_ = &emplace<Node>();
    backButton_ = &top_->emplace<RoundButton>("arrow-left", BUTTON_GLASS);
    pauseButton_ = &top_->emplace<RoundButton>("pause", BUTTON_GLASS);
    // The plate is created before the title, so that the text lies over it. The progress row below
    // follows the same order.
    titleChip_ = &chip(*top_);
    title_ = &centredLabel(*top_, TITLE_FONT);
    // Larger text may take a long title to a second line.
    title_->setWrapping(true);

    recordChip_ = &chip(*top_);
    recordIcon_ = &recordChip_->emplace<IconLabel>("trophy", 50);
    recordIcon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    recordText_ = &centredLabel(*recordChip_, CHIP_FONT);

    clockChip_ = &chip(*top_);
    clockIcon_ = &clockChip_->emplace<IconLabel>("clock-o", 50);
    clockIcon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    // The three clocks share one chip and one place in it; startTimers picks the one to show by
    // the mode.
    stopwatch_ = &clockChip_->emplace<Stopwatch>(all.functions);
    countdownTimer_ = &clockChip_->emplace<CountdownTimer>(all);
    gauntletTimer_ = &clockChip_->emplace<CountdownTimer>(all);
    // The casts give the list a single element type, which the compiler could not work out from
    // pointers to two different classes.
    for (Label* clock : {static_cast<Label*>(stopwatch_), static_cast<Label*>(countdownTimer_),
                         static_cast<Label*>(gauntletTimer_)}) {
        clock->setFont(CLOCK_FONT);
        clock->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }

    gemChip_ = &chip(*top_);
    // Counted up digit by digit, so they render each character once.
    gemCount_ = &gemChip_->emplace<CharacterLabel>("", CHIP_FONT);
    gemCount_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    gemIcon_ = &top_->emplace<TextureView>();
    gemIcon_->setImage(GEM_IMAGE);

    progressChip_ = &chip(*top_);
    progressIcon_ = &top_->emplace<IconLabel>("flag", 50);
    progressIcon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    progressBar_ = &top_->emplace<ProgressBar>();
    progressLabel_ = &top_->emplace<CharacterLabel>("", CHIP_FONT);
    progressLabel_->setAlign(TextAlign::Right, VerticalAlign::Centre);

    // What moves on its own comes last: a frame that only animates these draws the rest from the
    // canvas's kept copy of the frame before.
    encouragement_ = &emplace<Encouragement>(
        theme::color(all.data, "hidden"), theme::color(all.data, "visible"), FontStyle{"bold", 60});
    effects_ = &emplace<Node>();
    levelPopup_ = &emplace<LevelPopup>(context);
    storePopup_ = &emplace<StorePopup>(context);
    completion_ = &emplace<CompletionOverlay>(context);

    backButton_->pressed.connect(*this, [this] { _on_Back_pressed(); });
    historyButton_->pressed.connect(*this, [this] { _on_History_pressed(); });
    pauseButton_->pressed.connect(*this, [this] { _on_Pause_pressed(); });
}

// Journey levels count from 0 in the store and from 1 on screen, so level 0 ends in "- 1". In the
// other modes the number is shown as it is. Their names are split at capitals: "suddenDeath"
// becomes "sudden Death" before it is capitalised.
std::string LevelScreen::titleFor(std::string_view mode, std::int64_t level,
                                  std::string_view worldName) {
    if (mode == "journey") {
        return capitalised(std::string(worldName)) + " - " + std::to_string(level + 1);
    }
    std::string words;
    for (const char letter : mode) {
        // The cast is needed because isupper is undefined for negative values, which a plain char
        // can hold. The check for an empty string keeps a leading capital from getting a space
        // before it.
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.empty()) {
            words += ' ';
        }
        words += letter;
    }
    return capitalised(words) + " - " + std::to_string(level);
}

// The longer limit is tested first, or titles over 30 would stop at the middle size. Lengths of 22
// to 30 give "white50", 31 and more "white40", and up to 21 no name, which tells showTitle to
// leave the font alone.
std::optional<std::string_view> LevelScreen::titleFontName(std::size_t length) {
    if (length > 30) {
        return "white40";
    }
    if (length > 21) {
        return "white50";
    }
    return std::nullopt;
}

// subscribe comes first, so that signals published during the later steps find their handlers.
// showCurrentEquation must precede setUpProgress and showHistoryCount, because it may reset the
// level whose equations and index they read.
void LevelScreen::enterTree() {
    Screen::enterTree();
    subscribe();
    showCurrentEquation(*equation_);
    applyWorldFont();
    gemCount_->setText(services().functions.getBigNumber(services().profileStore.getGemsOwned()));
    setUpProgress();
    showRecord();
    showHistoryCount();
    startTimers();
    showTutorial();
    showTitle();
}

void LevelScreen::subscribe() {
    Services& all = services();
    LevelStore& level = all.levelStore;
    level.Level_showMessage.connect(*this,
                                    [this](const std::string& type) { completeLevel(type); });
    level.Level_badGuess.connect(*this, [this](bool isRealGuess) { handleBadGuess(isRealGuess); });
    level.Level_equationSolved.connect(*this,
                                       [this](const Json& data) { handleEquationSolved(data); });
    level.Level_noGuess.connect(*this, [this] { handleNoGuess(); });
    all.profileStore.Profile_gemsChanged.connect(
        *this, [this](std::int64_t prev, std::int64_t next) { handleGemsChanged(prev, next); });
    all.profileStore.Profile_compassUsed.connect(
        *this, [this](const std::string& number, std::int64_t index) {
            handleCompassUsed(number, index);
        });
    // The captured reference names the store reached through the services, not a local of this
    // method, so it stays valid after the method returns.
    stopwatch_->text_changed.connect(*this,
                                     [&level](double seconds) { level.setElapsedTime(seconds); });
    countdownTimer_->update_text.connect(
        *this, [&level](double seconds) { level.setElapsedTime(seconds); });
    hintMenu_->openHintPopup.connect(*this,
                                     [this](const std::string& item) { openHintPopup(item); });
    levelPopup_->hintExplanation().openStorePopup.connect(
        *this, [this](const std::string& item) { openStorePopup(item); });
    completion_->LevelComplete_resume.connect(*this, [this] { resume(); });
}

// An empty equation means that no puzzle is ready, so the level is reset and the equation is read
// anew from the store. The widget is a parameter, so the method is not tied to equation_.
void LevelScreen::showCurrentEquation(EquationWidget& widget) {
    LevelStore& level = services().levelStore;
    if (level.getCurrentEquation().empty()) {
        level.resetLevel();
    }
    widget.setEquation(level.getCurrentEquation());
}

void LevelScreen::applyWorldFont() {
    const WorldBase* world = services().worldStore.getCurrentWorld();
    // Without a current world the colour is white, which isDark counts as light, so the chips get
    // the dark glass.
    const Color font = world ? colorFromText(world->font) : WHITE;
    countdownTimer_->setFont(font);
    historyButton_->setLook(font, isDark(font) ? LIGHT_GLASS : menu_style::GLASS);
    progressIcon_->setFontColor(font);
    progressLabel_->setFontColor(font);
    recordText_->setFontColor(font);
    recordIcon_->setFontColor(font);
    stopwatch_->setFont(font);
    title_->setFontColor(font);

    // What shows in the world's colour stands on glass that sets it off.
    const Color glass = isDark(font) ? LIGHT_GLASS : menu_style::GLASS;
    for (Panel* each : {titleChip_, recordChip_, clockChip_, gemChip_, progressChip_}) {
        // setStyle takes a whole style, so the corner radius has to be given again along with the
        // new glass.
        each->setStyle({glass, CHIP_RADIUS});
    }
    clockIcon_->setFontColor(font);
    gemCount_->setFontColor(font);
    // The bar's track is black in both cases, at about a quarter strength on light glass and 40
    // percent on dark glass.
    progressBar_->setColors(isDark(font) ? Color{0, 0, 0, 0x40} : Color{0, 0, 0, 0x66},
                            theme::color(services().data, "primary", 0));
    encouragement_->setLook(font, glass);
}

// The bar's full length stands for points in the arcade modes and for the number of equations in a
// journey.
void LevelScreen::setUpProgress() {
    Services& all = services();
    LevelStore& level = all.levelStore;
    if (isArcade()) {
        progressBar_->setMaxValue(
            all.modeStore.getPointsReq(all.worldStore.getMode(), level.getCurrentLevel()));
    } else {
        progressBar_->setMaxValue(static_cast<double>(level.getEquations().size()));
    }
    updateProgress();
}

// The record is a score in the arcade modes and a time in seconds in a journey; 0 stands for no
// record yet in both.
void LevelScreen::showRecord() {
    Services& all = services();
    const double record = all.levelStore.getRecord();
    if (isArcade()) {
        recordText_->setText(record != 0 ? numberText(record) : "0");
        return;
    }
    if (record == 0) {
        recordText_->setText("00:00");
        return;
    }
    // Fractions are dropped: 125.7 becomes 125, split into 2 minutes and 5 seconds. There is no
    // hours part, so 3700 seconds give 61 minutes and 40 seconds.
    const auto seconds = static_cast<std::int64_t>(record);
    recordText_->setText(all.functions.padTime(seconds / 60) + ":" +
                         all.functions.padTime(seconds % 60));
}

void LevelScreen::showHistoryCount() {
    // The current equation's index doubles as the number solved: it is 0 at the first equation and
    // 3 once three lie behind.
    historyButton_->setCount(services().levelStore.getCurrentEquationIndex());
}

void LevelScreen::startTimers() {
    const std::string mode = services().worldStore.getMode();
    // Read before a clock starts, because a running clock writes its own seconds into the same
    // store.
    const double elapsed = services().levelStore.getElapsedTime();
    stopwatch_->setVisible(mode == "journey" || mode == "suddenDeath");
    countdownTimer_->setVisible(mode == "countdown");
    gauntletTimer_->setVisible(mode == "gauntlet");
    // Depends on the visibility set just above: the three lines before must run first for the icon
    // to fit the mode.
    clockIcon_->setIcon(stopwatch_->visible() ? "clock-o" : "hourglass");
    if (mode == "countdown") {
        countdownTimer_->start();
    } else if (mode == "gauntlet") {
        gauntletTimer_->start();
    } else {
        // A time other than 0 means that the level was already under way, for instance before a
        // pause. The stopwatch takes it over before it starts, and so goes on from there instead
        // of from 0.
        if (elapsed != 0) {
            stopwatch_->setElapsedTime(elapsed);
        }
        stopwatch_->start();
    }
}

void LevelScreen::showTutorial() {
    ProfileStore& profiles = services().profileStore;
    if (!profiles.isTutorialComplete()) {
        levelPopup_->_show("Tutorial");
        // Marked complete as soon as the panel is shown, not when it is closed, so a player who
        // leaves halfway does not get it again.
        profiles.completeTutorial();
    }
}

void LevelScreen::showTitle() {
    Services& all = services();
    const std::string text = titleFor(all.worldStore.getMode(), all.levelStore.getCurrentLevel(),
                                      all.worldStore.getCurrentWorldName().value_or(""));
    title_->setText(text);
    // Short titles get no font name and keep the font the label has.
    if (const auto font = titleFontName(text.size())) {
        title_->setFont(theme::font(all.data, *font));
    }
}

// Each mode other than "journey" counts as arcade, including names this screen does not mention.
bool LevelScreen::isArcade() {
    return services().worldStore.getMode() != "journey";
}

// Under larger text the chips grow taller and the record and gem chips wider, the clock's chip
// taking what is left, then giving up what its text does not need when that is too little.
float LevelScreen::placeStats(float top) {
    // The two hidden clocks are measured as well, so the row's height does not depend on the mode.
    const float chipHeight =
        std::max({CHIP_HEIGHT, recordText_->minimumSize().y, stopwatch_->minimumSize().y,
                  countdownTimer_->minimumSize().y, gauntletTimer_->minimumSize().y,
                  gemCount_->minimumSize().y});
    const float recordNeeds = CHIP_ICON_WIDTH + recordText_->minimumSize().x + CHIP_END;
    // The count starts at 128 - 20 = 108 inside the chip and leaves 20 free after it, so the chip
    // needs 128 plus the width of the text.
    const float gemNeeds = GEM_ICON - GEM_OVERHANG + gemCount_->minimumSize().x + CHIP_END;
    float clockNeeds = 0;
    for (const Label* clock :
         {static_cast<const Label*>(stopwatch_), static_cast<const Label*>(countdownTimer_),
          static_cast<const Label*>(gauntletTimer_)}) {
        clockNeeds = std::max(clockNeeds, CHIP_ICON_WIDTH + clock->minimumSize().x + CLOCK_END);
    }
    // The width the three chips share: 1080 - 80 - 48 = 952. With both side chips at 280 the
    // clock's chip gets 392.
    const float row = WIDTH - 2 * MARGIN - 2 * CHIP_GAP;
    float record = std::max(SIDE_CHIP, recordNeeds);
    float gems = std::max(SIDE_CHIP, gemNeeds);
    // If the clock needs 450 and has 392, the shortfall is 58. With needs of 240 for the gems and
    // 250 for the record, the gem chip gives its spare 40 and the record chip 18. They end at 240
    // and 262, and the clock gets 952 - 262 - 240 = 450.
    const float shortfall = clockNeeds - (row - record - gems);
    if (shortfall > 0) {
        const float fromGems = std::min(shortfall, std::max(0.0f, gems - gemNeeds));
        gems -= fromGems;
        // Neither side chip shrinks below its own needs. When their spare width does not cover the
        // shortfall, the clock's chip stays narrower than its text asks for.
        record -= std::min(shortfall - fromGems, std::max(0.0f, record - recordNeeds));
    }
    // Taken as the remainder, so that the three chips and their gaps fill the row from margin to
    // margin whatever the side chips gave up.
    const float middle = row - record - gems;
    const auto placeChip = [top, chipHeight](Panel& panel, float x, float width) {
        panel.setPosition({x, top});
        panel.setSize({width, chipHeight});
    };
    placeChip(*recordChip_, MARGIN, record);
    placeChip(*clockChip_, MARGIN + record + CHIP_GAP, middle);
    placeChip(*gemChip_, WIDTH - MARGIN - gems, gems);
    recordIcon_->setPosition({20, 0});
    recordIcon_->setSize({CHIP_ICON_WIDTH, chipHeight});
    recordText_->setPosition({CHIP_ICON_WIDTH, 0});
    recordText_->setSize({record - CHIP_ICON_WIDTH - CHIP_END, chipHeight});
    clockIcon_->setPosition({24, 0});
    clockIcon_->setSize({CHIP_ICON_WIDTH, chipHeight});
    for (Label* clock : {static_cast<Label*>(stopwatch_), static_cast<Label*>(countdownTimer_),
                         static_cast<Label*>(gauntletTimer_)}) {
        clock->setPosition({CHIP_ICON_WIDTH, 0});
        clock->setSize({middle - CHIP_ICON_WIDTH - CLOCK_END, chipHeight});
    }
    // The gem stands out of its chip a little, where the flying gems land.
    gemIcon_->setPosition({WIDTH - MARGIN - gems - 14, top + (chipHeight - GEM_ICON) / 2});
    gemIcon_->setSize({GEM_ICON, GEM_ICON});
    gemCount_->setPosition({GEM_ICON - GEM_OVERHANG, 0});
    // Starting at 108 with this width, the count ends 20 before the chip's right edge, which is
    // the CHIP_END that gemNeeds allowed for.
    gemCount_->setSize({gems - GEM_ICON, chipHeight});

    // Larger text makes the progress row taller, about the same middle.
    const float progressHeight = std::max(PROGRESS_HEIGHT, progressLabel_->minimumSize().y);
    // Half of the extra height goes upwards. With top at 210 and chips of 120, the row starts at
    // 366; a label of 84 makes it 20 taller, so it starts at 356 and ends at 440 instead of 430.
    const float progressTop =
        top + chipHeight + CHIPS_TO_PROGRESS - (progressHeight - PROGRESS_HEIGHT) / 2;
    progressChip_->setPosition({MARGIN - PROGRESS_PLATE_MARGIN, progressTop});
    progressChip_->setSize({WIDTH - 2 * (MARGIN - PROGRESS_PLATE_MARGIN), progressHeight});
    progressIcon_->setPosition({MARGIN, progressTop});
    progressIcon_->setSize({70, progressHeight});
    const float labelWidth = 220;
    const float barLeft = MARGIN + 90;
    const float barHeight = 30;
    progressBar_->setPosition({barLeft, progressTop + (progressHeight - barHeight) / 2});
    // The bar runs from 130 to 800, and the label takes 820 to 1040, so a gap of 20 stays between
    // them.
    progressBar_->setSize({WIDTH - MARGIN - labelWidth - barLeft - 20, barHeight});
    progressLabel_->setPosition({WIDTH - MARGIN - labelWidth, progressTop});
    progressLabel_->setSize({labelWidth, progressHeight});
    // The row's lower edge tells layoutChildren where the free space for the equation begins.
    return progressTop + progressHeight;
}

// The order matters: the title's height decides where the chips start, and the lower edge of the
// progress row decides where the equation goes.
void LevelScreen::layoutChildren() {
    const float height = size().y;
    for (Node* layer : {static_cast<Node*>(play_), top_, effects_}) {
        // The layers cover the whole screen, so positions inside them are screen positions.
        layer->setSize(size());
    }

    backButton_->setPosition({MARGIN, TOP});
    backButton_->setSize({BUTTON, BUTTON});
    pauseButton_->setPosition({WIDTH - MARGIN - BUTTON, TOP});
    pauseButton_->setSize({BUTTON, BUTTON});
    const float titleWidth = WIDTH - 2 * (MARGIN + BUTTON + 20);
    // The width is set ahead of the height, because a wrapping title can tell how many lines it
    // needs only once its width is known.
    title_->setSize({titleWidth, title_->size().y});
    const float titleHeight = std::max(BUTTON, title_->minimumSize().y);
    title_->setPosition({MARGIN + BUTTON + 20, TOP});
    title_->setSize({titleWidth, titleHeight});
    titleChip_->setPosition(title_->position());
    titleChip_->setSize(title_->size());
    // A title of 120 gives 60 + 120 + 30 = 210, the usual STATS_TOP. A title of 160 moves the
    // chips and the progress row down to start at 250.
    const float topBlockBottom =
        placeStats(std::max(STATS_TOP, TOP + titleHeight + TITLE_TO_STATS));

    // The wheel keeps to the bottom, where the thumb reaches; the equation takes the middle of
    // what is left above it, the encouragement the space between them.
    const Vec2 wheelCentre{WIDTH / 2, height - WHEEL_CENTRE_UP};
    wheel_->setSize(WHEEL_SIZE);
    wheel_->setPosition(wheelCentre - WHEEL_SIZE * 0.5f);
    const float plateTop = wheelCentre.y - WheelWidget::PLATE_RADIUS;
    // The share of 0.42 sets the equation a little above halfway, which leaves more room under it
    // for the encouragement. With a top block ending at 430 and a plate starting at 1000, the
    // middle lies at about 669.
    const float equationMiddle = topBlockBottom + (plateTop - topBlockBottom) * 0.42f;
    const Vec2 equationSize = equation_->minimumSize();
    equation_->setSize(equationSize);
    equation_->setPosition({(WIDTH - equationSize.x) / 2, equationMiddle - equationSize.y / 2});
    encouragement_->setSize(ENCOURAGEMENT_SIZE);
    encouragement_->setPosition({(WIDTH - ENCOURAGEMENT_SIZE.x) / 2,
                                 equationMiddle + ENCOURAGEMENT_GAP - ENCOURAGEMENT_SIZE.y / 2});

    // One number serves as width and height, which keeps the button round. Its lower left corner
    // stays at the margin, so a larger button grows upwards and to the right.
    const float historySize = std::max(HISTORY_SIZE, historyButton_->minimumSize().y);
    historyHolder_->setPosition({MARGIN, height - MARGIN - historySize});
    historyHolder_->setSize({historySize, historySize});
    historyButton_->setSize({historySize, historySize});
    // The scale in force is applied again to the new size instead of being reset, as a layout may
    // come while the button is scaled.
    setHistoryScale(historyButton_->scale());
    // The menu's own box is just the toggle; the opened fan reaches beyond it, upwards and to the
    // left, where this corner leaves room.
    hintMenu_->setPosition({WIDTH - MARGIN - HintMenu::SIZE.x, height - MARGIN - HintMenu::SIZE.y});
}

void LevelScreen::_on_Back_pressed() {
    services().history.back();
}

void LevelScreen::_on_History_pressed() {
    // The empty type leaves the hint panel's content as it was.
    levelPopup_->_show("History", "");
}

void LevelScreen::_on_Pause_pressed() {
    services().history.assign("/pause", Json{{"type", "pauseLevel"}});
}

} // namespace numbleap
