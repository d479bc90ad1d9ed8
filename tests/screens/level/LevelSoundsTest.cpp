#include "LevelPlayFixture.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/shell/GameSounds.h"
#include "screens/widgets/RoundButton.h"
#include "ui/Pressable.h"

#include <algorithm>

namespace numbleap::test {
namespace {

// Keeps what the game would play instead of playing it.
class SoundRecorder : public SoundPlayer {
public:
    void play(std::string_view name, float decibels) override {
        played.emplace_back(name);
        volumes.push_back(decibels);
    }
    std::vector<std::string> played;
    std::vector<float> volumes;
};

class LevelSoundsTest : public LevelPlayFixture {
protected:
    void startAt(const Json& levelData) {
        startReturningPlayerAt(levelData);
        shell().sounds().usePlayer(recorder);
    }
    std::vector<std::string> takePlayed() { return std::exchange(recorder.played, {}); }
    static std::vector<std::string> chainOf(std::size_t count) {
        std::vector<std::string> notes;
        for (std::size_t i = 1; i <= count; ++i) {
            notes.push_back(GameSounds::chainNote(i));
        }
        return notes;
    }
    bool heard(const std::string& name) const {
        return std::find(recorder.played.begin(), recorder.played.end(), name) !=
               recorder.played.end();
    }

    SoundRecorder recorder;
};

TEST_F(LevelSoundsTest, EachMomentOfAJourneyLevelHasItsSound) {
    startAt({{"level", 0}, {"mode", "journey"}});

    // A wrong answer: a rising note per number, then the miss.
    const std::vector<std::int64_t> wrong = dragAnswer(false);
    std::vector<std::string> expected = chainOf(wrong.size());
    expected.push_back(GameSounds::WRONG);
    EXPECT_EQ(takePlayed(), expected);

    // Two numbers joined, and the finger back on the first: the second is taken back.
    const std::vector<std::int64_t> right = answerFor(services(), true);
    ASSERT_GE(right.size(), 2u);
    holdThrough({right[0], right[1]});
    holdThrough({right[0]});
    play("release");
    expected = chainOf(2);
    expected.push_back(GameSounds::TAKE_BACK);
    expected.push_back(GameSounds::TAKE_BACK);
    EXPECT_EQ(takePlayed(), expected);

    // A right answer, and its gems reaching the counter a moment later. The first right answer
    // earns achievements too, heard once however many there are.
    dragThrough(right);
    expected = chainOf(right.size());
    expected.push_back(GameSounds::RIGHT);
    std::vector<std::string> played = takePlayed();
    EXPECT_LE(std::count(played.begin(), played.end(), GameSounds::ACHIEVEMENT), 1);
    std::erase(played, GameSounds::ACHIEVEMENT);
    EXPECT_EQ(played, expected);
    seconds(1);
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"gem"});

    // The pause button taps.
    tapOn(screen().pauseButton());
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"tap"});
    // Every sound so far at the default volume 3.
    for (const float volume : recorder.volumes) {
        EXPECT_FLOAT_EQ(volume, -12);
    }
}

TEST_F(LevelSoundsTest, ALevelCompletedAndARunEndedSoundDifferently) {
    startAt({{"level", 0}, {"mode", "journey"}});
    while (!screen().completionOverlay().visible()) {
        dragAnswer();
        seconds(1.3);
    }
    EXPECT_TRUE(heard(CompletionOverlay::COMPLETED_SOUND));
    EXPECT_FALSE(heard(CompletionOverlay::RUN_ENDED_SOUND));
    // The first level earns achievements, each with its sound.
    EXPECT_TRUE(heard(GameSounds::ACHIEVEMENT));

    recorder.played.clear();
    services().history.assign("/level", Json{{"level", 1}, {"mode", "suddenDeath"}});
    frames(30);
    dragAnswer(false);
    seconds(1);
    EXPECT_TRUE(heard(CompletionOverlay::RUN_ENDED_SOUND));
    EXPECT_FALSE(heard(CompletionOverlay::COMPLETED_SOUND));
}

TEST_F(LevelSoundsTest, ToastsChimeAndAnAchievementsToastSoundsLikeAnAchievement) {
    startAt({{"level", 0}, {"mode", "journey"}});
    services().global.queueToast(Json{{"title", "Sorry!"}});
    EXPECT_EQ(takePlayed(), std::vector<std::string>{GameSounds::TOAST});
    seconds(4);
    services().global.queueToast(Json{{"title", GameSounds::ACHIEVEMENT_TOAST_TITLE}});
    EXPECT_EQ(takePlayed(), std::vector<std::string>{GameSounds::ACHIEVEMENT});
}

TEST_F(LevelSoundsTest, AtSoundVolumeZeroNothingIsPlayed) {
    startAt({{"level", 0}, {"mode", "journey"}});
    services().global.setSoundVolume(0);
    dragAnswer(false);
    dragAnswer();
    seconds(1);
    tree().cueSound(Pressable::TAP_SOUND);
    services().global.queueToast(Json{{"title", "Hello"}});
    EXPECT_TRUE(recorder.played.empty());

    // Back up to the loudest step: the next toast, once the silent one has gone, at 0 dB.
    services().global.setSoundVolume(5);
    services().global.queueToast(Json{{"title", "Hello"}});
    seconds(4);
    EXPECT_EQ(recorder.volumes, std::vector<float>{0});
}

} // namespace
} // namespace numbleap::test
