/*
 * Paints two backdrops, a winding road toward a low sun and a sea at sunset, each as a fixed stack
 * of fills from the sky forward. Later fills hide parts of earlier ones, as the sea does with the
 * lower part of the sun, so the calls must keep their order. Each function draws from its own
 * Random in sequence, and a new draw in the middle changes the values that follow.
 */
#include "Scenery.h"
#include "Scenes.h"

#include <cmath>

namespace numbleap::artgen {

void paintHome(Canvas& canvas) {
    paintSky(canvas, {{0, Color::hex(0x3b3f9f)},
                      {0.3f, Color::hex(0x4f78d0)},
                      {0.55f, Color::hex(0x7fc8e8)},
                      {0.66f, Color::hex(0xd8f4e4)}});
    const Vec2 sun{540, 1150};
    paintRays(canvas, sun, 24, 1500, Color::hex(0xffffff, 0.12f), 0.1f);
    paintSun(canvas, sun, 130, Color::hex(0xfff3c0), Color::hex(0xfff0c0, 0.55f));
    Random random(141);
    paintStars(canvas, random, 50, 0, 600, Color::hex(0xffffff, 0.7f));
    paintCloud(canvas, {220, 640}, 340, Color::hex(0xffffff, 0.95f), Color::hex(0xdde4f8, 0.95f),
               random);
    paintCloud(canvas, {870, 860}, 280, Color::hex(0xffffff, 0.9f), Color::hex(0xdde4f8, 0.9f),
               random);
    // A glimpse of the journey ahead: snowy peaks on one side, a castle on the other.
    const auto peaks = [](float x) {
        const float first = (x - 170) / 150;
        const float second = (x - 380) / 90;
        // Two bell curves lift the line from 1250, to about 959 at x 170 and about 1039 at x 380.
        // The second therefore barely passes the height of 1040 handed to paintSnow.
        return 1250 - 290 * std::exp(-first * first) - 170 * std::exp(-second * second);
    };
    paintRock(canvas, peaks, Color::hex(0xb8c4ec), Color::hex(0x98a6dc), 960, 0.4f,
              Color::hex(0xd8f4e4));
    paintSnow(
        canvas, peaks, [](float) { return 1040.0f; }, Color::hex(0xffffff), Color::hex(0xdfe4f8));
    const Color stone = Color::hex(0x8f9fd0);
    canvas.fill(rectangle(800, 1110, 940, 1260), stone);
    // Five battlements, 16 wide with gaps of 12, run from 800 to 928. They reach 2 pixels into the
    // wall so that no seam shows.
    for (float x = 800; x < 940; x += 28) {
        canvas.fill(rectangle(x, 1096, x + 16, 1112), stone);
    }
    for (const float x : {800.0f, 940.0f}) {
        canvas.fill(rectangle(x - 22, 1060, x + 22, 1260), stone);
        canvas.fill(Polygon{{x - 30, 1060}, {x, 1005}, {x + 30, 1060}}, Color::hex(0x7a88c0));
    }
    paintLand(canvas, hills(Noise(142), 1260, 70, 280, 3), Color::hex(0x9fd8c8),
              Color::hex(0x7fc4b8), 1170, 0);
    paintLand(canvas, hills(Noise(143), 1400, 100, 330, 3), Color::hex(0x7fd68e),
              Color::hex(0x55b46e), 1290);
    paintLand(canvas, hills(Noise(144), 1560, 110, 360, 3), Color::hex(0x5cc070),
              Color::hex(0x34995a), 1440, 12);
    // The road of the journey, winding from us toward the sunrise.
    Polygon road;
    constexpr int STEPS = 60;
    // The swing fades with 1 - t, so the road ends at x 540, straight below the sun.
    const auto roadX = [](float t) { return 540 + 200 * std::sin(t * 6 + 0.3f) * (1 - t); };
    const auto roadY = [](float t) { return 1940 - t * 620; };
    // Shrinks with the square of the distance left: 310 at our feet, 85 halfway and 10 at the far
    // end.
    const auto roadWidth = [](float t) { return 10 + 300 * (1 - t) * (1 - t); };
    for (int i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        road.push_back({roadX(t) - roadWidth(t) / 2, roadY(t)});
    }
    // Walks back from far to near, so that the two edges form one closed outline.
    for (int i = STEPS; i >= 0; --i) {
        const float t = static_cast<float>(i) / STEPS;
        road.push_back({roadX(t) + roadWidth(t) / 2, roadY(t)});
    }
    canvas.fill(road, verticalGradient(1320, SCENE_HEIGHT,
                                       {{0, Color::hex(0xfff0c8)}, {1, Color::hex(0xf0cf8a)}}));
    paintRoundTree(canvas, {150, 1600}, 280, Color::hex(0x2f8f52), Color::hex(0x4aa866),
                   Color::hex(0x6b4a2f));
    paintPalm(canvas, {960, 1700}, 520, -0.35f, Color::hex(0x8a6a4a), Color::hex(0x2f9a55));
    // Sparkles in the air, in the colours of the game's buttons.
    const Color sparkleColors[] = {Color::hex(0x02dafd), Color::hex(0xff9200), Color::hex(0xffd84d),
                                   Color::hex(0xffffff)};
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{random.range(40, 1040), random.range(150, 1000)};
        const float size = random.range(10, 22);
        const Color color = sparkleColors[i % 4];
        Polygon star;
        for (int k = 0; k < 8; ++k) {
            // The radius switches between size and 0.28 of it every eighth of a turn, which gives
            // a star of four points, the first straight up.
            const float radius = k % 2 == 0 ? size : size * 0.28f;
            const float angle = static_cast<float>(k) * 0.7854f;
            star.push_back({at.x + std::sin(angle) * radius, at.y - std::cos(angle) * radius});
        }
        paintGlow(canvas, at, size * 2.5f, color.withAlpha(0.35f));
        canvas.fill(star, color.withAlpha(0.9f));
    }
}

void paintPauseMenuSunset(Canvas& canvas) {
    paintSky(canvas, {{0, Color::hex(0x2a1f5f)},
                      {0.3f, Color::hex(0x6a3f8f)},
                      {0.5f, Color::hex(0xe0607a)},
                      {0.64f, Color::hex(0xffb070)}});
    Random random(151);
    paintStars(canvas, random, 70, 0, 560, Color::hex(0xffffff, 0.75f));
    const float horizon = 1240;
    // The sun's centre lies 20 pixels under the horizon; the sea is painted over everything below
    // that line, so less than half of the disc shows.
    const Vec2 sun{540, horizon + 20};
    paintSun(canvas, sun, 170, Color::hex(0xffd070), Color::hex(0xffa060, 0.5f));
    for (const float y : {820.0f, 960.0f, 1060.0f}) {
        // A radius of half the height of 22 makes the ends fully round. The left end lies at 300
        // or less and the right at 600 or more, so a bar is at least 300 wide.
        canvas.fill(
            roundedRectangle(random.range(-200, 300), y, random.range(600, 1200), y + 22, 11),
            Color::hex(0xc04a7a, 0.55f));
    }
    // The sea below the horizon, with the sun's broken reflection.
    canvas.fill(
        rectangle(0, horizon, SCENE_WIDTH, SCENE_HEIGHT),
        verticalGradient(
            horizon, SCENE_HEIGHT,
            {{0, Color::hex(0xc8587a)}, {0.4f, Color::hex(0x6a3a7a)}, {1, Color::hex(0x2a1f4f)}}));
    for (int i = 0; i < 26; ++i) {
        const float t = static_cast<float>(i) / 26;
        // t grows toward the viewer, and its square spreads the bars out, from 1252 for the first
        // to about 1863 for the last.
        const float y = horizon + 12 + 640 * t * t + 20 * t;
        // The sine varies each half width between 0.2 and 1 of a limit that narrows from 170,
        // which breaks up the reflection without any bar vanishing.
        const float half = (170 - 90 * t) * (0.6f + 0.4f * std::sin(static_cast<float>(i) * 2.7f));
        canvas.fill(roundedRectangle(540 - half, y, 540 + half, y + 6 + 10 * t, 5),
                    Color::hex(0xffc070, 0.75f - 0.5f * t));
    }
    // Headlands and palms in silhouette at both sides.
    const Color silhouette = Color::hex(0x1f1438);
    canvas.fill(ellipse({-80, 1900}, 420, 640), silhouette);
    canvas.fill(ellipse({1160, 1950}, 380, 620), silhouette);
    // The palms stand 20 to 25 pixels inside the headlands, whose edges lie near 1346 at x 130 and
    // 1396 at x 990, and share their colour. Moving an ellipse means moving its palm too.
    paintPalm(canvas, {130, 1366}, 420, 0.35f, silhouette, silhouette);
    paintPalm(canvas, {990, 1420}, 330, -0.4f, silhouette, silhouette);
    for (int i = 0; i < 4; ++i) {
        paintBird(canvas, {random.range(300, 800), random.range(700, 1000)}, random.range(28, 44),
                  Color::hex(0x2a1f4f, 0.85f));
    }
}

} // namespace numbleap::artgen
