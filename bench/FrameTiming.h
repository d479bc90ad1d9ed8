#pragma once

#include "app/Game.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace numbleap::bench {

// The seconds that one call of frame takes.
template <typename Frame> double timed(Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double medianMilliseconds(std::vector<double>& seconds) {
    std::ranges::nth_element(seconds,
                             seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2));
    return seconds[seconds.size() / 2] * 1000;
}

// The floor, the cheapest frame a screen can have: one opaque background over the whole screen,
// presented. It is drawn whole, not only where it differs from what the screen shows.
inline void floorFrame(Game& game, const Texture& background) {
    Canvas& canvas = game.window().canvas();
    canvas.forgetScreen();
    canvas.beginFrame(BLACK);
    canvas.drawTexture(background, {0, 0, canvas.logicalSize().x, canvas.logicalSize().y});
    game.window().present();
}

// Textures from pixels, tinted or scaled copies for the software renderer, kept copies of the
// screen and pictures of layers: a steady frame makes none.
inline std::size_t texturesMade(Canvas& canvas) {
    return canvas.texturesCreated() + canvas.preparedCopiesMade() + canvas.keptFramesMade() +
           canvas.layerPicturesMade();
}

} // namespace numbleap::bench
