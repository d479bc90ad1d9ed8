#pragma once

#include "app/AppOptions.h"

namespace numbleap {

class QuitWatchdog;

// `numbleap --gallery`: the widget gallery in a window until the player goes back, with a
// console line whenever another page shows. Headless
// with a screenshot folder and no script, it writes one PNG per page (gallery-1-text.png, ...)
// and ends. Returns the process's exit status: 1 when the window, the script or a screenshot
// failed. With a watchdog, a quit request from the system ends it too.
int runGallery(const AppOptions& options, const QuitWatchdog* watchdog = nullptr);

} // namespace numbleap
