#include "progression/Data.h"

#include "progression/DataSkins.h"

namespace numbleap {

namespace {

Json makeColors() {
    Json colors = Json::object();
    colors["black"] = "#000000";
    colors["darkGrey"] = "#333333";
    colors["hidden"] = "#00ffffff";
    colors["primary"] = {"#02dafd", "#01c0ff"};
    colors["secondary"] = {"#ff9200", "#ffa700"};
    colors["visible"] = "#ffffffff";
    colors["white"] = "#ffffff";
    return colors;
}

Json makeFonts() {
    Json fonts = Json::object();
    for (const int size : {40, 50, 60, 70, 80, 100, 120}) {
        const std::string digits = (size < 100 ? "0" : "") + std::to_string(size);
        fonts["white" + std::to_string(size)] = {{"size", size},
                                                 {"resource", "font-white-" + digits}};
    }
    return fonts;
}

Json world(const char* name, const char* overlay, const Json& font, int numLevels) {
    return Json{{"name", name},
                {"thumbnailOverlayColor", overlay},
                {"font", font},
                {"numLevels", numLevels}};
}

Json makeWorlds(const Json& colors) {
    const Json& white = colors["white"];
    const Json& darkGrey = colors["darkGrey"];
    const Json& black = colors["black"];
    return Json::array({
        world("grassland", "#a0c1ffbf", white, 10),
        world("forest", "#a09de2ad", white, 20),
        world("lagoon", "#a09dd8e2", darkGrey, 20),
        world("mountain", "#a0ffefd1", white, 30),
        world("river", "#a0a2aede", white, 30),
        world("desert", "#a0dec9a2", white, 30),
        world("winter", "#a0d4f7ff", colors["secondary"][1], 40),
        world("rainforest", "#a0bfffda", white, 40),
        world("valley", "#a0fffebf", black, 40),
        world("castle", "#a0ffd4bf", white, 40),
        world("summer", "#a0feffaa", black, 50),
        world("ocean", "#a0afffff", darkGrey, 50),
    });
}

Json makeBuyables() {
    Json buyables = Json::object();
    buyables["map"] = {
        {"cost", 200},
        {"description",
         "The map replaces the current equation with a new one, generated at random."},
        {"title", "Map"}};
    buyables["compass"] = {{"cost", 350},
                           {"description", "The compass fills in a random number in the "
                                           "equation. There may still be other ways to solve "
                                           "the equation."},
                           {"title", "Compass"}};
    buyables["gps"] = {
        {"cost", 1500}, {"description", "The gps solves the current equation."}, {"title", "GPS"}};
    return buyables;
}

Json makeModes() {
    Json modes = Json::object();
    for (const char* mode : {"countdown", "gauntlet", "journey", "suddenDeath"}) {
        modes[mode] = mode;
    }
    return modes;
}

} // namespace

Data::Data()
    : skins(makeSkins()), colors(makeColors()), fonts(makeFonts()), worlds(makeWorlds(colors)),
      buyables(makeBuyables()), modes(makeModes()),
      arcadeModes(Json::array({"countdown", "gauntlet", "suddenDeath"})) {}

} // namespace numbleap
