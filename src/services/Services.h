#pragma once

#include "core/AccessOptions.h"
#include "core/AdsPlugin.h"
#include "core/Database.h"
#include "core/Global.h"
#include "core/History.h"
#include "core/Session.h"
#include "level/LevelStore.h"
#include "platform/RandomSource.h"
#include "progression/AchievementsStore.h"
#include "progression/Data.h"
#include "progression/ModeStore.h"
#include "progression/ProfileStore.h"
#include "progression/StatsStore.h"
#include "progression/WorldStore.h"
#include "puzzle/DifficultyFiles.h"
#include "puzzle/EG.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"
#include "puzzle/LG.h"
#include "puzzle/LevelRecipe.h"
#include "services/ProfileCheats.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace numbleap {

// What a run of the game hands to its services.
struct ServicesOptions {
    std::filesystem::path dataDirectory; // where the saves are read and written
    std::optional<std::uint64_t> seed;   // a fixed seed for reproducible levels
    AdsPlugin* adsPlugin = nullptr;      // the platform's advertising plug-in, if it has one
    // The folder of difficulty-map.json and difficulty-presets.json; empty: the source tree's
    // assets/data, which the game asks for in debug builds so that the difficulty editor's
    // changes can be committed.
    std::filesystem::path difficultyDataFolder = {};
};

// Owns one of each of the game's services. The members are declared, and so built, in the order
// of their needs: a service's constructor takes references only to members declared above it.
// Where two services need each other, the one declared first takes its later partner in its
// start(), through a narrow interface of the partner's (the shared functions take the profiles
// as their DifficultySource, the worlds take them as JourneyProgress, Global takes the profile
// cheats as its CheatTarget, the profiles take the level service as the HintTarget of their hint
// items, the arcade modes take it as the CurrentLevelSource of their targets, the statistics take
// its two events about answers). start() then starts every service once, in the order that their
// starts read each other. The game builds one; tests build their own with a temporary folder.
class Services {
public:
    explicit Services(const ServicesOptions& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    void start();
    // The tests of every frame that the game is not paused: achievements earned, then modes and
    // arcade levels opened, so that a level waiting for an achievement opens on the same frame.
    void checkEveryFrame();

    RandomSource random;
    History history;
    Database database;
    Session session;
    Global global;
    AccessOptions accessOptions{global};
    DifficultyFiles difficultyFiles;
    Functions functions;
    GlobalMath globalMath;
    EG eg;
    LG lg;
    LevelRecipe levelRecipe;
    Data data;
    WorldStore worldStore;
    ProfileStore profileStore;
    StatsStore statsStore;
    AchievementsStore achievementsStore;
    ModeStore modeStore;
    LevelStore levelStore;

private:
    ProfileCheats profileCheats_{profileStore};
    bool started_ = false;
};

} // namespace numbleap
