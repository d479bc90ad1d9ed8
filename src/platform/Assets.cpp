/*
 * Works out which folder holds the game's resources, the one given or one found from the
 * executable's place, and reads files from it through FileStore.
 */
#include "platform/Assets.h"

#include "BuildSettings.h"
#include "base/Console.h"
#include "platform/FileStore.h"

#include <SDL.h>
#include <system_error>

namespace numbleap {

std::filesystem::path Assets::besideExecutable() {
    std::filesystem::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    } else {
        folder = std::filesystem::current_path();
    }
    // With an error code is_directory answers false on failure instead of throwing.
    std::error_code ignored;
    const std::filesystem::path installed = folder / build::INSTALLED_RESOURCES_FROM_EXECUTABLE;
    // A folder beside the executable wins over the installed one. When neither exists the path
    // beside the executable is still returned, so a failed read names it.
    if (!std::filesystem::is_directory(folder / "assets", ignored) &&
        std::filesystem::is_directory(installed, ignored)) {
        return installed.lexically_normal();
    }
    return folder / "assets";
}

std::filesystem::path Assets::givenOrBesideExecutable(const std::string& given) {
    return given.empty() ? besideExecutable() : std::filesystem::path(given);
}

bool Assets::exists(std::string_view relative) const {
    return FileStore::exists(pathOf(relative));
}

std::optional<std::string> Assets::readText(std::string_view relative) const {
    std::optional<std::string> text = FileStore::readWhole(pathOf(relative));
    if (!text) {
        console::printLine("Assets: cannot read \"" + pathOf(relative).string() + "\"");
    }
    return text;
}

} // namespace numbleap
