#pragma once

#include "base/Subscriber.h"
#include "core/JsonValues.h"
#include "dev/EditPreset.h"
#include "dev/ManageLevels.h"
#include "dev/ManagePresets.h"

#include <filesystem>
#include <memory>
#include <string>

namespace numbleap {

class History;
class Route;
class Services;

// The difficulty editor: it reads the difficulty map and the presets once, shows one of its four
// pages (start, preset list, preset editor, level map) by the panel router's route, and writes
// each file whole and atomically after every change, then has the game read them again, so that
// the next level built follows the edit. A file that could not be read when the editor started is
// never written over: the editor says so instead. Data that lint-data would refuse are written all
// the same, and a toast names the first fault.
class ManageDifficulty : public Subscriber {
public:
    enum class Page { None, Root, ManagePresets, EditPreset, ManageLevels };

    // Registers its pages on the panel's router.
    ManageDifficulty(History& router, Services& services);

    std::filesystem::path LEVELS_FILE;
    std::filesystem::path PRESETS_FILE;
    Json difficultyMap;
    Json difficultyPresets;

    Page page() const { return page_; }
    // The start page's flag: the level map needs at least one preset.
    bool canManageLevels() const { return canManageLevels_; }
    ManagePresets* managePresets() { return pages_.managePresets.get(); }
    EditPreset* editPreset() { return pages_.editPreset.get(); }
    ManageLevels* manageLevels() { return pages_.manageLevels.get(); }

    // The start page's buttons.
    void _on_ManagePresets_pressed();
    void _on_ManageLevels_pressed();

    void toRoot(const Route& route);
    void toManagePresets(const Route& route);
    void toManageLevels(const Route& route);
    void toEditPreset(const Route& route);

    void handleSavePreset(const Json& preset);
    void handleDeletePreset(const std::string& id);
    void handleSaveLevel(const std::string& difficulty, const std::string& levelNum,
                         const std::string& presetId);
    void handleDeleteLevel(const std::string& difficulty, const std::string& levelNum);

private:
    void showPage(Page page);
    // False, with an error toast, when the file could not be read at the start.
    bool write(const std::filesystem::path& file, const Json& data, bool readable);
    bool writePresets();
    bool writeMap();

    History& router_;
    Services& services_;
    Page page_ = Page::None;
    bool canManageLevels_ = false;
    bool mapReadable_ = true;
    bool presetsReadable_ = true;
    struct Pages {
        std::unique_ptr<ManagePresets> managePresets;
        std::unique_ptr<EditPreset> editPreset;
        std::unique_ptr<ManageLevels> manageLevels;
    };
    Pages pages_;
    // The page shown before: a page's button may lead to the next page, so the page lives on
    // until the one after.
    Pages previousPages_;
    // The shown page's subscriptions, which end when it is replaced.
    std::unique_ptr<Subscriber> pageSubscriptions_;
};

} // namespace numbleap
