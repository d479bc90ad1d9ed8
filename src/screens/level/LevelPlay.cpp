/*
 * Judges play by the route first and asks the level store second; failure and completion both
 * count as Over.
 */
#include "screens/level/LevelPlay.h"

#include "services/Services.h"

namespace numbleap {

LevelPlay levelPlay(Services& services) {
    if (!services.history.currentRoute().isMatch("/level")) {
        return LevelPlay::Elsewhere;
    }
    LevelStore& level = services.levelStore;
    return level.getFailed() || level.isLevelComplete() ? LevelPlay::Over : LevelPlay::Playing;
}

} // namespace numbleap
