/*
 * Turns what happens during play into changes of the level screen's widgets and of the stores. A
 * solved equation takes the longest path: it settles the streak and the gem award, launches the
 * gems, then either ends the level or brings in a fresh equation widget and refreshes history and
 * progress. The gems are credited through a callback handed to the flight, while the counter moves
 * in a separate handler. The count and jiggle animations are kept by id so that a new one can stop
 * the one before it.
 */
#include "screens/level/CompletionOverlay.h"
#include "screens/level/CountdownTimer.h"
#include "screens/level/Encouragement.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/GemFlight.h"
#include "screens/level/HistoryButton.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/LevelScreen.h"
#include "screens/level/ProgressBar.h"
#include "screens/level/QuestionTimer.h"
#include "screens/level/Stopwatch.h"
#include "screens/store/StorePopup.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/TextureView.h"

#include <array>
#include <cmath>

namespace numbleap {

namespace {

constexpr std::array<const char*, 3> GEM_IMAGES{"ui/icons/gem-blue.png", "ui/icons/gem-green.png",
                                                "ui/icons/gem-red.png"};

} // namespace

void LevelScreen::completeLevel(const std::string& type) {
    countdownTimer_->stop();
    stopwatch_->stop();
    completion_->_show(type);
}

// Undoes completeLevel, which stops the countdown and the stopwatch whatever the mode. The mode
// picks the one clock to restart here; in other modes this just hides the overlay.
void LevelScreen::resume() {
    const std::string mode = services().worldStore.getMode();
    if (mode == "countdown") {
        countdownTimer_->resume();
    } else if (mode == "suddenDeath") {
        stopwatch_->resume();
    }
    completion_->setVisible(false);
}

// The flag is not read, so both kinds of wrong guess clear the pencil marks and show a failure
// message.
void LevelScreen::handleBadGuess(bool /*isRealGuess*/) {
    equation_->removePencil();
    encourage("failureMessages", Encouragement::Verdict::Wrong);
}

void LevelScreen::handleNoGuess() {
    equation_->removePencil();
}

void LevelScreen::handleEquationSolved(const Json& data) {
    Services& all = services();
    LevelStore& level = all.levelStore;
    const Json selectedNumbers = valueUnder(data, "selectedNumbers");
    const std::int64_t prevPoints = wholeOf(valueUnder(data, "prevPoints"));
    const std::string index = valueText(valueUnder(data, "solvedEquationIndex"));
    const Json solved = valueUnder(level.getSolvedEquations(), index);

    // The answer time is used twice: to decide on the streak here and for the equation's stats
    // below.
    const double answerTime = questionTimer_->handleEquationSolved();
    // A slow answer starts a new streak of 1.
    if (!all.functions.shouldExtendStreak(solved, answerTime)) {
        all.global.resetCurrentStreak();
    }
    // Counts this answer before the award is worked out. A kept streak of 3 is awarded as 4, a
    // reset one as 1.
    all.global.incrementCurrentStreak();
    const std::int64_t award =
        all.functions.calculateGemsAward(solved, all.global.getCurrentStreak());

    equation_->solve(selectedNumbers);
    level.setEquationStats(answerTime);
    // Must come before nextEquation, since the gems start from the widget that equation_ still
    // points to.
    flyGems(award);

    if (level.isLevelComplete()) {
        // completeLevel does not stop the gauntlet timer, so it is stopped here. The return leaves
        // the solved equation in place.
        gauntletTimer_->stop();
        stopwatch_->stop();
        completeLevel(level.isGameComplete() ? "win" : "completed");
        return;
    }
    encourage("successMessages", Encouragement::Verdict::Right);
    nextEquation();
    showHistoryCount();
    updateProgress(prevPoints);
    if (all.worldStore.getMode() == "gauntlet") {
        gauntletTimer_->reset();
    }
}

void LevelScreen::handleGemsChanged(std::int64_t prevGems, std::int64_t nextGems) {
    // Two counts running together would write over each other's text.
    if (gemCountTween_) {
        stopAnimation(*gemCountTween_);
    }
    const FormatFunctions& format = services().functions;
    gemCountTween_ = tweenReadout(static_cast<double>(prevGems), static_cast<double>(nextGems),
                                  GEM_COUNT_SECONDS, Easing::QuadOut,
                                  [this, &format](double gems) {
                                      // Rounds down, so a count from 10 to 13 shows 11 at 11.7 and
                                      // reaches 13 at its end.
                                      gemCount_->setText(format.getBigNumber(
                                          static_cast<std::int64_t>(std::floor(gems))));
                                  })
                         .id();
}

void LevelScreen::handleCompassUsed(const std::string& number, std::int64_t index) {
    LevelStore& level = services().levelStore;
    // The hint goes into the store before saveLevel is called.
    level.setUsedHint(index, number);
    equation_->setHint(index, number);
    level.saveLevel(false);
}

// This and openStorePopup each hide the other's pop-up first, so the two do not overlap.
void LevelScreen::openHintPopup(const std::string& item) {
    storePopup_->hidePopup();
    levelPopup_->_show("HintExplanation", item);
}

void LevelScreen::openStorePopup(const std::string& item) {
    levelPopup_->hide();
    storePopup_->showPopup(item);
}

void LevelScreen::updateProgress(std::optional<std::int64_t> prevPoints) {
    LevelStore& level = services().levelStore;
    // A count still running would go on overwriting the label set below.
    if (progressTween_) {
        stopAnimation(*progressTween_);
        progressTween_.reset();
    }
    if (!isArcade()) {
        // The index counts from 0 and the display from 1: index 4 of 20 equations reads "5 / 20".
        const auto working = level.getCurrentEquationIndex() + 1;
        progressBar_->setValue(static_cast<double>(working));
        progressLabel_->setText(std::to_string(working) + " / " +
                                std::to_string(level.getEquations().size()));
        return;
    }
    const auto points = static_cast<double>(level.getPoints());
    progressBar_->setValue(points);
    // The bar jumps to the new points at once while the label starts from the old ones: from 120
    // to 150, the bar is at 150 and the label still reads 120.
    showProgressLabel(prevPoints ? static_cast<double>(*prevPoints) : points);
    if (!prevPoints) {
        return;
    }
    progressTween_ =
        tweenReadout(static_cast<double>(*prevPoints), points, PROGRESS_COUNT_SECONDS,
                     Easing::QuadOut, [this](double shown) { showProgressLabel(shown); })
            .id();
}

void LevelScreen::showProgressLabel(double points) {
    // The tween passes fractions, so 120.6 shows as 121. The maximum comes from the bar, which
    // must have it set first.
    progressLabel_->setText(std::to_string(std::llround(points)) + " / " +
                            numberText(progressBar_->maxValue()));
}

void LevelScreen::encourage(const char* messages, Encouragement::Verdict verdict) {
    // messages is a key into the current skin, not the text to show.
    encouragement_->show(valueUnder(services().profileStore.getSkin(), messages), services().random,
                         verdict);
}

void LevelScreen::flyGems(std::int64_t award) {
    Services& all = services();
    // Both ends are converted to the coordinates of effects_, the flight's parent.
    const Vec2 equationPoint =
        effects_->toLocal(equation_->globalPosition() + Vec2{0, equation_->size().y / 2});
    const Vec2 iconPoint = effects_->toLocal(gemIcon_->globalPosition());
    ProfileStore& profiles = all.profileStore;
    effects_->emplace<GemFlight>(award, GEM_IMAGES[all.random.next() % GEM_IMAGES.size()],
                                 theme::font(all.data, "white40"),
                                 GemFlight::Path{equationPoint, iconPoint},
                                 [&profiles](std::int64_t gems) { profiles.updateGems(gems); });
}

void LevelScreen::nextEquation() {
    // Keeps hold of the old widget, because equation_ is about to point to the new one.
    EquationWidget& dying = *equation_;
    auto fresh = std::make_unique<EquationWidget>(services());
    equation_ = fresh.get();
    play_->addChild(std::move(fresh));
    showCurrentEquation(*equation_);
    layoutChildren();
    equation_->animateIn();

    // The solved equation flies into the history button and shrinks away on the way.
    dying.reparent(*effects_);
    // Measured in effects_, like the old widget's position since its move there.
    const Vec2 target = effects_->toLocal(historyButton_->globalRect().centre());
    dying.tweenPosition(dying.position(), target, DYING_SECONDS, Easing::QuadOut);
    // Both tweens last equally long, so the button jiggles as the equation arrives.
    dying.tweenScale(dying.scale(), 0, DYING_SECONDS, Easing::QuadOut).onEnd([this, &dying] {
        dying.discard();
        jiggleHistoryButton();
    });
}

void LevelScreen::jiggleHistoryButton() {
    if (jiggle_) {
        stopAnimation(*jiggle_);
    }
    // A jiggle stopped halfway may have left the button enlarged, so the scale is put back to 1.
    if (reducesMotion()) {
        setHistoryScale(1);
        return;
    }
    // Grows from 1 to 1.25, then shrinks back. The second leg stores its own id, so a later call
    // stops whichever leg is running.
    jiggle_ = tween(JIGGLE_SECONDS, Easing::QuadIn,
                    [this](float k) { setHistoryScale(1 + (JIGGLE_SCALE - 1) * k); })
                  .onEnd([this] {
                      jiggle_ = tween(JIGGLE_SECONDS, Easing::QuadOut, [this](float k) {
                                    setHistoryScale(JIGGLE_SCALE - (JIGGLE_SCALE - 1) * k);
                                }).id();
                  })
                  .id();
}

void LevelScreen::setHistoryScale(float scale) {
    // About the button's centre, which stays where the layout put it.
    historyButton_->setScale(scale);
    // Shares the growth evenly between the sides: a holder 120 wide at scale 1.25 gives an offset
    // of -15.
    historyButton_->setPosition(historyHolder_->size() * ((1 - scale) / 2));
}

} // namespace numbleap
