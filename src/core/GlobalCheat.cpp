/*
 * Switches the developer cheat on or off after enough presses within one visit to a route.
 */
#include "base/Console.h"
#include "core/CheatTarget.h"
#include "core/Database.h"
#include "core/Global.h"

namespace numbleap {

void Global::devMode() {
    ++devModeClicks;
    // Compared for equality, so press 11 and later ones fall through until a route change sets the
    // count back to 0.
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
    // The record in memory stays, so the next save creates the file again from it, with the flag
    // cleared.
    database_.deleteFile(database_.namedFilePath(Database::FILES.SAVEGAME));
    Global_rebuildShell.emit();
}

} // namespace numbleap
