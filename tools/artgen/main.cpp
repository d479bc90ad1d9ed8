// Draws the game's pictures into an assets folder. The build runs it once per picture group:
//   artgen ASSET_DIR SCENE_NAME       bg/SCENE_NAME.jpg, and thumbnails/SCENE_NAME.jpg for a world
//   artgen ASSET_DIR avatars FONT ANIMAL...
//                                     profiles/ANIMAL.jpg from the colour emoji font FONT
//   artgen ASSET_DIR gems             ui/icons/gem-<colour>.png
//   artgen DIR icon SIZE              icon-SIZE.png, the game's icon for home screens
#include "AppIcon.h"
#include "Avatars.h"
#include "Gems.h"
#include "ImageFile.h"
#include "Scenery.h"
#include "Scenes.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace numbleap::artgen;

constexpr int THUMBNAIL_SIZE = 400;

bool writeScene(const std::filesystem::path& assets, const SceneRecipe& recipe) {
    Canvas canvas(SCENE_WIDTH, SCENE_HEIGHT, Color::hex(0x000000));
    recipe.paint(canvas);
    const std::string file = std::string(recipe.name) + ".jpg";
    if (!saveJpg(canvas, assets / "bg" / file)) {
        return false;
    }
    if (!recipe.isWorld) {
        return true;
    }
    const Canvas thumbnail = canvas.resampled(0, recipe.thumbnailTop, SCENE_WIDTH, SCENE_WIDTH,
                                              THUMBNAIL_SIZE, THUMBNAIL_SIZE);
    return saveJpg(thumbnail, assets / "thumbnails" / file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: artgen ASSET_DIR (SCENE_NAME | avatars EMOJI_FONT ANIMAL... | gems)\n"
                     "       artgen DIR icon SIZE\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::string what = argv[2];
    if (const SceneRecipe* recipe = findScene(what)) {
        return writeScene(assets, *recipe) ? 0 : 1;
    }
    if (what == "gems") {
        return writeGems(assets) ? 0 : 1;
    }
    if (what == "icon" && argc == 4) {
        const int size = std::atoi(argv[3]);
        if (size < 16 || size > 4096) {
            std::cerr << "artgen: an icon is 16 to 4096 pixels square\n";
            return 2;
        }
        return writeAppIcon(assets / ("icon-" + std::to_string(size) + ".png"), size) ? 0 : 1;
    }
    if (what == "avatars" && argc >= 5) {
        const std::vector<std::string> animals(argv + 4, argv + argc);
        return writeAvatars(assets, argv[3], animals) ? 0 : 1;
    }
    std::cerr << "artgen: nothing is called " << what << '\n';
    return 2;
}
