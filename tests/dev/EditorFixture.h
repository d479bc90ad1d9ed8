#pragma once

#include "app/LintDataCommand.h"
#include "core/History.h"
#include "dev/ManageDifficulty.h"
#include "platform/FileStore.h"
#include "services/Services.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap::test {

// The difficulty editor on the panel's router, over started services whose difficulty data are a
// copy of the source tree's in a temporary folder, never the source tree itself. The toasts the
// editor asks for are kept in order.
class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() {
        std::filesystem::create_directories(dataFolder());
        std::filesystem::create_directories(dir.path() / "saves");
        for (const char* file : {DifficultyFiles::MAP_FILE, DifficultyFiles::PRESETS_FILE}) {
            std::filesystem::copy_file(sourceData() / file, dataFolder() / file);
        }
        services = std::make_unique<Services>(
            ServicesOptions{dir.path() / "saves", 7, nullptr, dataFolder()});
        services->start();
        services->profileStore.getCurrentProfile()["difficulty"] = "beginner";
        services->global.Global_showToast.connect(subscriptions, [this](const Json& toast) {
            toasts.push_back(toast);
            services->global.unqueueToast();
        });
        editor = std::make_unique<ManageDifficulty>(router, *services);
    }

    static std::filesystem::path sourceData() {
        return std::filesystem::path(NUMBLEAP_SOURCE_DIR) / "assets" / "data";
    }
    std::filesystem::path dataFolder() const { return dir.path() / "assets" / "data"; }
    std::filesystem::path presetsFile() const {
        return dataFolder() / DifficultyFiles::PRESETS_FILE;
    }
    std::filesystem::path mapFile() const { return dataFolder() / DifficultyFiles::MAP_FILE; }

    // The file as it is on disk, parsed; a file that is not whole JSON fails the test.
    static Json onDisk(const std::filesystem::path& file) {
        const std::optional<std::string> text = FileStore::readWhole(file);
        EXPECT_TRUE(text.has_value()) << file;
        EXPECT_TRUE(text && !text->empty() && text->back() == '\n') << file;
        return Json::parse(text.value_or("null"));
    }

    // What the game's lint-data command says of the copy: its output and its exit.
    int lintData(std::string& output) const {
        CLI::App parser;
        AppOptions options;
        LintDataCommand command(parser, options);
        parser.parse(
            std::vector<std::string>{(dir.path() / "assets").string(), "--assets", "lint-data"});
        std::ostringstream out;
        std::ostringstream faults;
        const int exit = command.run(out, faults);
        output = out.str() + faults.str();
        return exit;
    }

    // The text of the last toast's "desc", and whether it was an error.
    std::string lastToast() const { return toasts.empty() ? "" : valueText(toasts.back()["desc"]); }
    bool lastToastIsError() const { return !toasts.empty() && toasts.back()["isError"] == true; }

    std::string idOf(const std::string& name) const {
        for (const auto& [id, preset] : editor->difficultyPresets.items()) {
            if (preset["name"] == name) {
                return id;
            }
        }
        return "";
    }

    // Opens the preset editor: a new preset, or the stored one, or a clone of it.
    EditPreset& openEditor(const std::string& id = "", bool isClone = false) {
        router.assign("/manage-difficulty");
        router.assign("/manage-difficulty/manage-presets");
        Json data = Json::object();
        if (!id.empty()) {
            data["id"] = id;
        }
        if (isClone) {
            data["isClone"] = true;
        }
        router.assign("/manage-difficulty/edit-preset", data);
        EXPECT_EQ(editor->page(), ManageDifficulty::Page::EditPreset);
        return *editor->editPreset();
    }

    // Sets the first key of every table to 100 and the others to 0.
    static void fillTables(EditPreset& page) {
        for (const char* table : EditPreset::TABLES) {
            for (std::size_t row = 0; row < page.rows(table).size(); ++row) {
                page.moveRow(table, row, 0);
            }
        }
        for (const char* table : EditPreset::TABLES) {
            page.moveRow(table, 0, 100);
        }
    }
    // Sets the row of the key to value.
    static void setWeight(EditPreset& page, const char* table, const std::string& key,
                          std::int64_t value) {
        const std::vector<PresetSlider>& rows = page.rows(table);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].key == key) {
                page.moveRow(table, row, value);
                return;
            }
        }
        ADD_FAILURE() << "no row " << key << " in " << table;
    }

    TempDir dir;
    std::unique_ptr<Services> services;
    History router;
    Subscriber subscriptions;
    std::vector<Json> toasts;
    std::unique_ptr<ManageDifficulty> editor;
};

} // namespace numbleap::test
