#pragma once

#include "base/Signal.h"
#include "base/Subscriber.h"
#include "core/AdsPlugin.h"
#include "core/AdvertPacing.h"
#include "core/Database.h"
#include "core/JsonValues.h"
#include "core/ToastQueue.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace numbleap {

class CheatTarget;
class History;
class RandomSource;
class Route;

// The state of the whole game rather than of a profile or a level: the savegame (cheat flag,
// current profile index, music volume), the streak of right answers, the toast queue, the
// pacing of interstitial adverts and the platform's back and close requests.
class Global : public Subscriber, public AdsCallbacks {
public:
    // seed: the run's fixed seed (--seed), or nothing to seed from a changing source.
    // adsPlugin: the platform's advertising plug-in, or nullptr when it has none.
    Global(History& history, Database& database, RandomSource& random,
           std::optional<std::uint64_t> seed, AdsPlugin* adsPlugin);

    // Seeds the random source and loads the savegame. cheatTarget: the profile side of the
    // developer cheat, which lives in a layer above (nullptr: the cheat changes only the flag).
    void start(CheatTarget* cheatTarget = nullptr);

    // "reducedMotion", "textScale" and "colorBlindPalette" are the options of AccessOptions; the
    // window's size and full screen are the desktop window's of the last run (a size of 0: none
    // yet).
    Json fileState =
        Json{{"cheated", false},           {"currentProfile", 0},    {"musicVolume", 3},
             {"soundVolume", 3},           {"reducedMotion", false}, {"textScale", 1},
             {"colorBlindPalette", false}, {"windowWidth", 0},       {"windowHeight", 0},
             {"fullscreen", false}};
    bool loaded = false;
    bool isDebugBuild = false;
    int currentStreak = 0;
    int devModeClicks = 0;
    const std::string adAppId;
    const std::string adInterstitialId;
    const std::string adBannerId;

    // The largest window side that the savegame keeps.
    static constexpr std::int64_t MAX_SAVED_WINDOW_SIDE = 16384;
    // The settings' volume steps run from 0 (silent) to this.
    static constexpr std::int64_t MAX_MUSIC_VOLUME = 5;

    bool getCheated() const;
    std::int64_t getCurrentProfile() const;
    // Stores the index, saves, then publishes Global_updateProfile.
    void setCurrentProfile(std::int64_t num);
    // The stored volume held to the steps 0 to MAX_MUSIC_VOLUME.
    std::int64_t getMusicVolume() const;
    // Stores the volume held to its steps, saves, then publishes Global_setVolume.
    void setMusicVolume(std::int64_t volume);
    // The sounds' volume, in the music's steps; the sounds read it each time they play.
    std::int64_t getSoundVolume() const;
    void setSoundVolume(std::int64_t volume);
    // Writes fileState, whatever it holds, to the savegame.
    void save();
    // Reads the savegame against fileState's keys and defaults, holds its numbers to what the
    // game can use, writes the result back and marks it loaded.
    void loadGame();

    int getCurrentStreak() const { return currentStreak; }
    void incrementCurrentStreak() { ++currentStreak; }
    // Publishes Global_resetStreak with the streak that ends, unless it is 0.
    void resetCurrentStreak();

    // Shows the toast request now, or queues it behind the one on screen. While nothing listens
    // to Global_showToast (at start, before the shell exists) requests wait in the queue.
    void queueToast(Json data) { toastQueue_.queueToast(std::move(data)); }
    // Called by a toast that has finished; lets the next queued request through.
    void unqueueToast() { toastQueue_.unqueueToast(); }
    // The shell calls this once it listens, to show what was queued before it existed.
    void showWaitingToast() { toastQueue_.showWaitingToast(); }

    // The shell's advert timer fired: one advert waits for the next time a level is left.
    void queueInterstitialAd() { adverts_.queueInterstitialAd(); }
    void showInterstitialAd() { adverts_.showInterstitialAd(); }
    void _on_interstitial_closed() override;
    void _on_interstitial_loaded() override;
    void _on_interstitial_not_loaded() override;

    // The developer button of the title screen: the 10th press of one visit turns the cheat on
    // (unlockCheats) or off (uncheat); presses after it do nothing.
    static constexpr int DEV_MODE_PRESSES = 10;
    void devMode();
    // Gives the current profile plenty of items and the whole journey; sets "cheated" unsaved.
    void unlockCheats();
    // Clears "cheated", deletes the savegame file and asks for the shell to be built anew. What
    // unlockCheats gave stays.
    void uncheat();
    void handleRouteChanged(const Route& prevRoute, const Route& nextRoute);
    // The app calls these for the platform's notifications.
    void handleScreenResized();
    // The back button of a phone and the window's close button: one route back, or quit.
    void handleBackRequest();

    Signal<int> Global_resetStreak;
    Signal<std::int64_t> Global_setVolume;
    Signal<const Json&> Global_showToast;
    Signal<> Global_startAdTimer;
    Signal<> Global_updateProfile;
    // The shell is to be built anew for the current route (the cheat was turned off).
    Signal<> Global_rebuildShell;

private:
    // Built after the signals they publish.
    ToastQueue toastQueue_{Global_showToast};
    AdvertPacing adverts_;

public:
    // The toast queue's and the advert pacing's state, under the names the game reads.
    bool& showToast = toastQueue_.showToast;
    std::deque<Json>& toasts = toastQueue_.toasts;
    bool& showAd = adverts_.showAd;

private:
    void handleFileNotice(const Database::FileNotice& notice);

    History& history_;
    Database& database_;
    RandomSource& random_;
    std::optional<std::uint64_t> seed_;
    AdsPlugin* adsPlugin_;
    CheatTarget* cheatTarget_ = nullptr;
};

} // namespace numbleap
