#include "base/Console.h"
#include "core/CheatTarget.h"
#include "core/Database.h"
#include "core/Global.h"

#include <filesystem>
#include <system_error>

namespace numbleap {

void Global::devMode() {
    ++devModeClicks;
    if (devModeClicks != DEV_MODE_PRESSES) {
        return;
    }
    if (getCheated()) {
        uncheat();
    } else {
        unlockCheats();
    }
}

void Global::unlockCheats() {
    if (cheatTarget_ == nullptr) {
        console::printLine("the developer cheat has no profile to change");
    } else {
        cheatTarget_->unlockProfileCheats();
    }
    // Reaches the savegame with its next save, not now.
    fileState["cheated"] = true;
}

void Global::uncheat() {
    fileState["cheated"] = false;
    const std::filesystem::path savegame = database_.namedFilePath(Database::FILES.SAVEGAME);
    std::error_code error;
    std::filesystem::remove(savegame, error);
    if (error) {
        console::printLine("could not delete " + savegame.string() + ": " + error.message());
    }
    Global_rebuildShell.emit();
}

} // namespace numbleap
