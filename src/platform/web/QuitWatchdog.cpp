#include "platform/QuitWatchdog.h"

namespace numbleap {

// A page gets no quit signals: the player leaves or closes it, and the browser ends the game.
QuitWatchdog::QuitWatchdog(std::chrono::milliseconds grace) : grace_(grace) {}

QuitWatchdog::~QuitWatchdog() = default;

bool QuitWatchdog::quitRequested() const {
    return false;
}

} // namespace numbleap
