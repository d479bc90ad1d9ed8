/*
 * Settles the folder for the saves, either the requested one or SDL's per-user one, and tries to
 * create it. Filesystem errors go to the console and the path is returned regardless, so a
 * returned folder may not exist.
 */
#include "platform/DataDirectory.h"

#include "base/Console.h"

#include <SDL.h>
#include <string>
#include <system_error>

namespace numbleap {

namespace {

std::filesystem::path platformFolder() {
    char* folder = SDL_GetPrefPath("numbleap", "numbleap");
    if (folder == nullptr) {
        console::printLine(std::string("No per-user data folder (") + SDL_GetError() +
                           "); saving in the current folder");
        std::error_code ignored;
        return std::filesystem::current_path(ignored);
    }
    std::filesystem::path path = folder;
    SDL_free(folder);
    return path;
}

} // namespace

std::filesystem::path DataDirectory::resolve(std::string_view requested) {
    std::filesystem::path folder = requested.empty() ? platformFolder() : requested;
    std::error_code error;
    // Creates missing parents too; a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        console::printLine("Cannot create the data folder " + folder.string() + ": " +
                           error.message());
    }
    return folder;
}

} // namespace numbleap
