/*
 * Paints four green landscapes, a grassland, a forest, a rainforest and a valley, from back to
 * front: sky and light first, then distant land, then nearer shapes that cover what lies behind.
 * The order of the fills is therefore the depth of the picture, and moving a call changes what
 * hides what. Each scene makes its own Random and hands it to the helpers in turn, so an added
 * draw shifts the values that later items get. Many positions are plain pixel numbers, which do
 * not follow a change of SCENE_WIDTH or SCENE_HEIGHT.
 */
#include "Scenery.h"
#include "Scenes.h"

#include <cmath>

namespace numbleap::artgen {
namespace {

const Color TRUNK = Color::hex(0x6b4a2f);

// Little flowers on stems, scattered over a band of ground.
void paintFlowers(Canvas& canvas, Random& random, int count, float top, float bottom) {
    const Color petals[] = {Color::hex(0xffffff), Color::hex(0xffd84d), Color::hex(0xff8fb1),
                            Color::hex(0xb99cff)};
    for (int i = 0; i < count; ++i) {
        const float y = random.range(top, bottom);
        const float x = random.range(0, SCENE_WIDTH);
        // Size stands for distance: 4 at the top of the band, 14 at the bottom. Top and bottom
        // must differ, or this divides by zero.
        const float size = 4 + 10 * (y - top) / (bottom - top);
        canvas.fill(thickLine({{x, y}, {x + size * 0.2f, y + size * 2.2f}}, size * 0.3f),
                    Color::hex(0x2f7a2f));
        const Color petal = petals[random.below(4)];
        Shape flower;
        for (int leaf = 0; leaf < 5; ++leaf) {
            // 1.2566 radians is a fifth of a turn. Neighbouring petals sit closer together than
            // their diameter, so they join around the centre.
            const float angle = static_cast<float>(leaf) * 1.2566f;
            flower.push_back(
                circle({x + std::cos(angle) * size * 0.55f, y + std::sin(angle) * size * 0.55f},
                       size * 0.5f));
        }
        canvas.fill(flower, petal);
        canvas.fill(circle({x, y}, size * 0.35f), Color::hex(0xf7a823));
    }
}

// Tufts of grass blades standing on a ground line.
void paintGrassTufts(Canvas& canvas, Random& random, int count, float top, float bottom,
                     Color color) {
    for (int i = 0; i < count; ++i) {
        const float y = random.range(top, bottom);
        const float x = random.range(0, SCENE_WIDTH);
        const float size = 8 + 26 * (y - top) / (bottom - top);
        Shape tuft;
        for (int blade = -2; blade <= 2; ++blade) {
            // The blades fan out: for size 20 the outer tips lean 14 sideways and stand 17.9 high,
            // while the middle one rises straight to 20. Each foot is 0.16 of the size wide but
            // only 0.12 from the next, so the blades join at the ground.
            const float lean = static_cast<float>(blade) * 0.35f;
            tuft.push_back({{x + static_cast<float>(blade) * size * 0.12f - size * 0.08f, y},
                            {x + lean * size, y - size * (1 - 0.15f * std::fabs(lean))},
                            {x + static_cast<float>(blade) * size * 0.12f + size * 0.08f, y}});
        }
        canvas.fill(tuft, color);
    }
}

// A wall of jungle crowns: round bumps along a line, each lit on its upper left, with the
// dark mass below reaching to the bottom of the scene.
void paintCanopy(Canvas& canvas, Random& random, float baseY, float bumpRadius, Color leaves,
                 Color light) {
    // The rectangle and the circles share one winding, so the fill joins them into a single mass.
    // The rectangle runs 10 pixels past the sides and the bottom to keep those edges out of sight.
    Shape crowns{rectangle(-10, baseY, SCENE_WIDTH + 10, SCENE_HEIGHT + 10)};
    std::vector<Vec2> centres;
    std::vector<float> radii;
    // Centres start one bump before the left edge and stop within one past the right. Neighbours
    // are at most 1.34 bump radii apart while their radii add up to at least 1.5, so the crowns
    // always overlap. bumpRadius must be above zero, or x never advances. Each round draws the
    // radius, then the height, then the step.
    for (float x = -bumpRadius; x < SCENE_WIDTH + bumpRadius;
         x += bumpRadius * random.range(0.8f, 1.2f)) {
        const float radius = bumpRadius * random.range(0.75f, 1.2f);
        const Vec2 centre{x, baseY + random.range(-0.3f, 0.3f) * bumpRadius};
        crowns.push_back(circle(centre, radius));
        centres.push_back(centre);
        radii.push_back(radius);
    }
    canvas.fill(crowns, leaves);
    Shape lit;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // Shifted by 0.39 of the crown's radius and 0.6 as large, a highlight reaches 0.99 of that
        // radius and so stays inside its own crown.
        lit.push_back(
            circle(centres[i] + Vec2{-radii[i] * 0.25f, -radii[i] * 0.3f}, radii[i] * 0.6f));
    }
    canvas.fill(lit, light);
}

// A tropical flower of five round petals.
void paintBlossom(Canvas& canvas, Vec2 centre, float size, Color petal) {
    Shape petals;
    for (int i = 0; i < 5; ++i) {
        const float angle = static_cast<float>(i) * 1.2566f - 1.5708f;
        petals.push_back(
            circle(centre + Vec2{std::cos(angle), std::sin(angle)} * (size * 0.55f), size * 0.48f));
    }
    canvas.fill(petals, petal);
    canvas.fill(circle(centre, size * 0.3f), shade(petal, -0.3f));
    canvas.fill(thickLine({centre, centre + Vec2{size * 0.3f, -size * 0.6f}}, size * 0.08f),
                Color::hex(0xffe27a));
}

// A big leaf of a foreground plant, from its stem end to its tip, with a midrib.
void paintLeaf(Canvas& canvas, Vec2 stem, Vec2 tip, float width, Color color, Color vein) {
    const Vec2 along = tip - stem;
    // A vector across the leaf, width long. Stem and tip must differ, or the length divided by is
    // zero.
    const Vec2 side = Vec2{-along.y, along.x} * (width / std::hypot(along.x, along.y));
    const Vec2 middle = lerp(stem, tip, 0.45f);
    Polygon leaf{stem};
    // A quadratic curve gets only halfway to its control point, so offsets of width on both sides
    // give a leaf that is width across at its broadest, a little short of the middle. Running out
    // to the tip and back to the stem closes the outline.
    appendQuadratic(leaf, stem, middle + side, tip, 16);
    appendQuadratic(leaf, tip, middle - side, stem, 16);
    canvas.fill(leaf, color);
    canvas.fill(thickLine({stem, lerp(stem, tip, 0.9f)}, width * 0.08f), vein);
}

} // namespace

void paintGrassland(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x2a76d2)}, {0.42f, Color::hex(0x64b1ea)}, {0.64f, Color::hex(0xbfe8f6)}});
    paintSun(canvas, {810, 330}, 84, Color::hex(0xfff1a8), Color::hex(0xfff3c4, 0.5f));
    Random random(11);
    paintCloud(canvas, {250, 300}, 390, Color::hex(0xffffff), Color::hex(0xdbe8f6), random);
    paintCloud(canvas, {880, 610}, 300, Color::hex(0xffffff, 0.95f), Color::hex(0xd6e6f5, 0.95f),
               random);
    paintCloud(canvas, {150, 880}, 230, Color::hex(0xffffff, 0.8f), Color::hex(0xd6e6f5, 0.8f),
               random);

    const auto far = hills(Noise(3), 1190, 80, 380, 3);
    paintLand(canvas, far, Color::hex(0x9fd6b0), Color::hex(0x86c79a), 1080, 0);
    const auto middle = hills(Noise(4), 1330, 100, 420, 3);
    paintLand(canvas, middle, Color::hex(0x86cc62), Color::hex(0x5aa84a), 1220);
    for (const float x : {120.0f, 200.0f, 640.0f, 960.0f}) {
        const float size = x == 200 ? 110.0f : 140.0f;
        // middle(x) gives the height of the hill just painted under this tree, and 14 more sets
        // the tree slightly into the slope. The nearer hill is painted later and may cover its
        // foot.
        paintRoundTree(canvas, {x, middle(x) + 14}, size, Color::hex(0x3f8f3f),
                       Color::hex(0x5fae4c), TRUNK);
    }
    const auto near = hills(Noise(5), 1530, 120, 520, 3);
    paintLand(canvas, near, Color::hex(0x72c453), Color::hex(0x489a3d), 1400, 12);
    paintRoundTree(canvas, {840, near(840) + 24}, 330, Color::hex(0x358536), Color::hex(0x56a743),
                   TRUNK);
    const auto front = hills(Noise(6), 1750, 70, 480, 2);
    paintLand(canvas, front, Color::hex(0x62b948), Color::hex(0x327d31), 1670, 14);
    // Tufts and flowers come before the path, which then paints over those that stand in its way.
    paintGrassTufts(canvas, random, 40, 1720, 1900, Color::hex(0x3f9a3a));
    paintFlowers(canvas, random, 55, 1730, 1900);
    // A dirt path winds from our feet over the hills.
    Polygon path;
    constexpr int PATH_STEPS = 60;
    const auto pathX = [](float t) { return 540 + 180 * std::sin(t * 5.5f + 0.8f) * (1.2f - t); };
    // t runs from 0 at our feet, 20 pixels below the picture, to 1 far off, 10 pixels under the
    // near hill's line at x 640.
    const auto pathY = [&](float t) {
        return SCENE_HEIGHT + 20 - t * (SCENE_HEIGHT + 20 - near(640) - 10);
    };
    // The square makes the width shrink fast at first, as perspective does: 272 at t 0, 77 at 0.5
    // and 12 at 1.
    const auto pathWidth = [](float t) { return 12 + 260 * (1 - t) * (1 - t); };
    for (int i = 0; i <= PATH_STEPS; ++i) {
        const float t = static_cast<float>(i) / PATH_STEPS;
        path.push_back({pathX(t) - pathWidth(t) / 2, pathY(t)});
    }
    for (int i = PATH_STEPS; i >= 0; --i) {
        const float t = static_cast<float>(i) / PATH_STEPS;
        path.push_back({pathX(t) + pathWidth(t) / 2, pathY(t)});
    }
    canvas.fill(path, verticalGradient(1400, SCENE_HEIGHT,
                                       {{0, Color::hex(0xe8d29a)}, {1, Color::hex(0xd2b273)}}));
}

// Depth comes from three rows of pines, each lower and darker than the one behind, with mist laid
// over the first two before the next row goes on.
void paintForest(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x3f7f95)}, {0.4f, Color::hex(0x7fb8b0)}, {0.62f, Color::hex(0xd8ecc8)}});
    paintSun(canvas, {300, 520}, 70, Color::hex(0xfff4c8), Color::hex(0xfff1c0, 0.45f));
    paintRays(canvas, {300, 520}, 18, 1500, Color::hex(0xfff6d0, 0.12f), 0.2f);
    Random random(21);
    paintPineRow(canvas, random, hills(Noise(31), 1080, 50, 300, 2), 38, 90, 150,
                 Color::hex(0x8dbfa9), Color::hex(0x9ccab2));
    paintMist(canvas, 1080, 70, Color::hex(0xe2f0da, 0.6f));
    paintPineRow(canvas, random, hills(Noise(32), 1230, 60, 340, 2), 55, 150, 240,
                 Color::hex(0x5f9f86), Color::hex(0x70ad90));
    paintMist(canvas, 1250, 80, Color::hex(0xd8ecd0, 0.5f));
    const auto floorLine = hills(Noise(33), 1420, 50, 400, 2);
    paintPineRow(canvas, random, floorLine, 80, 230, 360, Color::hex(0x2f6f57),
                 Color::hex(0x3e8266));
    // The floor starts 6 pixels above the line given to the last row of pines, so it covers the
    // feet of those trees.
    paintLand(
        canvas, [&](float x) { return floorLine(x) - 6; }, Color::hex(0x3c7a4c),
        Color::hex(0x1f4c35), 1360, 0);
    // Tall pines at both edges frame a clearing in the middle.
    for (const float x : {-20.0f, 110.0f, 960.0f, 1090.0f}) {
        // The outer pair, at -20 and 1090, is taller than the inner pair at 110 and 960, so the
        // heights fall toward the clearing.
        const float height = x < 0 || x > 1000 ? 1150.0f : 900.0f;
        paintPine(canvas, {x, 1780}, height, Color::hex(0x1b4a38), Color::hex(0x25604a));
    }
    const auto ground = hills(Noise(35), 1760, 40, 400, 2);
    paintLand(canvas, ground, Color::hex(0x2f6a40), Color::hex(0x173826), 1700, 10);
    // Ferns and mushrooms on the forest floor.
    for (int i = 0; i < 14; ++i) {
        const float x = random.range(0, SCENE_WIDTH);
        const float y = random.range(1790, 1900);
        for (int leaf = -2; leaf <= 2; ++leaf) {
            // Leaves fan out up to 0.9 radians to each side of straight up, which is -1.5708
            // because y grows downward. The middle leaf rises 70; the outer ones reach about 70
            // sideways and 44 up.
            const float angle = -1.5708f + static_cast<float>(leaf) * 0.45f;
            paintLeaf(canvas, {x, y}, {x + std::cos(angle) * 90, y + std::sin(angle) * 70}, 12,
                      Color::hex(0x3f8a4f), Color::hex(0x2c6b3b));
        }
    }
    for (const float x : {300.0f, 340.0f, 760.0f}) {
        const float y = ground(x) + 70;
        // y is the foot of the stem. The stem goes first so that the cap hides its top 18 pixels;
        // the rectangle then gives the cap a straight brim 2 pixels wider on each side.
        canvas.fill(roundedRectangle(x - 8, y - 34, x + 8, y, 6), Color::hex(0xf4ead8));
        canvas.fill(ellipse({x, y - 36}, 30, 20), Color::hex(0xd9413a));
        canvas.fill(rectangle(x - 32, y - 36, x + 32, y - 26), Color::hex(0xd9413a));
        canvas.fill(circle({x - 12, y - 42}, 5), Color::hex(0xffffff));
        canvas.fill(circle({x + 10, y - 46}, 4), Color::hex(0xffffff));
    }
}

void paintRainforest(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x2f8a78)}, {0.35f, Color::hex(0x7cc7a0)}, {0.55f, Color::hex(0xe0f4c8)}});
    paintGlow(canvas, {620, 760}, 650, Color::hex(0xfaffdc, 0.55f));
    Random random(41);
    // A cliff with a waterfall behind the trees.
    const auto cliff = hills(Noise(42), 1040, 170, 260, 3, 0.5f);
    paintRock(canvas, cliff, Color::hex(0x8dbba4), Color::hex(0x79ab96), 860, 0.5f,
              Color::hex(0xe0f4c8));
    // The top corners follow the cliff, 10 pixels below its line, and the water widens from 80 to
    // 140 pixels. The first canopy, solid from 1230 down, later hides the foot at 1280.
    canvas.fill(
        Polygon{{590, cliff(600) + 10}, {670, cliff(660) + 10}, {700, 1280}, {560, 1280}},
        verticalGradient(900, 1280, {{0, Color::hex(0xf4feff)}, {1, Color::hex(0xc8f0ea)}}));
    for (int i = 0; i < 5; ++i) {
        const float x = 600 + static_cast<float>(i) * 16;
        canvas.fill(thickLine({{x, cliff(x) + 20}, {x + (x - 630) * 0.4f, 1270}}, 3),
                    Color::hex(0xffffff, 0.6f));
    }
    paintMist(canvas, 1200, 90, Color::hex(0xf4fff4, 0.85f));
    paintCanopy(canvas, random, 1230, 70, Color::hex(0x6fb88c), Color::hex(0x82c79a));
    paintMist(canvas, 1290, 70, Color::hex(0xe8f8e0, 0.7f));
    // Tall trunks rising out of the lower canopy.
    for (const float x : {140.0f, 380.0f, 820.0f, 990.0f}) {
        // The trunk starts at 1500, under the canopy painted after this loop, which is solid from
        // 1380 down, so its foot does not show.
        canvas.fill(thickLine({{x, 1500}, {x + 6, 1120}}, 16), Color::hex(0x5f8a6a));
        const Vec2 top{x + 6, 1110};
        canvas.fill(
            Shape{circle(top, 62), circle(top + Vec2{-60, 22}, 46), circle(top + Vec2{58, 20}, 50)},
            Color::hex(0x5aa77a));
        canvas.fill(Shape{circle(top + Vec2{-16, -18}, 36), circle(top + Vec2{-66, 12}, 26)},
                    Color::hex(0x6fb88c));
    }
    paintCanopy(canvas, random, 1380, 95, Color::hex(0x3f9466), Color::hex(0x52a676));
    paintMist(canvas, 1430, 60, Color::hex(0xdaf2d8, 0.45f));
    paintCanopy(canvas, random, 1560, 120, Color::hex(0x2a7650), Color::hex(0x378a5e));
    // Vines hanging from the canopy above, leaves along them.
    for (const float x : {60.0f, 150.0f, 900.0f, 1010.0f}) {
        const float length = random.range(600, 1000);
        std::vector<Vec2> vine;
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20;
            // x also serves as the phase of the sine, so the vines do not sway in step. They begin
            // 20 pixels above the picture, which keeps their cut ends out of sight.
            vine.push_back({x + 30 * std::sin(t * 5 + x), -20 + length * t});
        }
        canvas.fill(thickLine(vine, 7), Color::hex(0x2c5e3a));
        for (std::size_t i = 2; i < vine.size(); i += 2) {
            const float side = i % 4 == 0 ? 1.0f : -1.0f;
            paintLeaf(canvas, vine[i], vine[i] + Vec2{side * 50, 25}, 14, Color::hex(0x3f9a5a),
                      Color::hex(0x2c6b3b));
        }
    }
    // The canopy edge at the top of the picture.
    Shape canopy;
    // Ellipses 240 wide every 110 pixels overlap into one ragged edge. Painted after the vines, it
    // covers their upper ends.
    for (float x = -60; x < 1140; x += 110) {
        canopy.push_back(ellipse({x, random.range(-10, 40)}, 120, 90));
    }
    canvas.fill(canopy, Color::hex(0x1f5a3a));
    // Big leaves and bright blossoms in the front.
    const Color leaf = Color::hex(0x2f8a4a);
    const Color vein = Color::hex(0x1f6a36);
    paintLeaf(canvas, {-40, 1920}, {360, 1560}, 110, leaf, vein);
    paintLeaf(canvas, {-60, 1780}, {280, 1420}, 80, shade(leaf, 0.1f), vein);
    paintLeaf(canvas, {1120, 1920}, {700, 1600}, 120, leaf, vein);
    paintLeaf(canvas, {1140, 1760}, {860, 1440}, 80, shade(leaf, 0.1f), vein);
    paintLeaf(canvas, {540, 1960}, {480, 1700}, 60, shade(leaf, -0.1f), vein);
    paintLeaf(canvas, {560, 1960}, {680, 1720}, 60, shade(leaf, -0.05f), vein);
    paintBlossom(canvas, {250, 1640}, 46, Color::hex(0xff5a7a));
    paintBlossom(canvas, {330, 1720}, 34, Color::hex(0xff8a3d));
    paintBlossom(canvas, {830, 1660}, 42, Color::hex(0xff5a7a));
    paintBlossom(canvas, {930, 1560}, 30, Color::hex(0xffc23d));
}

void paintValley(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x5fb2e6)}, {0.38f, Color::hex(0xa6d8f0)}, {0.56f, Color::hex(0xfff0c8)}});
    paintSun(canvas, {540, 860}, 80, Color::hex(0xfff8dc), Color::hex(0xffe9b0, 0.6f));
    Random random(51);
    paintCloud(canvas, {220, 380}, 320, Color::hex(0xffffff), Color::hex(0xf1e6d8), random);
    paintCloud(canvas, {860, 520}, 280, Color::hex(0xffffff, 0.9f), Color::hex(0xf1e6d8, 0.9f),
               random);
    // Far mountains, then the two slopes of the valley meeting in a V.
    paintRock(canvas, hills(Noise(52), 1040, 130, 260, 3, 0.7f), Color::hex(0xb3b8dc),
              Color::hex(0x9ea4cc), 900, 0.3f, Color::hex(0xfff0c8));
    // The two slopes mirror each other about x 540. They sink 0.55 per pixel from about 1000 at
    // the sides to about 1300 in the middle, with a small sine wave to roughen them.
    const auto leftSlope = [](float x) { return 1000 + x * 0.55f + 20 * std::sin(x / 70); };
    const auto rightSlope = [](float x) {
        return 1000 + (1080 - x) * 0.55f + 20 * std::sin(x / 60);
    };
    // Returning 2000 for the other half drops the line far down there, so each of the two calls
    // shows only its own slope.
    paintLand(
        canvas, [&](float x) { return x < 540 ? leftSlope(x) : 2000; }, Color::hex(0x7fbf5a),
        Color::hex(0x4f9a3f), 1000);
    paintLand(
        canvas, [&](float x) { return x > 540 ? rightSlope(x) : 2000; }, Color::hex(0x6fb352),
        Color::hex(0x3f8a38), 1000);
    // The floor starts at 1290, just above where the slopes meet, and so covers the point of the
    // V.
    canvas.fill(rectangle(-10, 1290, 1090, SCENE_HEIGHT), Color::hex(0x8fcf62));
    // Patchwork fields on the valley floor, narrowing with distance.
    const Color fields[] = {Color::hex(0xe8d36a), Color::hex(0x9fcf5f), Color::hex(0xd9b95a),
                            Color::hex(0x7fbf58), Color::hex(0xf0df8a), Color::hex(0x8cc460)};
    float top = 1290;
    for (int row = 0; row < 8; ++row) {
        // Rows grow toward the viewer from 30 to 184 pixels high; the eight together span 1290 to
        // 2146.
        const float height = 30 + static_cast<float>(row) * 22;
        const float bottom = top + height;
        const float columns = 3 + static_cast<float>(row % 2);
        for (int column = 0; column < static_cast<int>(columns); ++column) {
            const float left = static_cast<float>(column) / columns * 1200 - 60;
            const float right = static_cast<float>(column + 1) / columns * 1200 - 60;
            // Shifts the lower corners sideways by column, so borders spread toward the viewer: in
            // a row of 3 the shifts are -30, -10 and 10.
            const float skew = (static_cast<float>(column) - columns / 2) * 20;
            // Row 0 takes colours 0, 1, 2 and row 1 takes 2, 3, 4, 5. With at most 4 columns and 6
            // colours, fields side by side always differ.
            canvas.fill(
                Polygon{{left, top}, {right, top}, {right + skew, bottom}, {left + skew, bottom}},
                fields[(row * 2 + column) % 6]);
        }
        // Hedges between the rows of fields.
        canvas.fill(rectangle(-10, bottom - 3, 1090, bottom + 3 + static_cast<float>(row)),
                    Color::hex(0x4f8f3a));
        top = bottom;
    }
    // A farm house with a red roof by the trees.
    const Vec2 house{640, 1330};
    // Every part is placed from house, the middle of the wall's foot, so moving that point moves
    // the whole building. The roof reaches 2 pixels into the wall to leave no seam.
    canvas.fill(rectangle(house.x - 50, house.y - 60, house.x + 50, house.y), Color::hex(0xfff4e0));
    canvas.fill(Polygon{{house.x - 62, house.y - 58},
                        {house.x, house.y - 110},
                        {house.x + 62, house.y - 58}},
                Color::hex(0xd9533f));
    canvas.fill(rectangle(house.x - 12, house.y - 34, house.x + 12, house.y), Color::hex(0x8a5a3a));
    canvas.fill(rectangle(house.x + 22, house.y - 46, house.x + 40, house.y - 28),
                Color::hex(0x7fc6e8));
    for (const float x : {420.0f, 470.0f, 730.0f, 790.0f}) {
        paintRoundTree(canvas, {x, 1300}, 110, Color::hex(0x3f8f3f), Color::hex(0x5fae4c), TRUNK);
    }
    paintLand(canvas, hills(Noise(53), 1800, 50, 400, 2), Color::hex(0x6db84e),
              Color::hex(0x3f8a38), 1740, 12);
    paintFlowers(canvas, random, 30, 1800, 1900);
}

} // namespace numbleap::artgen
