/*
 * Paints four full backdrops from back to front: sky, sun or moon, distant land, nearer land, then
 * details. Later fills lie over earlier ones, so the order of the calls is the depth of the
 * picture. Ground layers are functions from x to y, with y growing downward, and calling such a
 * function again is how trees, the cabin and the snowman find the ground. Each scene feeds its
 * random placements from one generator, so adding or removing a draw moves whatever is placed
 * after it.
 */
#include "Scenery.h"
#include "Scenes.h"

#include <cmath>

namespace numbleap::artgen {
namespace {

// `base` is the foot of the stem; all sizes are fractions of the height, so the plant scales as a
// whole.
void paintSaguaro(Canvas& canvas, Vec2 base, float height, Color color) {
    const float width = height * 0.13f;
    canvas.fill(thickLine({base, {base.x, base.y - height}}, width), color);
    // `side` is -1 for left and 1 for right; the other three are fractions of the height. An arm
    // leaves the stem at `at`, runs out level by `reach`, then climbs by `rise`: the left one
    // starts at 0.45 and ends at 0.73 of the height.
    const auto arm = [&](float side, float at, float reach, float rise) {
        const Vec2 start{base.x, base.y - height * at};
        const Vec2 elbow{base.x + side * height * reach, start.y};
        canvas.fill(thickLine({start, elbow, {elbow.x, elbow.y - height * rise}}, width * 0.75f),
                    color);
    };
    arm(-1, 0.45f, 0.22f, 0.28f);
    arm(1, 0.6f, 0.2f, 0.22f);
    // A lighter stripe down the middle gives the stem its roundness.
    canvas.fill(thickLine({{base.x - width * 0.15f, base.y},
                           {base.x - width * 0.15f, base.y - height * 0.96f}},
                          width * 0.18f),
                shade(color, 0.15f));
}

// A pine under snow: the tree, then white caps on the lit side of each tier.
void paintSnowyPine(Canvas& canvas, Vec2 base, float height) {
    paintPine(canvas, base, height, Color::hex(0x1f4f5a), Color::hex(0x2b6470));
    // The caps repeat the tier arithmetic of paintPine and must change with it: four tiers, a
    // crown of 0.9 of the height, and 0.21 as half of its 0.42 width. For height 200 the first cap
    // sits 45 below the tip with w about 21.5, just where the first tier ends.
    for (int tier = 0; tier < 4; ++tier) {
        const float t = static_cast<float>(tier + 1) / 4;
        const float y = base.y - height + (height * 0.9f) * t;
        const float w = height * 0.21f * (0.35f + 0.65f * t);
        canvas.fill(Polygon{{base.x - w, y},
                            {base.x - w * 0.55f, y - height * 0.06f},
                            {base.x + w * 0.5f, y - height * 0.04f},
                            {base.x + w * 0.9f, y - 2}},
                    Color::hex(0xf4f9ff));
    }
    // The tip cap starts 2 above the tree so that no green shows over the snow.
    canvas.fill(Polygon{{base.x, base.y - height - 2},
                        {base.x - height * 0.05f, base.y - height * 0.85f},
                        {base.x + height * 0.05f, base.y - height * 0.85f}},
                Color::hex(0xffffff));
}

// `x` is the middle of the tower and `base` the y of its foot. Roof, flag and windows scale with
// the width, so the whole thing stands taller than `height`: with width 90 and height 300 the pole
// ends 457.5 above the foot.
void paintTower(Canvas& canvas, float x, float base, float width, float height, Color wall,
                Color roof, Color window) {
    canvas.fill(rectangle(x - width / 2, base - height, x + width / 2, base), wall);
    // The eaves reach 0.62 of the width from the middle while the wall stops at 0.5, which leaves
    // an overhang on both sides.
    canvas.fill(Polygon{{x - width * 0.62f, base - height},
                        {x, base - height - width * 1.3f},
                        {x + width * 0.62f, base - height}},
                roof);
    canvas.fill(
        thickLine({{x, base - height - width * 1.3f}, {x, base - height - width * 1.75f}}, 4),
        Color::hex(0x3a2a3a));
    canvas.fill(Polygon{{x, base - height - width * 1.75f},
                        {x + width * 0.5f, base - height - width * 1.62f},
                        {x, base - height - width * 1.48f}},
                Color::hex(0xffc93f));
    // The number of windows follows from the height. Width 90 and height 300 on base 1290 give
    // rows at 1035, 1116 and 1197, as 1278 is past the limit of 1236; the short tower on the
    // castle keep gets one.
    for (float y = base - height + width * 0.5f; y < base - width * 0.6f; y += width * 0.9f) {
        canvas.fill(roundedRectangle(x - width * 0.1f, y, x + width * 0.1f, y + width * 0.35f,
                                     width * 0.1f),
                    window);
    }
}

} // namespace

// Three ranges, each nearer one lower on the canvas, with mist laid between them so that the foot
// of a range fades before the next one starts.
void paintMountain(Canvas& canvas) {
    paintSky(canvas, {{0, Color::hex(0x2b4f9a)},
                      {0.3f, Color::hex(0x5f7fc4)},
                      {0.5f, Color::hex(0xc8a6d6)},
                      {0.62f, Color::hex(0xffd0b8)}});
    paintSun(canvas, {820, 560}, 60, Color::hex(0xfff0dc), Color::hex(0xffe0c8, 0.4f));
    // Stars, pine row and birds share this generator in that order, so a different star count also
    // changes the trees and the birds.
    Random random(101);
    paintStars(canvas, random, 40, 0, 500, Color::hex(0xffffff, 0.7f));
    // Hills stay within baseY plus or minus amplitude, here 740 to 1260. The 760 given to
    // paintRock is where its haze begins, close to the highest possible peak.
    const auto far = hills(Noise(102), 1000, 260, 300, 4, 0.9f);
    paintRock(canvas, far, Color::hex(0xa59ad0), Color::hex(0x8c84bf), 760, 0.5f,
              Color::hex(0xf6cdbd));
    // The snow needs the same height function as the rock under it, or its edge and shading would
    // not match. The sine moves the snow line between 830 and 890 so that it does not end in a
    // ruler-straight edge.
    paintSnow(
        canvas, far, [](float x) { return 860 + 30 * std::sin(x / 50); }, Color::hex(0xf4f0ff),
        Color::hex(0xcfc6ec));
    paintMist(canvas, 1120, 80, Color::hex(0xffd8c8, 0.45f));
    const auto main = hills(Noise(103), 1230, 300, 360, 4, 1);
    paintRock(canvas, main, Color::hex(0x6f74b0), Color::hex(0x535a98), 900, 0.35f,
              Color::hex(0xe8b8c0));
    paintSnow(
        canvas, main, [](float x) { return 1030 + 40 * std::sin(x / 37); }, Color::hex(0xffffff),
        Color::hex(0xc2c4ec));
    paintMist(canvas, 1350, 90, Color::hex(0xe8c0cc, 0.4f));
    const auto near = hills(Noise(104), 1480, 180, 300, 3, 0.8f);
    paintRock(canvas, near, Color::hex(0x4a5a8f), Color::hex(0x37467a), 1280);
    // The row is painted before the foreground land, which then hides the trunks wherever it rises
    // above their feet.
    paintPineRow(canvas, random, hills(Noise(105), 1660, 60, 300, 2), 60, 120, 220,
                 Color::hex(0x1f3f5a), Color::hex(0x2b5270));
    paintLand(canvas, hills(Noise(106), 1720, 50, 300, 2), Color::hex(0x2f4f6a),
              Color::hex(0x1a2e45), 1660, 8);
    for (int i = 0; i < 3; ++i) {
        paintBird(canvas, {random.range(200, 900), random.range(640, 820)}, random.range(26, 40),
                  Color::hex(0x2b2f5a, 0.8f));
    }
}

// Buttes, then four dunes from far to near, with the cacti painted between the dunes so that a
// nearer dune can overlap them.
void paintDesert(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0xd9643f)}, {0.35f, Color::hex(0xf2935a)}, {0.58f, Color::hex(0xffd39a)}});
    paintSun(canvas, {560, 760}, 150, Color::hex(0xfff2c8), Color::hex(0xffe0a0, 0.5f));
    Random random(111);
    // Buttes on the horizon: flat tops, steep walls, and a gentle skirt of fallen rock at the foot.
    const auto mesa = [](float x, float centre, float halfTop, float top) {
        // d is the distance outside the flat top, 0 on it. The wall drops 7 for each unit of d
        // until the skirt, 90 down and falling by 0.8, is the higher surface; they meet at d of
        // about 14.5. At d = 60 the wall would be 420 down, but the skirt gives 138.
        const float d = std::max(0.0f, std::fabs(x - centre) - halfTop);
        return std::min(top + d * 7, top + 90 + d * 0.8f);
    };
    const auto buttes = [&](float x) {
        // The smallest y is the highest surface, so the buttes merge into one outline standing on
        // a desert floor that ripples between 1164 and 1176.
        return std::min({mesa(x, 210, 110, 960), mesa(x, 870, 70, 1010), mesa(x, 660, 30, 1100),
                         1170.0f + 6 * std::sin(x / 40)});
    };
    paintRock(canvas, buttes, Color::hex(0xd77f5a), Color::hex(0xb8654a), 950, 0.3f,
              Color::hex(0xffd39a));
    // Bands of layered rock across the buttes.
    for (float y = 985; y < 1160; y += 34) {
        // Taking the larger y keeps a stripe inside the rock. The stripe at 985 shows on the butte
        // whose top is 960; over the top at 1010 both edges become 1010 and the stripe has no
        // thickness, so nothing floats in the sky.
        canvas.fill(band([&](float x) { return std::max(buttes(x), y); },
                         [&](float x) { return std::max(buttes(x), y + 9); }),
                    Color::hex(0xa8553f, 0.16f));
    }
    // Dunes: smooth swells with a sharp crest, lit on one side.
    const auto dune = [](float base, float amplitude, float wavelength, float phase) {
        // Captured by value, because the parameters of `dune` are gone by the time the returned
        // function runs.
        return [=](float x) {
            // A full wave is 2 pi times `wavelength`, about 942 for 150. The square root lifts the
            // upper half into a broad swell with steep flanks, and 0.6 flattens the troughs: base
            // 1320 with amplitude 80 runs from 1240 to 1368.
            const float s = std::sin(x / wavelength + phase);
            return base - amplitude * (s > 0 ? std::sqrt(s) : s * 0.6f);
        };
    };
    paintLand(canvas, dune(1180, 50, 150, 0.3f), Color::hex(0xf6c887), Color::hex(0xe8ac6a), 1120);
    // The final 1240 is base minus amplitude, the y of the crest, so the gradient starts right
    // there. The two dunes after this keep the same relation; change the numbers together.
    paintLand(canvas, dune(1320, 80, 190, 2.0f), Color::hex(0xf3b874), Color::hex(0xdc9858), 1240);
    // The cacti stand at fixed coordinates and do not follow the dunes, so move them by hand when
    // a dune changes.
    paintSaguaro(canvas, {860, 1300}, 220, Color::hex(0x4f8a4a));
    paintLand(canvas, dune(1500, 110, 240, 4.1f), Color::hex(0xf0ab66), Color::hex(0xd08a4c), 1390);
    paintSaguaro(canvas, {170, 1560}, 420, Color::hex(0x3f7a3f));
    paintLand(canvas, dune(1740, 90, 300, 1.0f), Color::hex(0xeda05a), Color::hex(0xc47a3f), 1650);
    // Ripples in the sand near us.
    for (int i = 0; i < 26; ++i) {
        const float y = random.range(1760, 1900);
        const float x = random.range(-50, 1050);
        // Eleven points over a width of 140 form a shallow arc that sags by up to 8 in the middle
        // and returns to about y at the end. Starting as far left as -50 lets ripples run in from
        // outside the picture.
        std::vector<Vec2> ripple;
        for (int k = 0; k <= 10; ++k) {
            const float t = static_cast<float>(k) / 10;
            ripple.push_back({x + 140 * t, y + 8 * std::sin(t * 3.14f)});
        }
        canvas.fill(thickLine(ripple, 4), Color::hex(0xd08540, 0.6f));
    }
    for (int i = 0; i < 3; ++i) {
        paintBird(canvas, {random.range(300, 800), random.range(420, 620)}, random.range(30, 44),
                  Color::hex(0x7a3a2a, 0.75f));
    }
}

// A night scene whose objects hang on two ground functions: `middle` carries the cabin and the
// small trees, `near` the large trees and the snowman.
void paintWinter(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x1a2f6a)}, {0.35f, Color::hex(0x3a5aa0)}, {0.6f, Color::hex(0x8fb4e0)}});
    Random random(121);
    paintStars(canvas, random, 110, 0, 800, Color::hex(0xffffff, 0.85f));
    paintMoon(canvas, {780, 340}, 70, Color::hex(0xfdf6e0), Color::hex(0xdfe8ff, 0.35f));
    const auto far = hills(Noise(122), 1150, 180, 300, 3, 0.7f);
    paintRock(canvas, far, Color::hex(0xc8d8f4), Color::hex(0xa8bde6), 950, 0.2f,
              Color::hex(0xd8e6fa));
    paintPineRow(canvas, random, hills(Noise(123), 1260, 40, 300, 2), 45, 80, 130,
                 Color::hex(0x5a7aa8), Color::hex(0x6a8ab8));
    const auto middle = hills(Noise(124), 1330, 70, 380, 3);
    paintLand(canvas, middle, Color::hex(0xeaf2ff), Color::hex(0xc4d6f2), 1250, 10);
    // Feet go 20 below the surface so that no gap shows on a slope. The outer trees, at 140 and
    // 980, get height 330 and the inner two 250, which frames the cabin.
    for (const float x : {140.0f, 230.0f, 900.0f, 980.0f}) {
        paintSnowyPine(canvas, {x, middle(x) + 20}, x < 200 || x > 950 ? 330.0f : 250.0f);
    }
    // A log cabin with a warm window and smoke.
    const Vec2 cabin{600, middle(600) + 30};
    canvas.fill(rectangle(cabin.x - 90, cabin.y - 100, cabin.x + 90, cabin.y),
                Color::hex(0x7a4a35));
    for (float y = cabin.y - 90; y < cabin.y; y += 20) {
        canvas.fill(rectangle(cabin.x - 90, y, cabin.x + 90, y + 3), Color::hex(0x5a3525));
    }
    // The glow goes over the logs but under the pane, so light spills onto the wall while the
    // window keeps a crisp edge.
    paintGlow(canvas, {cabin.x + 40, cabin.y - 55}, 110, Color::hex(0xffc860, 0.55f));
    canvas.fill(rectangle(cabin.x + 22, cabin.y - 75, cabin.x + 58, cabin.y - 38),
                Color::hex(0xffd27a));
    canvas.fill(rectangle(cabin.x - 50, cabin.y - 70, cabin.x - 14, cabin.y), Color::hex(0x4a2a1f));
    // The chimney comes before the roof, whose snow then hides its lower end. At its left side the
    // roof line is about 147 above the ground, so roughly 23 of the chimney stick out.
    canvas.fill(rectangle(cabin.x + 40, cabin.y - 170, cabin.x + 64, cabin.y - 110),
                Color::hex(0x6a5a5a));
    canvas.fill(Polygon{{cabin.x - 115, cabin.y - 95},
                        {cabin.x, cabin.y - 175},
                        {cabin.x + 115, cabin.y - 95},
                        {cabin.x + 115, cabin.y - 82},
                        {cabin.x - 115, cabin.y - 82}},
                Color::hex(0xf4f8ff));
    // Puffs start over the middle of the chimney, then drift right, grow and fade from alpha 0.45
    // to 0.17. Beyond seven puffs the alpha would fall below zero.
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        canvas.fill(circle({cabin.x + 52 + t * 14, cabin.y - 190 - t * 38}, 14 + t * 5),
                    Color::hex(0xe8eef8, 0.45f - t * 0.07f));
    }
    const auto near = hills(Noise(125), 1600, 90, 420, 2);
    paintLand(canvas, near, Color::hex(0xf4f8ff), Color::hex(0xcad9f0), 1500, 12);
    paintSnowyPine(canvas, {60, near(60) + 40}, 560);
    paintSnowyPine(canvas, {1030, near(1030) + 40}, 480);
    // A snowman greets the player.
    const Vec2 snowman{760, near(760) + 120};
    canvas.fill(circle({snowman.x, snowman.y - 60}, 70), Color::hex(0xffffff));
    canvas.fill(circle({snowman.x, snowman.y - 175}, 50), Color::hex(0xffffff));
    // The shading circle is shifted right over the body, which leaves a bright edge on the left.
    canvas.fill(circle({snowman.x + 14, snowman.y - 60}, 58), Color::hex(0xe4ecf8, 0.6f));
    // The scarf spans 124 to 140 above the anchor and covers the place where head and body
    // overlap.
    canvas.fill(rectangle(snowman.x - 52, snowman.y - 140, snowman.x + 52, snowman.y - 124),
                Color::hex(0xe0483a));
    canvas.fill(rectangle(snowman.x + 20, snowman.y - 136, snowman.x + 40, snowman.y - 80),
                Color::hex(0xe0483a));
    canvas.fill(circle({snowman.x - 16, snowman.y - 185}, 6), Color::hex(0x2a2a3a));
    canvas.fill(circle({snowman.x + 16, snowman.y - 185}, 6), Color::hex(0x2a2a3a));
    canvas.fill(Polygon{{snowman.x, snowman.y - 172},
                        {snowman.x + 50, snowman.y - 165},
                        {snowman.x, snowman.y - 160}},
                Color::hex(0xff8a2a));
    canvas.fill(rectangle(snowman.x - 40, snowman.y - 228, snowman.x + 40, snowman.y - 218),
                Color::hex(0x2a2a3a));
    // The hat reaches down into its brim so that no line of sky shows between them.
    canvas.fill(rectangle(snowman.x - 26, snowman.y - 285, snowman.x + 26, snowman.y - 222),
                Color::hex(0x2a2a3a));
    // Falling snow over everything.
    for (int i = 0; i < 260; ++i) {
        const float size = random.range(2, 7);
        canvas.fill(circle({random.range(0, SCENE_WIDTH), random.range(0, SCENE_HEIGHT)}, size),
                    Color::hex(0xffffff, random.range(0.4f, 0.9f)));
    }
}

// The castle is built upward from `base`, then mist, a nearer hill and the road are laid in front
// of it.
void paintCastle(Canvas& canvas) {
    paintSky(canvas, {{0, Color::hex(0x2a2160)},
                      {0.35f, Color::hex(0x5a3f8f)},
                      {0.55f, Color::hex(0xc86a9a)},
                      {0.66f, Color::hex(0xffa98a)}});
    Random random(131);
    paintStars(canvas, random, 120, 0, 900, Color::hex(0xffffff, 0.85f));
    paintMoon(canvas, {230, 330}, 62, Color::hex(0xfff4e0), Color::hex(0xffe8f0, 0.3f));
    paintLand(canvas, hills(Noise(132), 1300, 80, 360, 3), Color::hex(0x8a5a9a),
              Color::hex(0x6a4a8a), 1200, 0);
    // The castle on its hill: curtain wall with battlements, keep and towers.
    const auto hill = [](float x) { return 1260 + 0.0009f * (x - 560) * (x - 560); };
    paintLand(canvas, hill, Color::hex(0x5a3f7a), Color::hex(0x3a2a5a), 1250, 0);
    const Color wall = Color::hex(0x3f2f5f);
    const Color roof = Color::hex(0x2a1f45);
    const Color window = Color::hex(0xffd27a);
    const float base = 1290;
    canvas.fill(rectangle(330, base - 180, 790, base), wall);
    // Battlements are blocks of 22 every 40, leaving gaps of 18. They reach 2 into the wall to
    // avoid a seam, and the last one ends at 792, under the right tower.
    for (float x = 330; x < 790; x += 40) {
        canvas.fill(rectangle(x, base - 205, x + 22, base - 178), wall);
    }
    canvas.fill(rectangle(470, base - 360, 650, base - 170), wall);
    for (float x = 470; x < 650; x += 36) {
        canvas.fill(rectangle(x, base - 385, x + 20, base - 358), wall);
    }
    paintGlow(canvas, {560, base - 260}, 200, Color::hex(0xffc860, 0.25f));
    canvas.fill(roundedRectangle(530, base - 300, 590, base - 220, 30), window);
    canvas.fill(roundedRectangle(515, base - 100, 605, base, 45), Color::hex(0x1f1535));
    // The corner towers are centred on the ends of the wall and painted after it, so they cover
    // its edges. The third stands on top of the keep, 360 above the base.
    paintTower(canvas, 330, base, 90, 300, wall, roof, window);
    paintTower(canvas, 790, base, 90, 300, wall, roof, window);
    paintTower(canvas, 560, base - 360, 70, 130, wall, roof, window);
    for (const float x : {400.0f, 720.0f}) {
        canvas.fill(roundedRectangle(x - 12, base - 130, x + 12, base - 90, 12), window);
    }
    paintMist(canvas, 1400, 110, Color::hex(0xffb8c8, 0.3f));
    const auto near = hills(Noise(133), 1600, 80, 400, 2);
    paintLand(canvas, near, Color::hex(0x3f2f65), Color::hex(0x21183f), 1500, 8);
    // A winding road up to the gate.
    Polygon road;
    // The outline runs down the left edge and back up the right one, so it forms a ring without
    // crossing itself; both loops must use the same centre line. The swing is multiplied by t, so
    // the road leaves the gate straight at 560 and bends more toward the viewer. The half width
    // grows from 10 to 120: at t = 0.5 the centre is near 638 and the edges near 573 and 703.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        road.push_back(
            {560 + 260 * std::sin(t * 5) * t - (10 + 110 * t), base + (1920 - base) * t});
    }
    for (int i = 40; i >= 0; --i) {
        const float t = static_cast<float>(i) / 40;
        road.push_back(
            {560 + 260 * std::sin(t * 5) * t + (10 + 110 * t), base + (1920 - base) * t});
    }
    canvas.fill(
        road, verticalGradient(base, 1920, {{0, Color::hex(0x9a6a8a)}, {1, Color::hex(0x5a3f6a)}}));
    // Rooted 200 below the crest, these two pines read as standing close to the viewer and frame
    // the castle.
    for (const float x : {90.0f, 990.0f}) {
        paintPine(canvas, {x, near(x) + 200}, 520, Color::hex(0x1a1235), Color::hex(0x241a45));
    }
    for (int i = 0; i < 18; ++i) {
        paintGlow(canvas, {random.range(0, SCENE_WIDTH), random.range(1450, 1880)}, 14,
                  Color::hex(0xfff0a0, 0.8f));
    }
}

} // namespace numbleap::artgen
