#include "Scenery.h"
#include "Scenes.h"

#include <cmath>

namespace numbleap::artgen {

void paintHome(Canvas& canvas) {
    paintSky(canvas, {{0, Color::hex(0x3b3f9f)},
                      {0.3f, Color::hex(0x4f78d0)},
                      {0.55f, Color::hex(0x7fc8e8)},
                      {0.68f, Color::hex(0xc8f0e0)}});
    const Vec2 sun{540, 1180};
    paintRays(canvas, sun, 24, 1500, Color::hex(0xffffff, 0.12f), 0.1f);
    paintSun(canvas, sun, 130, Color::hex(0xfff3c0), Color::hex(0xfff0c0, 0.55f));
    Random random(141);
    paintStars(canvas, random, 50, 0, 600, Color::hex(0xffffff, 0.7f));
    paintCloud(canvas, {220, 640}, 340, Color::hex(0xffffff, 0.95f), Color::hex(0xdde4f8, 0.95f),
               random);
    paintCloud(canvas, {870, 860}, 280, Color::hex(0xffffff, 0.9f), Color::hex(0xdde4f8, 0.9f),
               random);
    // Rolling hills in the colours of the worlds to come.
    paintLand(canvas, hills(Noise(142), 1260, 90, 280, 3), Color::hex(0x9fd8c8),
              Color::hex(0x7fc4b8), 1150, 0);
    paintLand(canvas, hills(Noise(143), 1400, 110, 330, 3), Color::hex(0x6fcf8a),
              Color::hex(0x48ad6a), 1280);
    paintLand(canvas, hills(Noise(144), 1560, 120, 360, 3), Color::hex(0x4fb86a),
              Color::hex(0x2f9052), 1430, 12);
    paintLand(canvas, hills(Noise(145), 1740, 90, 400, 2), Color::hex(0x3fa35e),
              Color::hex(0x1f7044), 1640, 14);
    // Floating bubbles of light, like counters waiting to be picked.
    const Color bubbleColors[] = {Color::hex(0x02dafd), Color::hex(0xff9200), Color::hex(0xffd84d),
                                  Color::hex(0xff6fa0), Color::hex(0x9f7fff)};
    for (int i = 0; i < 16; ++i) {
        const Vec2 at{random.range(40, 1040), random.range(200, 1500)};
        const float radius = random.range(10, 30);
        const Color color = bubbleColors[i % 5];
        paintGlow(canvas, at, radius * 3, color.withAlpha(0.35f));
        canvas.fill(circle(at, radius), color.withAlpha(0.8f));
        canvas.fill(circle(at + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 0.3f),
                    Color::hex(0xffffff, 0.7f));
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
    const Vec2 sun{540, horizon + 20};
    paintSun(canvas, sun, 170, Color::hex(0xffd070), Color::hex(0xffa060, 0.5f));
    for (const float y : {820.0f, 960.0f, 1060.0f}) {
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
        const float y = horizon + 12 + 640 * t * t + 20 * t;
        const float half = (170 - 90 * t) * (0.6f + 0.4f * std::sin(static_cast<float>(i) * 2.7f));
        canvas.fill(roundedRectangle(540 - half, y, 540 + half, y + 6 + 10 * t, 5),
                    Color::hex(0xffc070, 0.75f - 0.5f * t));
    }
    // Headlands and palms in silhouette at both sides.
    const Color silhouette = Color::hex(0x1f1438);
    canvas.fill(terrain(1925,
                        [](float x) {
                            return x < 320 ? 1260 + x * x * 0.004f - 60 * std::sin(x / 90)
                                           : 2000.0f;
                        }),
                silhouette);
    canvas.fill(terrain(1925,
                        [](float x) {
                            return x > 820 ? 1300 + (1080 - x) * (1080 - x) * 0.005f : 2000.0f;
                        }),
                silhouette);
    paintPalm(canvas, {130, 1300}, 420, 0.35f, silhouette, silhouette);
    paintPalm(canvas, {980, 1340}, 330, -0.4f, silhouette, silhouette);
    for (int i = 0; i < 4; ++i) {
        paintBird(canvas, {random.range(300, 800), random.range(700, 1000)}, random.range(28, 44),
                  Color::hex(0x2a1f4f, 0.85f));
    }
}

} // namespace numbleap::artgen
