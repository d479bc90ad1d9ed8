/*
 * Keeps the game-wide state in one JSON record, fileState, and ties it to the savegame, the
 * router, the adverts and the toast queue. start has to follow construction: it seeds the random
 * source, loads the savegame and then begins to listen for route changes. The setters write the
 * record and save it before they publish anything. A route change ends the streak of right answers
 * and, when a level is left, gives a waiting advert its chance.
 */
#include "core/Global.h"

#include "BuildSettings.h"
#include "base/Console.h"
#include "core/Database.h"
#include "core/History.h"
#include "core/SavedValueBounds.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <utility>

namespace numbleap {

Global::Global(History& history, Database& database, RandomSource& random,
               std::optional<std::uint64_t> seed, AdsPlugin* adsPlugin)
    : adAppId(build::AD_APP_ID), adInterstitialId(build::AD_INTERSTITIAL_ID),
      adBannerId(build::AD_BANNER_ID), adverts_(adsPlugin, Global_startAdTimer), history_(history),
      database_(database), random_(random), seed_(seed), adsPlugin_(adsPlugin) {
    // Connected before anything is read, so that a damaged savegame found at start is reported.
    database_.fileNotice.connect(
        *this, [this](const Database::FileNotice& notice) { handleFileNotice(notice); });
}

void Global::start(CheatTarget* cheatTarget) {
    cheatTarget_ = cheatTarget;
    isDebugBuild = build::IS_DEBUG_BUILD;
    if (seed_) {
        random_.seed(*seed_);
    } else {
        random_.seedFromChangingSource();
    }
    loadGame();
    if (adsPlugin_ != nullptr) {
        adsPlugin_->initialise(!isDebugBuild, *this, true, "G");
        adsPlugin_->loadInterstitial(adInterstitialId);
    }
    // Connected last, so a route change made before start neither touches the streak nor shows an
    // advert.
    history_.History_routeChanged.connect(*this,
                                          [this](const Route& prevRoute, const Route& nextRoute) {
                                              handleRouteChanged(prevRoute, nextRoute);
                                          });
}

// The flag can come back from the file as a number or a text instead of a boolean; it then counts
// as set when its whole value is not 0, so "1" is true and "0" is false.
bool Global::getCheated() const {
    const Json& cheated = valueUnder(fileState, "cheated");
    return cheated.is_boolean() ? cheated.get<bool>() : wholeOf(cheated) != 0;
}

std::int64_t Global::getCurrentProfile() const {
    return wholeOf(valueUnder(fileState, "currentProfile"));
}

// The index is stored as given, without a range check. The signal comes last, so a listener that
// calls getCurrentProfile already gets the new index.
void Global::setCurrentProfile(std::int64_t num) {
    fileState["currentProfile"] = num;
    save();
    Global_updateProfile.emit();
}

// Clamped on reading as well, because fileState is public and can change without the setter: a
// stored 9 reads as 5, a stored -2 as 0.
std::int64_t Global::getMusicVolume() const {
    return std::clamp(wholeOf(valueUnder(fileState, "musicVolume")), std::int64_t{0},
                      MAX_MUSIC_VOLUME);
}

void Global::setMusicVolume(std::int64_t volume) {
    volume = std::clamp(volume, std::int64_t{0}, MAX_MUSIC_VOLUME);
    fileState["musicVolume"] = volume;
    save();
    // Listeners get the clamped step, not the number asked for: a call with 9 stores and publishes
    // 5.
    Global_setVolume.emit(volume);
}

std::int64_t Global::getSoundVolume() const {
    return std::clamp(wholeOf(valueUnder(fileState, "soundVolume")), std::int64_t{0},
                      MAX_MUSIC_VOLUME);
}

void Global::setSoundVolume(std::int64_t volume) {
    fileState["soundVolume"] = std::clamp(volume, std::int64_t{0}, MAX_MUSIC_VOLUME);
    save();
}

void Global::save() {
    database_.save(Database::FILES.SAVEGAME, fileState);
}

void Global::loadGame() {
    // fileState is both the pattern and the target. On the first load it still holds the defaults
    // of its initialiser; a later call would measure the file against whatever the record holds by
    // then.
    fileState = database_.readObj(Database::FILES.SAVEGAME, fileState);
    SavedValueBounds bounds(database_.namedFilePath(Database::FILES.SAVEGAME).string());
    bounds.whole(fileState["currentProfile"], "currentProfile", 0,
                 SavedValueBounds::MAX_EXACT_WHOLE);
    bounds.whole(fileState["musicVolume"], "musicVolume", 0, MAX_MUSIC_VOLUME);
    bounds.whole(fileState["soundVolume"], "soundVolume", 0, MAX_MUSIC_VOLUME);
    bounds.whole(fileState["windowWidth"], "windowWidth", 0, MAX_SAVED_WINDOW_SIDE);
    bounds.whole(fileState["windowHeight"], "windowHeight", 0, MAX_SAVED_WINDOW_SIDE);
    bounds.text(fileState["fullscreen"], "fullscreen", SavedValueBounds::MAX_FLAG_CHARACTERS);
    bounds.text(fileState["cheated"], "cheated", SavedValueBounds::MAX_FLAG_CHARACTERS);
    bounds.text(fileState["colorBlindPalette"], "colorBlindPalette",
                SavedValueBounds::MAX_FLAG_CHARACTERS);
    bounds.report();
    // Written back at once, so a missing, empty or damaged savegame becomes a whole one.
    save();
    // Set after the checks and the save, so code that sees true finds the bounded record.
    loaded = true;
}

void Global::resetCurrentStreak() {
    if (currentStreak == 0) {
        return;
    }
    // Published before the field is cleared, so a listener that reads currentStreak still sees the
    // streak that ends. A streak of 7 publishes 7 and then becomes 0; a second call publishes
    // nothing.
    Global_resetStreak.emit(currentStreak);
    currentStreak = 0;
}

void Global::_on_interstitial_closed() {
    adverts_.advertClosed();
}

void Global::_on_interstitial_loaded() {
    console::printLine("interstitial ads loaded");
}

void Global::_on_interstitial_not_loaded() {
    console::printLine("interstitial ads failed to load");
}

void Global::handleRouteChanged(const Route& prevRoute, const Route& /*nextRoute*/) {
    resetCurrentStreak();
    devModeClicks = 0;
    // The match is exact: leaving "/level" counts, leaving "/level/3" does not, since it has two
    // segments. A reload of "/level" also counts, because the router publishes it as a change from
    // the route to itself.
    if (prevRoute.isMatch("/level")) {
        showInterstitialAd();
    }
}

void Global::handleScreenResized() {
    if (adsPlugin_ != nullptr) {
        adsPlugin_->resize();
    }
}

void Global::handleBackRequest() {
    history_.back();
}

// A notice can arrive while start loads the savegame, before the shell listens; the toast queue
// keeps it until then.
void Global::handleFileNotice(const Database::FileNotice& notice) {
    queueToast(Json{{"title", notice.title},
                    {"desc", notice.description},
                    {"pos", Json::array({0, 100})},
                    {"isError", true}});
}

} // namespace numbleap
