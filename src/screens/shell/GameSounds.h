#pragma once

#include "platform/SoundPlayer.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace numbleap {

class Node;
class Services;

// Which of the game's sounds answers which moment, at the sound volume of the settings: a
// control's tap and whatever else the widgets cue through the tree; one rising note for each
// number joined to the selection and a take-back when it loses its last; the right and the wrong
// answer; the achievements earned in a level; and each toast as it appears (an achievement's
// toast with the achievement's sound). At volume 0 nothing reaches the player.
class GameSounds {
public:
    static constexpr const char* TAKE_BACK = "take-back";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* WRONG = "wrong";
    static constexpr const char* GEM = "gem";
    static constexpr const char* LEVEL_COMPLETE = "level-complete";
    static constexpr const char* RUN_ENDED = "run-ended";
    static constexpr const char* ACHIEVEMENT = "achievement";
    static constexpr const char* TOAST = "toast";
    // "chain-1" to "chain-8"; a longer chain repeats the top note.
    static constexpr std::size_t CHAIN_NOTES = 8;
    static std::string chainNote(std::size_t selectionSize);
    // The title of the toast that tells of an achievement earned outside a level.
    static constexpr const char* ACHIEVEMENT_TOAST_TITLE = "Congratulations";

    GameSounds(Services& services, SoundPlayer& player);

    // Listens to the services and to the sounds cued in owner's tree, for as long as owner is in
    // the tree.
    void listen(Node& owner);
    // Plays through another player from now on (tests record what would be heard).
    void usePlayer(SoundPlayer& player) { player_ = &player; }

    // Plays the sound at the stored sound volume, unless that is 0, and once a frame: three
    // achievements earned by one answer ring once.
    void play(std::string_view name);
    // Call once a frame, paused or not.
    void endFrame() { playedThisFrame_.clear(); }
    // Volume v of 1 to 5 plays at -30 + 6 v dB, as the song does.
    static float volumeDb(std::int64_t volume);

private:
    void selectionChanged();

    Services& services_;
    SoundPlayer* player_;
    std::size_t selectionSize_ = 0;
    std::set<std::string, std::less<>> playedThisFrame_;
};

} // namespace numbleap
