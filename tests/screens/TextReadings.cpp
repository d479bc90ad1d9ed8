#include "screens/TextReadings.h"

#include "platform/Canvas.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Contrast.h"
#include "ui/Label.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>

namespace numbleap::test {

namespace {

// A glyph pixel counts when the text covers it whole, so that the ratio is the text's own colour
// against its background, not a blend of the two at an antialiased edge.
constexpr std::uint8_t WHOLE_COVER = 250;
// Glyph pixels that two texts cover this much or more overlap.
constexpr std::uint8_t OVERLAP_COVER = 128;
// A pixel whose colour moves less than this when its text changes colour shows none of the text.
constexpr int SHOWS_TEXT = 24;
// A glyph pixel is read where it changes at least three quarters as much as the text's clearest.
constexpr int CLEAR_SHARE = 3;
constexpr int CLEAR_SHARE_DIVISOR = 4;

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Color at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], 255};
    }
};

Pixels readTarget(SDL_Renderer* renderer, int width, int height) {
    Pixels pixels{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), width * 4);
    return pixels;
}

// The coverage of each pixel of a text's texture: its alpha, read back through a target texture.
Pixels coverageOf(SDL_Renderer* renderer, const Texture& texture) {
    const int width = texture.pixelWidth();
    const int height = texture.pixelHeight();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Texture* source = texture.sdlTexture();
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    std::uint8_t alpha = 255;
    std::array<std::uint8_t, 3> tint{};
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureAlphaMod(source, &alpha);
    SDL_GetTextureColorMod(source, &tint[0], &tint[1], &tint[2]);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    Pixels coverage = readTarget(renderer, width, height);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureAlphaMod(source, alpha);
    SDL_SetTextureColorMod(source, tint[0], tint[1], tint[2]);
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(target);
    return coverage;
}

// The same colour with every channel moved to the far end from where it is.
Color farOff(Color color) {
    auto away = [](std::uint8_t channel) -> std::uint8_t { return channel < 128 ? 255 : 0; };
    return {away(color.r), away(color.g), away(color.b), color.a};
}

int difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->text();
    }
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        return button->text();
    }
    if (const auto* checkbox = dynamic_cast<const Checkbox*>(&node)) {
        return checkbox->text();
    }
    return typeid(node).name();
}

// The nodes drawn inside the last visible focus scope and after it, in drawing order, as the
// focus ring keeps to an open pop-up.
void collectReadable(const Node& node, std::set<const Node*>& readable) {
    if (!node.visible()) {
        return;
    }
    if (node.isFocusScope()) {
        readable.clear();
    }
    readable.insert(&node);
    for (const auto& child : node.children()) {
        collectReadable(*child, readable);
    }
}

struct Drawn {
    const Texture* texture;
    const Node* node;
    Rect screen;
    Rect clip;
};

} // namespace

std::vector<TextReading> readTexts(Window& window, SceneTree& tree) {
    Canvas& canvas = window.canvas();
    SDL_Renderer* renderer = canvas.renderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);

    std::vector<Drawn> drawn;
    auto drawFrame = [&](auto recolour) {
        drawn.clear();
        canvas.setTextWatcher([&](const Canvas::DrawnText& text) {
            drawn.push_back({&text.texture, tree.drawingNode(), text.screen, text.clip});
            return recolour(text.color);
        });
        canvas.beginFrame(BLACK);
        tree.draw(canvas);
        canvas.flush();
        canvas.setTextWatcher({});
        return readTarget(renderer, width, height);
    };
    const Pixels background = drawFrame([](Color) { return TRANSPARENT; });
    const Pixels inFarColours = drawFrame(farOff);
    const Pixels shown = drawFrame([](Color color) { return color; });

    std::set<const Node*> readable;
    collectReadable(tree.root(), readable);
    collectReadable(tree.topLayer(), readable);

    const float scale = canvas.scale();
    std::vector<TextReading> readings;
    std::map<std::pair<int, int>, const Node*> coveredBy;
    // A text drawn in parts (one character at a time) reads as one.
    std::map<const Node*, std::size_t> readingOf;
    for (const Drawn& text : drawn) {
        if (text.node == nullptr || !readable.contains(text.node)) {
            continue;
        }
        const auto [found, isNew] = readingOf.try_emplace(text.node, readings.size());
        if (isNew) {
            readings.push_back({textOf(*text.node), text.node, text.screen});
        }
        TextReading& reading = readings[found->second];
        const Pixels coverage = coverageOf(renderer, *text.texture);
        const Rect seen = text.screen.intersection(text.clip);
        const int left = std::max(0, static_cast<int>(std::floor(seen.x * scale)));
        const int top = std::max(0, static_cast<int>(std::floor(seen.y * scale)));
        const int right = std::min(width, static_cast<int>(std::ceil(seen.right() * scale)));
        const int bottom = std::min(height, static_cast<int>(std::ceil(seen.bottom() * scale)));
        const float toTextureX = static_cast<float>(coverage.width) / (text.screen.w * scale);
        const float toTextureY = static_cast<float>(coverage.height) / (text.screen.h * scale);
        // Whole-cover glyph pixels that show, with how much they change with the text's colour.
        std::vector<std::pair<std::pair<int, int>, int>> glyphs;
        int clearest = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const int tx = static_cast<int>(
                    (static_cast<float>(x) + 0.5f - text.screen.x * scale) * toTextureX);
                const int ty = static_cast<int>(
                    (static_cast<float>(y) + 0.5f - text.screen.y * scale) * toTextureY);
                if (tx < 0 || ty < 0 || tx >= coverage.width || ty >= coverage.height) {
                    continue;
                }
                const std::uint8_t cover =
                    coverage.rgba[(static_cast<std::size_t>(ty) * coverage.width + tx) * 4 + 3];
                const int change = difference(shown.at(x, y), inFarColours.at(x, y));
                if (cover >= OVERLAP_COVER && change >= SHOWS_TEXT) {
                    const auto [owner, first] = coveredBy.try_emplace({x, y}, text.node);
                    if (!first && owner->second != text.node) {
                        ++reading.overlappedPixels;
                    }
                }
                if (cover >= WHOLE_COVER && change >= SHOWS_TEXT) {
                    glyphs.push_back({{x, y}, change});
                    clearest = std::max(clearest, change);
                }
            }
        }
        // A pixel that the soft edge of something drawn over the text half hides shows neither
        // the text nor its background.
        for (const auto& [at, change] : glyphs) {
            if (change * CLEAR_SHARE_DIVISOR < clearest * CLEAR_SHARE) {
                continue;
            }
            ++reading.glyphPixels;
            const auto [x, y] = at;
            reading.worstRatio =
                std::min(reading.worstRatio, contrast::ratio(shown.at(x, y), background.at(x, y)));
        }
    }
    return readings;
}

} // namespace numbleap::test
