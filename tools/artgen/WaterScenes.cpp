/*
 * Paints the four water backgrounds, each from back to front on one canvas: sky, sun and clouds
 * first, then the water, then whatever stands nearer. Later fills cover earlier ones, so the order
 * of calls decides what stays visible. Heights grow downward, and each scene sets its far water or
 * land by a horizon line. One seeded generator runs through a scene, so adding or moving a random
 * draw changes the details drawn after it. The helpers for waves, glints and the boat keep no
 * state between calls.
 */
#include "Scenery.h"
#include "Scenes.h"

#include <cmath>

namespace numbleap::artgen {
namespace {

// Water below a gently waving line, lighter at its crest.
void paintWaves(Canvas& canvas, float y, float amplitude, float wavelength, float phase, Color top,
                Color bottom) {
    // The second sine runs about 2.24 times as fast as the first (14.1 / 6.2832), not a whole
    // multiple, so neighbouring crests differ in shape. Together they stay within 1.4 amplitudes
    // of `y`.
    const auto line = [=](float x) {
        return y + amplitude * std::sin(x / wavelength * 6.2832f + phase) +
               amplitude * 0.4f * std::sin(x / wavelength * 14.1f + phase * 2);
    };
    paintLand(canvas, line, top, bottom, y - amplitude, amplitude * 0.8f);
}

// Short bright strokes where the light catches the water.
void paintGlints(Canvas& canvas, Random& random, int count, float top, float bottom, Color color,
                 float centreX = 540, float spread = 600) {
    for (int i = 0; i < count; ++i) {
        const float y = random.range(top, bottom);
        // Runs from 0 at the far edge to 1 at the near one and drives the perspective below.
        // `bottom` must differ from `top`, or this divides by zero.
        const float depth = (y - top) / (bottom - top);
        // The strip fans out toward the viewer, from 0.4 to 1.4 times `spread`. With a spread of
        // 160 that is 64 units to each side at the top and 224 at the bottom.
        const float x = centreX + random.range(-spread, spread) * (0.4f + depth);
        // Halfway down, a stroke is 10 + 25 * 0.5 = 22.5 to 35 units long and 4 thick; at the far
        // edge each is 10 long and 2 thick.
        const float length = 10 + 50 * depth * random.range(0.5f, 1.0f);
        canvas.fill(thickLine({{x - length / 2, y}, {x + length / 2, y}}, 2 + 4 * depth), color);
    }
}

// `base` is the middle of the hull's underside, and every measure is a share of `size`, which is
// also the width of the deck. At size 170 the mast ends 161.5 units above the base.
void paintSailboat(Canvas& canvas, Vec2 base, float size) {
    canvas.fill(Polygon{{base.x - size * 0.5f, base.y - size * 0.12f},
                        {base.x + size * 0.5f, base.y - size * 0.12f},
                        {base.x + size * 0.36f, base.y},
                        {base.x - size * 0.36f, base.y}},
                Color::hex(0xc9473f));
    canvas.fill(rectangle(base.x - size * 0.015f, base.y - size * 0.95f, base.x + size * 0.015f,
                          base.y - size * 0.12f),
                Color::hex(0x6b4a2f));
    canvas.fill(Polygon{{base.x + size * 0.03f, base.y - size * 0.92f},
                        {base.x + size * 0.42f, base.y - size * 0.2f},
                        {base.x + size * 0.03f, base.y - size * 0.2f}},
                Color::hex(0xfffaf0));
    canvas.fill(Polygon{{base.x - size * 0.03f, base.y - size * 0.8f},
                        {base.x - size * 0.03f, base.y - size * 0.2f},
                        {base.x - size * 0.32f, base.y - size * 0.2f}},
                Color::hex(0xf1e9dc));
}

} // namespace

void paintLagoon(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x3fa3e0)}, {0.35f, Color::hex(0x86cdf0)}, {0.58f, Color::hex(0xd9f4fb)}});
    paintSun(canvas, {230, 380}, 80, Color::hex(0xfffbe0), Color::hex(0xfff8d8, 0.45f));
    // The clouds and the glints draw from this one generator in turn, so another cloud would also
    // move every glint.
    Random random(61);
    paintCloud(canvas, {780, 330}, 340, Color::hex(0xffffff), Color::hex(0xdcecf7), random);
    paintCloud(canvas, {300, 780}, 260, Color::hex(0xffffff, 0.9f), Color::hex(0xdcecf7, 0.9f),
               random);
    // The reef island on the horizon, then the lagoon itself.
    const float horizon = 1120;
    canvas.fill(
        rectangle(0, horizon, SCENE_WIDTH, SCENE_HEIGHT),
        verticalGradient(
            horizon, SCENE_HEIGHT,
            {{0, Color::hex(0x2fb5c8)}, {0.35f, Color::hex(0x3fd0d0)}, {1, Color::hex(0x12a2b0)}}));
    // The island reaches from 1080 to 1168, across the horizon, so it has to follow the water
    // fill, which would otherwise hide its lower part. The sand ellipse after it is 40 units wider
    // on each side and shows as a beach.
    canvas.fill(ellipse({760, horizon + 4}, 260, 44), Color::hex(0x5a9f5a));
    canvas.fill(ellipse({760, horizon + 18}, 300, 22), Color::hex(0xf3deaa));
    paintPalm(canvas, {700, horizon - 20}, 170, 0.25f, Color::hex(0x8a6a4a), Color::hex(0x3f8f4a));
    paintPalm(canvas, {820, horizon - 18}, 140, -0.3f, Color::hex(0x8a6a4a), Color::hex(0x4a9a55));
    // Shallow turquoise over the sand, and the light playing on it.
    canvas.fill(ellipse({420, 1480}, 700, 180), Color::hex(0x7fe6df, 0.55f));
    canvas.fill(ellipse({420, 1490}, 520, 120), Color::hex(0xa6f2e6, 0.5f));
    paintGlints(canvas, random, 120, horizon + 20, 1700, Color::hex(0xffffff, 0.45f));
    // The sandy shore in front, with a palm leaning over the water.
    const auto shore = [](float x) { return 1730 + 60 * std::sin(x / 260 + 1) - 0.08f * x; };
    // A pale strip of shallows. The sand drawn next follows the same profile 14 units lower and
    // covers the rest, so the strip keeps its height along the whole shore. The profile's slope
    // lifts the right end by about 86 units.
    paintLand(
        canvas, [&](float x) { return shore(x) - 14; }, Color::hex(0xbff4ea, 0.9f),
        Color::hex(0xbff4ea, 0.9f), 1650, 0);
    paintLand(canvas, shore, Color::hex(0xf8e6b8), Color::hex(0xe8c98a), 1650, 8);
    paintPalm(canvas, {120, 1860}, 780, 0.55f, Color::hex(0x8a6a4a), Color::hex(0x2f8a45));
    for (const float x : {760.0f, 900.0f}) {
        // A scallop: a fan of ribs over a small hinge.
        const Vec2 hinge{x, 1868};
        Polygon fan{hinge};
        for (int i = 0; i <= 16; ++i) {
            // Heights grow downward, so angles between pi and 2 pi point up. The fan opens from
            // 3.6 to 5.8 radians, and its middle, 4.7, is almost straight up.
            const float angle = 3.6f + 2.2f * static_cast<float>(i) / 16;
            fan.push_back(hinge + Vec2{std::cos(angle), std::sin(angle)} * 34);
        }
        canvas.fill(fan, Color::hex(0xffb7a0));
        // Starting at 1 and stopping before 6 leaves out the two edges of the fan, which gives
        // five ribs. They end 4 units short of the rim.
        for (int i = 1; i < 6; ++i) {
            const float angle = 3.6f + 2.2f * static_cast<float>(i) / 6;
            canvas.fill(
                thickLine({hinge, hinge + Vec2{std::cos(angle), std::sin(angle)} * 30}, 2.5f),
                Color::hex(0xe8907a));
        }
        // Drawn last to cover the point where the ribs meet.
        canvas.fill(roundedRectangle(x - 9, 1862, x + 9, 1874, 4), Color::hex(0xe8907a));
    }
}

void paintRiver(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x2f7ad0)}, {0.4f, Color::hex(0x72b8ea)}, {0.58f, Color::hex(0xd2eef8)}});
    Random random(71);
    paintCloud(canvas, {280, 420}, 360, Color::hex(0xffffff), Color::hex(0xd8e6f4), random);
    paintCloud(canvas, {840, 260}, 300, Color::hex(0xffffff), Color::hex(0xd8e6f4), random);
    paintCloud(canvas, {760, 760}, 220, Color::hex(0xffffff, 0.85f), Color::hex(0xd8e6f4, 0.85f),
               random);
    const float horizon = 1120;
    paintRock(canvas, hills(Noise(72), horizon - 40, 150, 240, 3, 0.8f), Color::hex(0xa9bfe0),
              Color::hex(0x93abd2), 930, 0.4f, Color::hex(0xd2eef8));
    paintLand(canvas, hills(Noise(73), horizon + 10, 60, 300, 2), Color::hex(0x8fcf86),
              Color::hex(0x6fb86a), horizon - 50, 0);
    // A flat meadow whose top edge, 1150, is also where the river begins. It hides the foot of the
    // hills behind it.
    paintLand(
        canvas, [](float) { return 1120.0f + 30; }, Color::hex(0x7cc260), Color::hex(0x3f9140),
        1150, 0);
    // The river winds toward us, widening with nearness.
    const auto centreAt = [](float t) { return 540 + 220 * std::sin(t * 4.2f + 0.6f) * t; };
    // Here `t` is 0 at the far end of the river and 1 at the near end. The square makes the width
    // grow slowly at first: 18 at the start, 158 halfway, 578 at the end. The bend in `centreAt`
    // is scaled by `t` too, so the river starts exactly at x = 540.
    const auto widthAt = [](float t) { return 18 + 560 * t * t; };
    Polygon river;
    Polygon bankLeft;
    constexpr int STEPS = 120;
    // The left edge is walked from far to near and the right edge back again, so the outline
    // closes without crossing itself. At `t` = 1 it reaches 1940, which is 20 units past the
    // bottom of the scene.
    for (int i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        river.push_back({centreAt(t) - widthAt(t) / 2, 1150 + 790 * t});
    }
    for (int i = STEPS; i >= 0; --i) {
        const float t = static_cast<float>(i) / STEPS;
        river.push_back({centreAt(t) + widthAt(t) / 2, 1150 + 790 * t});
    }
    Polygon banks;
    for (const Vec2 p : river) {
        // Undoes y = 1150 + 790 * t to find how near the point is. It then moves outward by 4 to
        // 34 units, away from the centre line. The river is at least 18 wide, so no point lies
        // close enough to the centre for its side to be in doubt.
        const float t = (p.y - 1150) / 790;
        banks.push_back({p.x + (p.x < centreAt(t) ? -1.0f : 1.0f) * (4 + 30 * t), p.y});
    }
    canvas.fill(banks, Color::hex(0xd8c48a));
    canvas.fill(river, verticalGradient(1150, SCENE_HEIGHT,
                                        {{0, Color::hex(0xbfe6f6)},
                                         {0.3f, Color::hex(0x5fb8e6)},
                                         {1, Color::hex(0x2f86cf)}}));
    for (int i = 0; i < 40; ++i) {
        const float t = random.range(0.05f, 1);
        // At most 0.35 of the width from the centre, so the middle of each stroke lies on the
        // water, whose edge is at 0.5.
        const float x = centreAt(t) + random.range(-0.35f, 0.35f) * widthAt(t);
        const float length = 10 + 70 * t;
        canvas.fill(thickLine({{x - length / 2, 1150 + 790 * t}, {x + length / 2, 1150 + 790 * t}},
                              2 + 4 * t),
                    Color::hex(0xffffff, 0.5f));
    }
    // Trees along both banks, larger toward us.
    for (int i = 0; i < 18; ++i) {
        // Goes from 0.08 to 0.93, far to near, so that nearer trees overlap those behind them.
        // Sides alternate, and each trunk stands at least 60 units from the water's edge.
        const float t = 0.08f + 0.9f * static_cast<float>(i) / 18;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = centreAt(t) + side * (widthAt(t) / 2 + 60 + 200 * t + random.range(0, 80));
        const float y = 1150 + 790 * t;
        const float height = 70 + 420 * t * t;
        // Every third tree is a pine. As the sides change every second tree, the pines alternate
        // too: 0, 6 and 12 on the left, 3, 9 and 15 on the right.
        if (i % 3 == 0) {
            paintPine(canvas, {x, y}, height * 1.3f, Color::hex(0x2f7050), Color::hex(0x3f8a60));
        } else {
            paintRoundTree(canvas, {x, y}, height, Color::hex(0x3f8f3f), Color::hex(0x5fae4c),
                           Color::hex(0x6b4a2f));
        }
    }
}

void paintSummer(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x2f9ae8)}, {0.4f, Color::hex(0x7fcaf5)}, {0.56f, Color::hex(0xe8f8ff)}});
    paintSun(canvas, {780, 340}, 110, Color::hex(0xfff0a0), Color::hex(0xffe9a0, 0.55f));
    paintRays(canvas, {780, 340}, 16, 700, Color::hex(0xfff6c0, 0.25f));
    Random random(81);
    paintCloud(canvas, {240, 560}, 300, Color::hex(0xffffff), Color::hex(0xe0eef8), random);
    const float horizon = 1080;
    // The sea may stop at 1400 because the first surf line never drops below 1360 + 1.4 * 14 =
    // 1379.6 and fills everything under it.
    canvas.fill(
        rectangle(0, horizon, SCENE_WIDTH, 1400),
        verticalGradient(horizon, 1400, {{0, Color::hex(0x1f7fcf)}, {1, Color::hex(0x29b3d8)}}));
    // Centred on 780, the sun's x, so the glints lie beneath it.
    paintGlints(canvas, random, 80, horizon + 10, 1380, Color::hex(0xffffff, 0.6f), 780, 300);
    // Surf rolling onto the beach.
    paintWaves(canvas, 1360, 14, 260, 0.5f, Color::hex(0x7fe0e8), Color::hex(0x7fe0e8));
    // Each of the three surf layers fills down to the bottom and leaves only a strip of the one
    // before. White foam thus shows between this line and the sand line, in a width that varies
    // because their wavelengths differ.
    paintWaves(canvas, 1395, 12, 300, 2.0f, Color::hex(0xffffff, 0.9f), Color::hex(0xffffff, 0.9f));
    paintWaves(canvas, 1410, 10, 330, 1.0f, Color::hex(0xf8e2a8), Color::hex(0xf0c878));
    // A striped beach umbrella, a towel and a ball.
    const Vec2 pole{330, 1720};
    canvas.fill(thickLine({pole, {pole.x + 60, 1380}}, 12), Color::hex(0xf4f0e8));
    const Vec2 top{pole.x + 62, 1370};
    constexpr int STRIPES = 6;
    // Six wedges share the tip, and each begins at the angle where the last one ended: 3.4 to 3.83
    // for the first, up to 6.0 for the last. Turning them all about the tip by one angle keeps
    // them joined.
    for (int i = 0; i < STRIPES; ++i) {
        const float a0 = 3.4f + 2.6f * static_cast<float>(i) / STRIPES;
        const float a1 = 3.4f + 2.6f * static_cast<float>(i + 1) / STRIPES;
        Polygon stripe{top};
        for (int k = 0; k <= 8; ++k) {
            const float a = a0 + (a1 - a0) * static_cast<float>(k) / 8;
            stripe.push_back({top.x + std::cos(a) * 300, top.y + 40 + std::sin(a) * 150});
        }
        canvas.fill(rotated(stripe, top, 0.15f),
                    i % 2 == 0 ? Color::hex(0xf0523f) : Color::hex(0xfff4e8));
    }
    // The towel and its two stripes turn about the towel's centre, not their own, which keeps the
    // stripes parallel to its edges and in place.
    canvas.fill(rotated(rectangle(560, 1700, 860, 1800), {710, 1750}, -0.12f),
                Color::hex(0x3fb0e0));
    canvas.fill(rotated(rectangle(560, 1725, 860, 1745), {710, 1750}, -0.12f),
                Color::hex(0xffffff));
    canvas.fill(rotated(rectangle(560, 1760, 860, 1775), {710, 1750}, -0.12f),
                Color::hex(0xffd84d));
    const Vec2 ball{900, 1600};
    canvas.fill(circle(ball, 60), Color::hex(0xffffff));
    // The patches are triangles from the centre with their outer corners about on the rim, 60
    // units away. Their straight outer sides leave slivers of white.
    canvas.fill(Polygon{ball, {ball.x - 60, ball.y}, {ball.x - 40, ball.y - 45}},
                Color::hex(0xf0523f));
    canvas.fill(Polygon{ball, {ball.x + 10, ball.y - 60}, {ball.x + 55, ball.y - 25}},
                Color::hex(0x3fb0e0));
    canvas.fill(Polygon{ball, {ball.x + 50, ball.y + 30}, {ball.x - 5, ball.y + 60}},
                Color::hex(0xffd84d));
    paintGlow(canvas, ball + Vec2{-20, -25}, 30, Color::hex(0xffffff, 0.7f));
    for (int i = 0; i < 5; ++i) {
        const Vec2 star{random.range(80, 1000), random.range(1780, 1890)};
        Polygon starfish;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 0.6283 (a tenth of a turn) apart, alternate between radius 22 and 9,
            // which makes five arms. Point 0 lies at (0, -22), so one arm points straight up.
            const float r = k % 2 == 0 ? 22.0f : 9.0f;
            const float a = static_cast<float>(k) * 0.6283f;
            starfish.push_back({star.x + std::sin(a) * r, star.y - std::cos(a) * r});
        }
        canvas.fill(starfish, Color::hex(0xff8a5a));
    }
}

void paintOcean(Canvas& canvas) {
    paintSky(
        canvas,
        {{0, Color::hex(0x4a9fe0)}, {0.4f, Color::hex(0x9fd3f2)}, {0.52f, Color::hex(0xe6f6fb)}});
    paintSun(canvas, {540, 720}, 90, Color::hex(0xfffbe8), Color::hex(0xfff6dc, 0.55f));
    Random random(91);
    paintCloud(canvas, {200, 340}, 330, Color::hex(0xffffff), Color::hex(0xdce9f4), random);
    paintCloud(canvas, {880, 470}, 280, Color::hex(0xffffff), Color::hex(0xdce9f4), random);
    for (int i = 0; i < 4; ++i) {
        paintBird(canvas, {random.range(150, 950), random.range(500, 900)}, random.range(30, 50),
                  Color::hex(0x3a4a60, 0.8f));
    }
    const float horizon = 1000;
    canvas.fill(rectangle(0, horizon, SCENE_WIDTH, SCENE_HEIGHT),
                verticalGradient(horizon, SCENE_HEIGHT,
                                 {{0, Color::hex(0x3f9fd8)}, {1, Color::hex(0x0f4f9a)}}));
    // A lighthouse on a far rock and a boat under sail.
    canvas.fill(ellipse({880, horizon + 6}, 110, 30), Color::hex(0x5a6a80));
    // The tower narrows from 36 to 20 units. Its foot, at 990, lies inside the rock, which rises
    // to 976, so no gap shows between them.
    canvas.fill(
        Polygon{
            {862, horizon - 10}, {898, horizon - 10}, {890, horizon - 120}, {870, horizon - 120}},
        Color::hex(0xffffff));
    canvas.fill(rectangle(864, horizon - 80, 896, horizon - 60), Color::hex(0xe0483a));
    canvas.fill(rectangle(866, horizon - 140, 894, horizon - 120), Color::hex(0x3a4a60));
    paintGlow(canvas, {880, horizon - 130}, 40, Color::hex(0xfff3b0, 0.8f));
    // The hull ends at 1120, above the highest point of the first wave row (about 1169), so the
    // waves painted later do not cover the boat.
    paintSailboat(canvas, {260, 1120}, 170);
    // The sun's path on the water, then rows of waves, bigger and darker toward us.
    paintGlints(canvas, random, 140, horizon + 10, 1400, Color::hex(0xffffff, 0.6f), 540, 160);
    for (int row = 0; row < 9; ++row) {
        const float t = static_cast<float>(row) / 8;
        // Rows spread out toward the viewer: 1180 for the first, about 1386 for the middle one and
        // 1943 for the last, of which only crests can reach into the scene. Each row fills down to
        // the bottom, so they must be painted from far to near.
        const float y = 1180 + 740 * t * t * 0.95f + 60 * t;
        const Color top = mix(Color::hex(0x5fb6e4), Color::hex(0x2a7fc6), t);
        const Color bottom = mix(Color::hex(0x2f8ad0), Color::hex(0x0f4f9a), t);
        // The phase shifts by 1.7 per row, so that crests do not line up from one row to the next.
        paintWaves(canvas, y, 8 + 26 * t, 120 + 260 * t, static_cast<float>(row) * 1.7f, top,
                   bottom);
    }
    // Has to come after the rows, which would paint over these glints.
    paintGlints(canvas, random, 60, 1400, 1900, Color::hex(0xffffff, 0.35f), 540, 500);
}

} // namespace numbleap::artgen
