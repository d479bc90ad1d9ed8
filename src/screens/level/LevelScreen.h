#pragma once

#include "core/JsonValues.h"
#include "screens/level/Encouragement.h"
#include "screens/shell/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbleap {

class CompletionOverlay;
class CountdownTimer;
class EquationWidget;
class HintMenu;
class HistoryButton;
class IconLabel;
class Label;
class LevelPopup;
class Panel;
class ProgressBar;
class QuestionTimer;
class RoundButton;
class Stopwatch;
class StorePopup;
class TextureView;
class WheelWidget;

// The level being played, built anew for every entry into a level route. At the top the back
// and pause buttons around the title, the record, the clock of the mode and the gem counter,
// then the progress; the equation in the middle; the wheel in thumb reach at the bottom, between
// the history button and the hint menu. It turns the level service's events into what the player
// sees: a solved equation is fixed, its gems fly to the counter, a word of encouragement fades in
// and out, the equation flies into the history button and the next one flies in; a wrong answer
// shows a message; the end of a level or run opens the completion overlay. It also keeps the
// streak of right answers that decides the gem award.
class LevelScreen : public Screen {
public:
    static constexpr double PROGRESS_COUNT_SECONDS = 0.6;
    static constexpr double GEM_COUNT_SECONDS = 0.3;
    static constexpr double DYING_SECONDS = 0.3;
    static constexpr double JIGGLE_SECONDS = 0.1;
    static constexpr float JIGGLE_SCALE = 1.25f;

    explicit LevelScreen(ScreenContext& context);

    // "Grassland - 1" in the journey (level counted from 0), "Sudden Death - 20" in an arcade
    // mode (the mode's name split into words at its capitals).
    static std::string titleFor(std::string_view mode, std::int64_t level,
                                std::string_view worldName);
    // The text style of a long title: "white40" above 30 characters, "white50" above 21;
    // nothing when the layout's own style stays.
    static std::optional<std::string_view> titleFontName(std::size_t length);

    // The service's and the widgets' events.
    void completeLevel(const std::string& type);
    void resume();
    void handleBadGuess(bool isRealGuess);
    void handleNoGuess();
    void handleEquationSolved(const Json& data);
    void handleGemsChanged(std::int64_t prevGems, std::int64_t nextGems);
    void handleCompassUsed(const std::string& number, std::int64_t index);
    void openHintPopup(const std::string& item);
    void openStorePopup(const std::string& item);
    // The progress bar and its label; with prevPoints the arcade label counts up from them.
    void updateProgress(std::optional<std::int64_t> prevPoints = std::nullopt);

    void _on_Back_pressed();
    void _on_History_pressed();
    void _on_Pause_pressed();

    Label& title() { return *title_; }
    Label& recordText() { return *recordText_; }
    Label& gemCount() { return *gemCount_; }
    TextureView& gemIcon() { return *gemIcon_; }
    ProgressBar& progressBar() { return *progressBar_; }
    Label& progressLabel() { return *progressLabel_; }
    HistoryButton& historyButton() { return *historyButton_; }
    RoundButton& backButton() { return *backButton_; }
    RoundButton& pauseButton() { return *pauseButton_; }
    EquationWidget& equation() { return *equation_; }
    WheelWidget& wheel() { return *wheel_; }
    Stopwatch& stopwatch() { return *stopwatch_; }
    CountdownTimer& countdownTimer() { return *countdownTimer_; }
    CountdownTimer& gauntletTimer() { return *gauntletTimer_; }
    QuestionTimer& questionTimer() { return *questionTimer_; }
    Encouragement& encouragement() { return *encouragement_; }
    HintMenu& hintMenu() { return *hintMenu_; }
    LevelPopup& levelPopup() { return *levelPopup_; }
    StorePopup& storePopup() { return *storePopup_; }
    CompletionOverlay& completionOverlay() { return *completion_; }
    // Gem flights and solved equations on their way: over the puzzle, under the pop-ups.
    Node& effects() { return *effects_; }

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    // Lays out the record, clock and gem chips from top and the progress row under them; gives
    // the bottom of the progress row.
    float placeStats(float top);
    // Set-up, in its order.
    void subscribe();
    void showCurrentEquation(EquationWidget& widget);
    void applyWorldFont();
    void setUpProgress();
    void showRecord();
    void showHistoryCount();
    void startTimers();
    void showTutorial();
    void showTitle();

    void encourage(const char* messages, Encouragement::Verdict verdict);
    void flyGems(std::int64_t award);
    void nextEquation();
    void jiggleHistoryButton();
    void setHistoryScale(float scale);
    void showProgressLabel(double points);
    bool isArcade();

    // The parts, built in the constructor, placed by the layout.
    Node* top_;
    Label* title_;
    RoundButton* backButton_;
    RoundButton* pauseButton_;
    // Glass under the title and the progress row, which lie over the background.
    Panel* titleChip_;
    Panel* progressChip_;
    Panel* recordChip_;
    IconLabel* recordIcon_;
    Label* recordText_;
    Panel* clockChip_;
    IconLabel* clockIcon_;
    Stopwatch* stopwatch_;
    CountdownTimer* countdownTimer_;
    CountdownTimer* gauntletTimer_;
    Panel* gemChip_;
    TextureView* gemIcon_;
    Label* gemCount_;
    IconLabel* progressIcon_;
    ProgressBar* progressBar_;
    Label* progressLabel_;
    Node* play_;
    EquationWidget* equation_;
    Encouragement* encouragement_;
    WheelWidget* wheel_;
    Node* historyHolder_;
    HistoryButton* historyButton_;
    HintMenu* hintMenu_;
    QuestionTimer* questionTimer_;
    Node* effects_;
    LevelPopup* levelPopup_;
    StorePopup* storePopup_;
    CompletionOverlay* completion_;

    std::optional<AnimationId> gemCountTween_;
    std::optional<AnimationId> progressTween_;
    std::optional<AnimationId> jiggle_;
};

} // namespace numbleap
