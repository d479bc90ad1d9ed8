/*
 * Checks the canvas by numbers instead of by reference pictures: filled shapes must cover their
 * exact area, edges must be partly transparent, and shrinking must average. The last case paints
 * each listed scene and looks for pixels that were left see-through.
 */
#include "Canvas.h"

#include "GameNames.h"
#include "Scenery.h"
#include "Scenes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap::artgen {
namespace {

// A fully covered pixel adds 1 and a half covered one 0.5, so the sum is the painted area in
// pixels.
double coveredArea(const Canvas& canvas) {
    double sum = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            sum += canvas.pixel(x, y).a;
        }
    }
    return sum;
}

// The exact area of an outline, by the shoelace formula.
double outlineArea(const Polygon& polygon) {
    // The sum is twice the signed area, and its sign depends on the winding. A rectangle of 2 by 3
    // from the origin gives 0 + 6 + 6 + 0 = 12, so an area of 6.
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        // The modulo joins the last corner to the first and closes the outline.
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

struct CoverageCase {
    std::string name;
    Shape shape;
    double expectedArea;
    double tolerance;
};

TEST(CanvasFill, CoverageAddsUpToTheAreaInsideTheCanvas) {
    // Expected areas count only what lies on the 100 by 100 canvas: the corner rectangle keeps 40
    // by 50. The hole leaves 6400 - 1600 = 4800, and the overlap is taken off once, 5000 - 400 =
    // 4600. The circle is measured against its own outline, since a polygon does not have exactly
    // the area of a true circle.
    const std::vector<CoverageCase> cases = {
        {"fractional rectangle", {rectangle(10.25f, 20.5f, 50.75f, 60.125f)}, 40.5 * 39.625, 1e-3},
        {"triangle", {{{5, 5}, {95, 5}, {50, 85.5f}}}, 90 * 80.5 / 2, 1e-3},
        {"circle", {circle({50, 50}, 30)}, outlineArea(circle({50, 50}, 30)), 1e-3},
        {"rectangle over the top-left corner", {rectangle(-20, -30, 40, 50)}, 40.0 * 50, 1e-3},
        {"rectangle over the right edge", {rectangle(60.5f, 10, 300, 20)}, 39.5 * 10, 1e-3},
        {"hole wound the other way",
         {rectangle(10, 10, 90, 90), {{30, 30}, {30, 70}, {70, 70}, {70, 30}}},
         80.0 * 80 - 40 * 40,
         1e-3},
        {"overlapping outlines count once",
         {rectangle(10, 10, 60, 60), rectangle(40, 40, 90, 90)},
         2 * 50.0 * 50 - 20 * 20,
         1e-3},
    };
    for (const CoverageCase& c : cases) {
        Canvas canvas(100, 100);
        canvas.fill(c.shape, Color::hex(0xffffff));
        EXPECT_NEAR(coveredArea(canvas), c.expectedArea, c.tolerance) << c.name;
    }
}

TEST(CanvasFill, EdgesAreAntiAliasedAndInsidesSolid) {
    Canvas canvas(20, 10);
    // The left edge at 2.5 covers half of pixel 2. The right edge at 12 ends with pixel 11, so
    // pixel 12 stays empty.
    canvas.fill(rectangle(2.5f, 0, 12, 10), Color::hex(0xff0000));
    EXPECT_NEAR(canvas.pixel(2, 5).a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(canvas.pixel(5, 5).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.pixel(5, 5).r, 1.0f);
    EXPECT_FLOAT_EQ(canvas.pixel(12, 5).a, 0.0f);
}

TEST(CanvasResample, AveragesAreas) {
    Canvas stripes(4, 4);
    // Columns 0 and 2 are solid, so each 2 by 2 block holds one solid and one clear column and
    // averages 0.5.
    stripes.fill(rectangle(0, 0, 1, 4), Color::hex(0xffffff));
    stripes.fill(rectangle(2, 0, 3, 4), Color::hex(0xffffff));
    const Canvas halved = stripes.resampled(0, 0, 4, 4, 2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            EXPECT_NEAR(halved.pixel(x, y).a, 0.5f, 1e-5f);
        }
    }
}

TEST(Scenes, EveryBackgroundTheGameLoadsIsPaintedEdgeToEdge) {
    std::vector<std::string> names(WORLD_NAMES.begin(), WORLD_NAMES.end());
    names.push_back("home");
    names.push_back("pause-menu-sunset");
    for (const std::string& name : names) {
        const SceneRecipe* recipe = findScene(name);
        ASSERT_NE(recipe, nullptr) << name;
        EXPECT_EQ(recipe->isWorld, name != "home" && name != "pause-menu-sunset") << name;
        // A square as wide as the scene, starting at thumbnailTop, must not reach below the
        // picture.
        EXPECT_LE(recipe->thumbnailTop + SCENE_WIDTH, SCENE_HEIGHT) << name;
        Canvas canvas(SCENE_WIDTH, SCENE_HEIGHT);
        recipe->paint(canvas);
        int holes = 0;
        // Every third pixel both ways is looked at, one in nine.
        for (int y = 0; y < SCENE_HEIGHT; y += 3) {
            for (int x = 0; x < SCENE_WIDTH; x += 3) {
                holes += canvas.pixel(x, y).a < 0.999f ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, 0) << name;
    }
    // Equal counts mean that a recipe added without a name in this list fails here.
    EXPECT_EQ(sceneRecipes().size(), names.size());
}

} // namespace
} // namespace numbleap::artgen
