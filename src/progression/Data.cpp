/*
 * Fills the constant tables of Data, one builder function per table, all run by the constructor.
 * Most tables stand alone, but the worlds are assembled from the finished colour table and the
 * generated world names. The skins and the arcade level tables come from builders in their own
 * sources. Since the members are const, a Data object can be shared by reference without its
 * tables changing.
 */
#include "progression/Data.h"

#include "GameNames.h"
#include "progression/DataModes.h"
#include "progression/DataSkins.h"

#include <array>
#include <cstddef>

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

// The key carries the plain size while the resource name pads it to three digits: 40 gives
// "white40" with "font-white-040", and 100 gives "white100" with "font-white-100".
Json makeFonts() {
    Json fonts = Json::object();
    for (const int size : {40, 50, 60, 70, 80, 100, 120}) {
        const std::string digits = (size < 100 ? "0" : "") + std::to_string(size);
        fonts["white" + std::to_string(size)] = {{"size", size},
                                                 {"resource", "font-white-" + digits}};
    }
    return fonts;
}

Json world(const char* overlay, const Json& font, int numLevels) {
    return Json{{"thumbnailOverlayColor", overlay}, {"font", font}, {"numLevels", numLevels}};
}

// The worlds' names come from assets/names.json (WORLD_NAMES), in the order of these rows.
Json makeWorlds(const Json& colors) {
    // colors is const here, so operator[] cannot add a missing key: each colour named below must
    // already be in makeColors.
    const Json& white = colors["white"];
    const Json& darkGrey = colors["darkGrey"];
    const Json& black = colors["black"];
    const auto rows = std::to_array<Json>({
        world("#a0c1ffbf", white, 10),
        world("#a09de2ad", white, 20),
        world("#a09dd8e2", darkGrey, 20),
        world("#a0ffefd1", white, 30),
        world("#a0a2aede", white, 30),
        world("#a0dec9a2", white, 30),
        world("#a0d4f7ff", colors["secondary"][1], 40),
        world("#a0bfffda", white, 40),
        world("#a0fffebf", black, 40),
        world("#a0ffd4bf", white, 40),
        world("#a0feffaa", black, 50),
        world("#a0afffff", darkGrey, 50),
    });
    // to_array takes its length from the rows, so a world added on one side only stops the build.
    // Just the count is checked; a row in the wrong place would silently give its look and level
    // count to another world.
    static_assert(std::tuple_size_v<decltype(rows)> == WORLD_NAMES.size(),
                  "one row per world of assets/names.json");
    Json worlds = Json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The name goes in first and update() then adds the row's three keys; no row has a "name",
        // so it is not overwritten.
        worlds.push_back({{"name", WORLD_NAMES[i]}});
        worlds.back().update(rows[i]);
    }
    return worlds;
}

// The keys are the same three that ProfileStore's template profile has in its "inventory", so an
// item added here needs a count there too.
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

// Each mode maps to its own key. "journey" is included here but not in arcadeModes, which lists
// just the modes of makeArcadeData.
Json makeModes() {
    Json modes = Json::object();
    for (const char* mode : {"countdown", "gauntlet", "journey", "suddenDeath"}) {
        modes[mode] = mode;
    }
    return modes;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// colors must stay declared before worlds, because makeWorlds reads it.
Data::Data()
    : skins(makeSkins()), colors(makeColors()), fonts(makeFonts()), worlds(makeWorlds(colors)),
      buyables(makeBuyables()), modes(makeModes()),
      arcadeModes(Json::array({"countdown", "gauntlet", "suddenDeath"})),
      modeDifficultyMap(makeModeDifficultyMap()), modeSettings(makeModeSettings()) {}

} // namespace numbleap
