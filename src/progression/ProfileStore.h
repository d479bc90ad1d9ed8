#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "progression/JourneyProgress.h"
#include "puzzle/DifficultySource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbleap {

class Data;
class Database;
class Global;
class HintTarget;
class RandomSource;
class StorageFunctions;
class WorldStore;

// The profiles of everyone who plays on this device, kept whole in profiles.json. Which one is
// current is the profile index held by Global. The puzzle engine reads the current difficulty
// through it.
class ProfileStore : public DifficultySource, public JourneyProgress {
public:
    ProfileStore(Database& database, const StorageFunctions& functions, Global& global,
                 const Data& data, const WorldStore& worlds, RandomSource& random);
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Loads and normalises the saved list, or starts with one blank profile. Writes nothing.
    // The hint items act on level, the level service, which is built after the profiles.
    void start(HintTarget& level);

    static const Json templateState;
    // The list of profile records, never empty.
    Json fileState = Json::array();

    // The current profile record itself; callers may change it in place.
    Json& getCurrentProfile();
    const Json& getCurrentProfile() const;
    Json& getProfiles() { return fileState; }
    const Json& getProfiles() const { return fileState; }
    std::string getDifficulty() const;
    std::string currentDifficulty() const override { return getDifficulty(); }
    std::int64_t getGemsOwned() const;
    bool canAfford(std::int64_t price) const;
    Json& getInventory();
    std::int64_t getLevelUnlocked() const override;
    std::int64_t getModeLevelCompleted(std::string_view mode) const;
    std::int64_t getModeLevelUnlocked(std::string_view mode) const;
    bool isModeUnlocked(std::string_view mode) const;
    bool isModeLevelUnlocked(std::string_view mode, std::int64_t level) const;
    bool isTutorialComplete() const;
    // The skin record of the current profile; "default" when the profile names no known skin.
    const Json& getSkin() const;
    // Whether a profile has its picture, creation date and difficulty.
    static bool isComplete(const Json& profile);

    // Records the current route's level as completed: the journey opens the next level, an
    // arcade mode raises its best completed level. Saves even when nothing changed.
    void completeLevel(std::int64_t level);
    // The journey's rule alone, whatever the route: completing level opens level + 1 unless the
    // profile is further already. Saves even when nothing changed.
    void completeJourneyLevel(std::int64_t level);
    void completeTutorial();
    // Adds val (negative to spend), saves, then publishes Profile_gemsChanged.
    void updateGems(std::int64_t val);
    void purchase(std::string_view item, std::int64_t quantity, std::int64_t totalCost);
    // Appends a blank profile, makes it current, fills it from data, announces it and saves.
    void newProfile(const Json& data);
    void updateProfile(const Json& data);
    void setDifficulty(std::string diff);
    // Does not save: the picture reaches the file with the next change that does.
    void setPicture(std::string pic);
    void unlockMode(std::string_view mode);
    void unlockModeLevel(std::string_view mode, std::int64_t level);
    void save();

    // Hint items (the keys of the inventory and of Data::buyables). useHint uses one item of
    // type on the current equation; every use ends the streak, a completed use lowers the count,
    // publishes Profile_updateHintStats and saves, after all that the item did. False, without
    // any effect, when the profile owns none, the name is no item or no equation is being played;
    // false, with the streak ended but the item kept, when the compass or the GPS refuses.
    bool useHint(std::string_view type);
    // Reveals one operand of the equation that holds no hint yet, at random, by publishing
    // Profile_compassUsed; refuses with a toast when at most one such operand is left, so the
    // last open box is never filled.
    bool useCompass(const Json& equation);
    // Selects the equation's operands on the wheel, in order, and checks them: the answer the
    // equation was generated from. Refuses, with one console line, when an operand is not on the
    // wheel.
    bool useGPS(const Json& equation);

    // prevGems, nextGems: published after the file holds the new count.
    Signal<std::int64_t, std::int64_t> Profile_gemsChanged;
    // number (the operand's token text), index (its position among the operands).
    Signal<const std::string&, std::int64_t> Profile_compassUsed;
    // A hint item has been used.
    Signal<> Profile_updateHintStats;

private:
    // A toast request at the usual place near the top.
    static Json toast(const char* title, std::string desc);
    // False, with one console line, before start() has handed over the level.
    bool hasLevel(std::string_view operation) const;
    std::size_t currentIndex() const;
    const Json& modeRecord(std::string_view mode) const;
    Json& modeRecord(std::string_view mode);

    Database& database_;
    const StorageFunctions& functions_;
    Global& global_;
    const Data& data_;
    const WorldStore& worlds_;
    RandomSource& random_;
    HintTarget* level_ = nullptr;
    mutable std::optional<std::int64_t> reportedBadIndex_;
};

} // namespace numbleap
