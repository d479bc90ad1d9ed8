/*
 * Connects the panel's router, the editor's pages and the two JSON files. The constructor reads
 * both files into memory; a route handler then builds its page from that memory, and the page's
 * signals come back to the handle methods, which change the memory and write the matching file.
 * Both files are written through write, which also reloads the game's data and reports lint
 * faults. A route handler has to call showPage before it fills pages_ or pageSubscriptions_,
 * because showPage replaces both.
 */
#include "dev/ManageDifficulty.h"

#include "base/Console.h"
#include "core/History.h"
#include "dev/EditorToasts.h"
#include "dev/PresetIds.h"
#include "platform/FileStore.h"
#include "puzzle/DifficultyFiles.h"
#include "puzzle/DifficultyLint.h"
#include "services/Services.h"

#include <vector>

namespace numbleap {

namespace {

// A file that is there but could not be used counts as unreadable; a missing one starts empty.
Json readOnce(const std::filesystem::path& file, bool& readable) {
    std::vector<std::string> faults;
    Json content = DifficultyFiles::readDictionary(file, faults);
    // Faults alone do not settle it: the second test lets a file that does not exist count as
    // readable, so that it can be created by the first save.
    readable = faults.empty() || !FileStore::hasEntry(file);
    return content;
}

} // namespace

ManageDifficulty::ManageDifficulty(History& router, Services& services)
    : LEVELS_FILE(services.difficultyFiles.folder() / DifficultyFiles::MAP_FILE),
      PRESETS_FILE(services.difficultyFiles.folder() / DifficultyFiles::PRESETS_FILE),
      router_(router), services_(services) {
    difficultyMap = readOnce(LEVELS_FILE, mapReadable_);
    // The empty difficulties are put in memory only; the file is left alone until a level is saved
    // or deleted.
    if (difficultyMap.empty()) {
        for (const char* difficulty : ManageLevels::idToNameMap) {
            difficultyMap[difficulty] = Json::object();
        }
    }
    difficultyPresets = readOnce(PRESETS_FILE, presetsReadable_);

    router_.onRouteTo("/manage-difficulty", *this, "toRoot",
                      [this](const Route& route) { toRoot(route); });
    router_.onRouteTo(
        "/manage-difficulty/manage-presets", *this, "toManagePresets",
        [this](const Route& route) { toManagePresets(route); }, false);
    router_.onRouteTo(
        "/manage-difficulty/manage-levels", *this, "toManageLevels",
        [this](const Route& route) { toManageLevels(route); }, false);
    router_.onRouteTo(
        "/manage-difficulty/edit-preset", *this, "toEditPreset",
        [this](const Route& route) { toEditPreset(route); }, false);
}

void ManageDifficulty::showPage(Page page) {
    // This often runs inside a signal of the page being left: cancel calls back, which can route
    // to another page and end up here. The old page is therefore moved to previousPages_, and what
    // is destroyed there is the page shown before it.
    pageSubscriptions_ = std::make_unique<Subscriber>();
    previousPages_ = std::move(pages_);
    pages_ = {};
    page_ = page;
}

void ManageDifficulty::_on_ManagePresets_pressed() {
    router_.assign("/manage-difficulty/manage-presets");
}

void ManageDifficulty::_on_ManageLevels_pressed() {
    if (canManageLevels_) {
        router_.assign("/manage-difficulty/manage-levels");
    }
}

void ManageDifficulty::toRoot(const Route& /*route*/) {
    showPage(Page::Root);
    // Worked out at each visit, so the first preset saved opens the level map on the return to the
    // start page.
    canManageLevels_ = !difficultyPresets.empty();
}

void ManageDifficulty::toManagePresets(const Route& /*route*/) {
    showPage(Page::ManagePresets);
    pages_.managePresets = std::make_unique<ManagePresets>(router_, services_.global,
                                                           difficultyPresets, difficultyMap);
    // Owned by pageSubscriptions_ and not by the editor, so that the connection ends with the
    // page.
    pageSubscriptions_->own(pages_.managePresets->presetDeleted.connect(
        [this](const std::string& id) { handleDeletePreset(id); }));
}

void ManageDifficulty::toManageLevels(const Route& /*route*/) {
    showPage(Page::ManageLevels);
    pages_.manageLevels =
        std::make_unique<ManageLevels>(router_, services_.global, difficultyMap, difficultyPresets,
                                       services_.worldStore.getHighestLevel());
    pageSubscriptions_->own(pages_.manageLevels->levelDeleted.connect(
        [this](const std::string& difficulty, const std::string& levelStr) {
            handleDeleteLevel(difficulty, levelStr);
        }));
    pageSubscriptions_->own(pages_.manageLevels->levelSaved.connect(
        [this](const std::string& difficulty, const std::string& levelStr,
               const std::string& presetId) { handleSaveLevel(difficulty, levelStr, presetId); }));
}

void ManageDifficulty::toEditPreset(const Route& route) {
    const Json id = route.get("id");
    // The two branches meet in a temporary value, which this reference keeps alive until the
    // function ends.
    const Json& stored =
        id.is_string() ? valueUnder(difficultyPresets, id.get<std::string>()) : Json();
    Json working;
    // An id that is missing, empty or unknown falls through to the template for a new preset.
    if (id.is_string() && !id.get<std::string>().empty() && stored.is_object()) {
        working = Json::object();
        working[EditPreset::NAME] = valueUnder(stored, EditPreset::NAME);
        for (const char* table : EditPreset::TABLES) {
            working[table] = valueUnder(stored, table);
        }
        const Json isClone = route.get("isClone");
        // A clone goes without an id, which handleSavePreset takes as the sign of a new preset. It
        // still carries the original's name, so saving it is refused until the name is changed.
        if (!(isClone.is_boolean() && isClone.get<bool>())) {
            working["id"] = id;
        }
        // The generators read this flag, and the editor has no row for it: it stays as it was.
        if (stored.contains("allowNegatives")) {
            working["allowNegatives"] = stored["allowNegatives"];
        }
    } else {
        working = EditPreset::newPresetTemplate();
    }
    showPage(Page::EditPreset);
    pages_.editPreset = std::make_unique<EditPreset>(std::move(working));
    pageSubscriptions_->own(
        pages_.editPreset->save.connect([this](const Json& preset) { handleSavePreset(preset); }));
    pageSubscriptions_->own(pages_.editPreset->cancel.connect([this] { router_.back(); }));
}

void ManageDifficulty::handleSavePreset(const Json& preset) {
    const std::string name = valueText(valueUnder(preset, EditPreset::NAME));
    if (name.empty()) {
        services_.global.queueToast(editorToasts::failure("Plz name the preset, mon"));
        return;
    }
    const bool isNew = !preset.contains("id");
    const std::string ownId = isNew ? "" : valueText(preset["id"]);
    const Json& own = valueUnder(difficultyPresets, ownId);
    // Names are compared only for a preset that is new, no longer stored or renamed. One that
    // keeps its name can be saved even if the file already held another of that name.
    if (isNew || !own.is_object() || valueText(valueUnder(own, EditPreset::NAME)) != name) {
        for (const auto& [id, other] : difficultyPresets.items()) {
            if (id != ownId && valueText(valueUnder(other, EditPreset::NAME)) == name) {
                services_.global.queueToast(
                    editorToasts::failure("A preset already exists with that name"));
                return;
            }
        }
    }
    const std::string id = isNew ? newPresetId(services_.random) : ownId;
    // Built from the known keys alone, so nothing else in the working record reaches the file.
    Json stored = Json::object();
    stored[EditPreset::NAME] = name;
    for (const char* table : EditPreset::TABLES) {
        stored[table] = valueUnder(preset, table);
    }
    stored["id"] = id;
    if (preset.contains("allowNegatives")) {
        stored["allowNegatives"] = preset["allowNegatives"];
    }
    // The memory changes first, because writePresets writes difficultyPresets as a whole.
    difficultyPresets[id] = std::move(stored);
    // A save the disk refused is not told as a success, and the editor stays open.
    if (writePresets()) {
        services_.global.queueToast(editorToasts::success("Preset \"" + name + "\" saved"));
        router_.back();
    }
}

void ManageDifficulty::handleDeletePreset(const std::string& id) {
    difficultyPresets.erase(id);
    writePresets();
}

void ManageDifficulty::handleSaveLevel(const std::string& difficulty, const std::string& levelNum,
                                       const std::string& presetId) {
    // The index operators create a difficulty or level that is not there yet and replace the
    // preset of one that is.
    difficultyMap[difficulty][levelNum] = presetId;
    writeMap();
}

void ManageDifficulty::handleDeleteLevel(const std::string& difficulty,
                                         const std::string& levelNum) {
    // Tested first because indexing an unknown difficulty would add it to the map.
    if (difficultyMap.contains(difficulty) && difficultyMap[difficulty].is_object()) {
        difficultyMap[difficulty].erase(levelNum);
    }
    writeMap();
}

// True means the data are on disk, even when lint then finds faults in them. The game reloads only
// after a successful write.
bool ManageDifficulty::write(const std::filesystem::path& file, const Json& data, bool readable) {
    if (!readable) {
        services_.global.queueToast(editorToasts::failure(
            file.filename().string() + " could not be read, so it is not written over"));
        return false;
    }
    if (!services_.database.writeJsonFile(file, data)) {
        services_.global.queueToast(
            editorToasts::failure(file.filename().string() + " could not be written"));
        return false;
    }
    services_.difficultyFiles.reload();
    // The data are written as they are, so that work is never lost; what the generators could
    // not use is told at once rather than at the commit.
    const std::vector<std::string> faults = lintDifficultyData(difficultyPresets, difficultyMap);
    for (const std::string& fault : faults) {
        console::printLine("lint-data: " + fault);
    }
    if (!faults.empty()) {
        // The console gets every fault, the toast only the first: three faults end in "(and 2
        // more)".
        services_.global.queueToast(editorToasts::failure(
            "lint-data: " + faults.front() +
            (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : "")));
    }
    return true;
}

// Each file goes with its own readable flag, so an unreadable map does not stop presets from being
// saved.
bool ManageDifficulty::writePresets() {
    return write(PRESETS_FILE, difficultyPresets, presetsReadable_);
}

bool ManageDifficulty::writeMap() {
    return write(LEVELS_FILE, difficultyMap, mapReadable_);
}

} // namespace numbleap
