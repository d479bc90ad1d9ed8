/*
 * Keeps the table of background scenes and looks one up by exact name, so that the caller can run
 * its painter and cut its thumbnail.
 */
#include "Scenes.h"

namespace numbleap::artgen {

// Built on the first call and kept until the program ends, so pointers into it stay valid. A
// thumbnail is 1080 units tall, so a world's top may be at most 1920 - 1080 = 840.
const std::vector<SceneRecipe>& sceneRecipes() {
    // The twelve worlds in journey order, then the menu backgrounds.
    static const std::vector<SceneRecipe> recipes = {
        {"grassland", paintGrassland, true, 800},
        {"forest", paintForest, true, 800},
        {"lagoon", paintLagoon, true, 800},
        {"mountain", paintMountain, true, 700},
        {"river", paintRiver, true, 800},
        {"desert", paintDesert, true, 560},
        {"winter", paintWinter, true, 800},
        {"rainforest", paintRainforest, true, 800},
        {"valley", paintValley, true, 800},
        {"castle", paintCastle, true, 700},
        {"summer", paintSummer, true, 800},
        {"ocean", paintOcean, true, 600},
        {"home", paintHome, false, 0},
        {"pause-menu-sunset", paintPauseMenuSunset, false, 0},
    };
    return recipes;
}

const SceneRecipe* findScene(std::string_view name) {
    for (const SceneRecipe& recipe : sceneRecipes()) {
        if (recipe.name == name) {
            return &recipe;
        }
    }
    // No match is a normal result: main then tries its other commands, so a scene called "gems"
    // would hide that one.
    return nullptr;
}

} // namespace numbleap::artgen
