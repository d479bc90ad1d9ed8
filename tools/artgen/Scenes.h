#pragma once

#include "Canvas.h"

#include <string_view>
#include <vector>

namespace numbleap::artgen {

// One background scene of the game. World scenes also give the world's square thumbnail, cut
// from the scene at `thumbnailTop` (the scene's full width, as tall as it is wide).
struct SceneRecipe {
    std::string_view name;
    void (*paint)(Canvas& canvas);
    bool isWorld;
    float thumbnailTop;
};

const std::vector<SceneRecipe>& sceneRecipes();
const SceneRecipe* findScene(std::string_view name);

// Menu scenes.
void paintHome(Canvas& canvas);
void paintPauseMenuSunset(Canvas& canvas);
// Green lands.
void paintGrassland(Canvas& canvas);
void paintForest(Canvas& canvas);
void paintRainforest(Canvas& canvas);
void paintValley(Canvas& canvas);
// Waters.
void paintLagoon(Canvas& canvas);
void paintRiver(Canvas& canvas);
void paintSummer(Canvas& canvas);
void paintOcean(Canvas& canvas);
// Rough lands.
void paintMountain(Canvas& canvas);
void paintDesert(Canvas& canvas);
void paintWinter(Canvas& canvas);
void paintCastle(Canvas& canvas);

} // namespace numbleap::artgen
