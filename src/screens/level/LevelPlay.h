#pragma once

namespace numbleap {

class Services;

// How far play on the shown level has come, for the widgets that follow the pointer and the clock
// every frame. Elsewhere: the route is no longer a level, so the screen is on its way out and has
// nothing to ask the level service.
enum class LevelPlay { Elsewhere, Playing, Over };

// Over once the level has failed or is complete.
LevelPlay levelPlay(Services& services);

} // namespace numbleap
