#include "platform/FolderSync.h"

#include <emscripten.h>

namespace numbleap {

void FolderSync::sync(const std::filesystem::path& /*folder*/) {
    // The page keeps the whole data folder in IndexedDB (web/saves.js).
    EM_ASM({
        if (Module.syncSaves) {
            Module.syncSaves();
        }
    });
}

} // namespace numbleap
