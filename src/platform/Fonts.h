#pragma once

#include "platform/Geometry.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace numbleap {

class Canvas;
class Texture;

// The text sizes of the game's styles, in logical units.
inline constexpr std::array<int, 7> TEXT_SIZES{40, 50, 60, 70, 80, 100, 120};

// A font and a size in logical units. face is "bold", "medium" (the game's text family), "icons"
// (Font Awesome 4), "emoji" (Noto Color Emoji, in colour) or the name of a file in assets/fonts/.
struct FontStyle {
    std::string face = "medium";
    int size = 50;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

enum class TextAlign { Left, Centre, Right };

// Opens the game's fonts on demand and keeps them open. Text is rendered at the canvas's pixel
// scale, so it stays crisp in any window, and in white: callers tint it when they draw, so a
// colour change never renders again.
class Fonts {
public:
    Fonts(Canvas& canvas, std::filesystem::path fontDir);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // Size in logical units of the text on one line (wrapWidth 0) or wrapped at wrapWidth.
    // An unknown font gives a console line (once) and a zero size.
    Vec2 measure(std::string_view text, const FontStyle& style, float wrapWidth = 0);

    // A new white texture of the text and its size in logical units; null for empty text or an
    // unknown font. Labels keep it and render again only on change.
    std::pair<std::unique_ptr<Texture>, Vec2> render(std::string_view text, const FontStyle& style,
                                                     float wrapWidth = 0,
                                                     TextAlign align = TextAlign::Left);

    // The canvas's pixel scale: text rendered at another scale is out of date.
    float scale() const;
    // How much larger than its style the game's text is drawn and measured (the larger-text
    // option); icons and emoji keep their size.
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale; }

private:
    struct Opened {
        TTF_Font* font = nullptr;
        // Logical units per pixel of this font's output.
        float unitsPerPixel = 1;
    };
    Opened open(const FontStyle& style);
    // White text, wrapped at wrapWidth (logical units) and on line breaks; null, with a console
    // line, when SDL_ttf cannot render it.
    SDL_Surface* renderSurface(const Opened& opened, const std::string& text, float wrapWidth,
                               TextAlign align);
    std::filesystem::path fileOf(const std::string& face) const;

    Canvas& canvas_;
    std::filesystem::path fontDir_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::map<std::string, bool> reportedMissing_;
    float textScale_ = 1;
};

} // namespace numbleap
