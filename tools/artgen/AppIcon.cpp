/*
 * Paints the icon once at PAINTED_SIZE and averages it down to the size asked for. The layers go
 * on from back to front, gradient, pale disc, wheel and gem, because a later fill covers what lies
 * under it. Lengths are fractions of the painted size, so the proportions do not depend on it.
 */
#include "AppIcon.h"

#include "Canvas.h"
#include "Gems.h"
#include "ImageFile.h"

#include <cmath>

namespace numbleap::artgen {
namespace {

// Painted at this size and scaled down, so that every size has the same soft edges.
constexpr int PAINTED_SIZE = 1024;
constexpr int WHEEL_DISCS = 8;

Canvas paintIcon() {
    constexpr float SIZE = PAINTED_SIZE;
    const Vec2 centre{SIZE / 2, SIZE / 2};
    Canvas icon(PAINTED_SIZE, PAINTED_SIZE);
    icon.fillAll(verticalGradient(0, SIZE, {{0, Color::hex(0x4a88f0)}, {1, Color::hex(0x1d4fa8)}}));
    icon.fill(circle(centre, SIZE * 0.36f),
              radialGradient(centre, SIZE * 0.36f,
                             {{0, Color::hex(0xffffff, 0.22f)}, {1, Color::hex(0xffffff, 0.06f)}}));
    // The wheel: discs on a ring, inside the middle 80 % that a round mask keeps.
    const float ring = SIZE * 0.27f;
    const float disc = SIZE * 0.068f;
    for (int i = 0; i < WHEEL_DISCS; ++i) {
        // Angle 0 is the top, and since y grows downward the discs follow clockwise: i = 2 is a
        // quarter turn, straight to the right of the centre.
        const float angle = static_cast<float>(i) * 6.2832f / WHEEL_DISCS;
        const Vec2 at{centre.x + std::sin(angle) * ring, centre.y - std::cos(angle) * ring};
        icon.fill(circle({at.x, at.y + disc * 0.12f}, disc), Color::hex(0x163d82, 0.45f));
        icon.fill(circle(at, disc),
                  verticalGradient(at.y - disc, at.y + disc,
                                   {{0, Color::hex(0xffffff)}, {1, Color::hex(0xdfe8ff)}}));
        icon.fill(circle(at, disc * 0.36f), Color::hex(0x2f6fdc));
    }
    const Canvas gem = paintGem(BLUE_GEM);
    // Makes the gem's picture 0.34 of the icon's width, about 348 of 1024 pixels.
    const float scale = SIZE * 0.34f / GEM_ICON_SIZE;
    icon.drawImage(
        gem, {centre.x - GEM_ICON_SIZE * scale / 2, centre.y - GEM_ICON_SIZE * scale / 2}, scale);
    return icon;
}

} // namespace

bool writeAppIcon(const std::filesystem::path& path, int size) {
    const Canvas icon = paintIcon();
    return savePng(icon.resampled(0, 0, PAINTED_SIZE, PAINTED_SIZE, size, size), path);
}

} // namespace numbleap::artgen
