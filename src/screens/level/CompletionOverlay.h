#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Panel.h"

#include <optional>
#include <string>

namespace numbleap {

class ButtonWrapper;
class IconLabel;
class Label;
class VerticalBox;

// What the level screen lays over the puzzle when a journey level is done, an arcade run ends
// or first reaches its points target: the outcome, the record and the score, the achievements
// earned during play, and the way on. It starts hidden, covers the screen while shown (the
// level's own input hooks still see every press) and can be shown several times in one visit.
class CompletionOverlay : public Panel {
public:
    static constexpr double FADE_SECONDS = 0.2;
    // The layout's icons: the main button's for "completed", the record's and the score's.
    static constexpr const char* NEXT_ICON = "arrow-right";
    static constexpr const char* RECORD_ICON = "trophy";
    static constexpr const char* SCORE_ICON = "clock-o";

    // Its sounds: a level completed or a target reached, or a run that ended.
    static constexpr const char* COMPLETED_SOUND = "level-complete";
    static constexpr const char* RUN_ENDED_SOUND = "run-ended";

    explicit CompletionOverlay(ScreenContext& context);

    // Fills the overlay for an outcome ("completed", "win", "timeout", "die" or "win_initial"),
    // shows it and fades it in. The level's record must not yet hold the run being shown.
    void _show(const std::string& type);
    const std::string& type() const { return type_; }

    // The main button: the next level, a retry, or back to the run ("win_initial").
    void _on_Main_pressed();
    // Leaves the level for the screen before it.
    void _on_Back_pressed();

    // "CONTINUE" after "win_initial": the level screen resumes the run.
    Signal<> LevelComplete_resume;

    Label& heading() { return *heading_; }
    IconLabel& recordIcon() { return *recordIcon_; }
    Label& recordText() { return *recordText_; }
    IconLabel& scoreIcon() { return *scoreIcon_; }
    Label& scoreText() { return *scoreText_; }
    ButtonWrapper& mainButton() { return *mainButton_; }
    ButtonWrapper& backButton() { return *backButton_; }
    // Hidden until it has rows; one row per achievement, each with its title and reward.
    VerticalBox& achievementsArea() { return *achievementsArea_; }
    VerticalBox& achievementRows() { return *achievementRows_; }

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    void showAchievements();
    void addAchievementRow(const Json& achievement);
    void showRecordAndScore(bool timed);
    // Minutes and seconds, 01:05.
    std::string timeText(double seconds) const;

    Services& services_;
    std::string type_;
    Panel* card_;
    VerticalBox* content_;
    Label* heading_;
    IconLabel* scoreIcon_;
    Label* scoreText_;
    IconLabel* recordIcon_;
    Label* recordText_;
    VerticalBox* achievementsArea_;
    VerticalBox* achievementRows_;
    ButtonWrapper* mainButton_;
    ButtonWrapper* backButton_;
    std::optional<AnimationId> fade_;
};

} // namespace numbleap
