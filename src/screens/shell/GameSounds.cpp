/*
 * Turns signals from the stores, the route history and the scene tree into calls of play, which
 * filters them by volume and by what has already sounded in this frame. listen makes the
 * connections and needs an owner that is already in a tree. The remembered selection size tells a
 * growing chain from a shrinking one.
 */
#include "screens/shell/GameSounds.h"

#include "core/Route.h"
#include "screens/shell/ThemeSong.h"
#include "services/Services.h"
#include "ui/Node.h"
#include "ui/SceneTree.h"

#include <algorithm>

namespace numbleap {

GameSounds::GameSounds(Services& services, SoundPlayer& player)
    : services_(services), player_(&player) {}

// Sizes outside the range are clamped: 0 gives "chain-1", 5 gives "chain-5" and 12 gives
// "chain-8".
std::string GameSounds::chainNote(std::size_t selectionSize) {
    return "chain-" + std::to_string(std::clamp<std::size_t>(selectionSize, 1, CHAIN_NOTES));
}

float GameSounds::volumeDb(std::int64_t volume) {
    return ThemeSong::volumeDb(volume);
}

void GameSounds::listen(Node& owner) {
    LevelStore& level = services_.levelStore;
    owner.tree()->soundCued().connect(owner, [this](std::string_view name) { play(name); });
    level.Level_selectedNumbersChanged.connect(owner, [this] { selectionChanged(); });
    level.Level_badGuess.connect(owner, [this](bool) { play(WRONG); });
    level.Level_equationSolved.connect(owner, [this](const Json&) { play(RIGHT); });
    services_.achievementsStore.Achievements_achievementsAchieved.connect(
        owner, [this](const Json&) { play(ACHIEVEMENT); });
    services_.global.Global_showToast.connect(owner, [this](const Json& toast) {
        const bool achievement = toast.is_object() && toast.contains("title") &&
                                 toast["title"] == ACHIEVEMENT_TOAST_TITLE;
        play(achievement ? ACHIEVEMENT : TOAST);
    });
    // Starting from zero, the first number chosen on the new page counts as growth, whatever was
    // still selected on the old one.
    services_.history.History_routeChanged.connect(
        owner, [this](const Route&, const Route&) { selectionSize_ = 0; });
}

void GameSounds::selectionChanged() {
    const std::size_t size = services_.levelStore.state.selectedNumberDescriptors.size();
    const std::size_t before = std::exchange(selectionSize_, size);
    // Going from 2 to 3 plays "chain-3", 3 to 2 plays the take-back, and 4 to 0 stays silent.
    if (size > before) {
        play(chainNote(size));
    } else if (size + 1 == before) {
        // One number let go: a take-back (a check empties the selection of two or more at once,
        // and the answer's own sound follows).
        play(TAKE_BACK);
    }
}

void GameSounds::play(std::string_view name) {
    const std::int64_t volume = services_.global.getSoundVolume();
    // The volume is tested first, so a muted sound is not marked as played.
    if (volume > 0 && playedThisFrame_.emplace(name).second) {
        player_->play(name, volumeDb(volume));
    }
}

} // namespace numbleap
