#include "platform/Fonts.h"

#include "base/Console.h"
#include "platform/Canvas.h"
#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

namespace {

// Noto Color Emoji holds bitmaps of one size only; other sizes are scaled when drawn.
constexpr int EMOJI_PIXEL_SIZE = 109;

int ttfAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

int pixelWidth(TTF_Font* font, const std::string& line) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, &height);
    return width;
}

// The bytes of the first count characters of a UTF-8 text.
std::size_t utf8Prefix(std::string_view text, int count) {
    std::size_t at = 0;
    for (int seen = 0; at < text.size() && seen < count; ++seen) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return at;
}

// Breaks one paragraph into lines of at most wrapPixels: between words, and inside a word that
// is wider than a line by itself. No line keeps the blank it was broken at.
void breakParagraph(TTF_Font* font, std::string_view paragraph, int wrapPixels,
                    std::vector<std::string>& lines) {
    std::string line;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        const std::size_t blank = paragraph.find(' ', at);
        const std::string word(paragraph.substr(
            at, blank == std::string_view::npos ? std::string_view::npos : blank - at));
        at = blank == std::string_view::npos ? paragraph.size() + 1 : blank + 1;
        if (line.empty() && word.empty()) {
            continue;
        }
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (line.empty() || pixelWidth(font, longer) <= wrapPixels) {
            line = longer;
        } else {
            lines.push_back(line);
            line = word;
        }
        while (pixelWidth(font, line) > wrapPixels) {
            int extent = 0;
            int count = 0;
            TTF_MeasureUTF8(font, line.c_str(), wrapPixels, &extent, &count);
            const std::size_t cut = utf8Prefix(line, std::max(1, count));
            if (cut >= line.size()) {
                break;
            }
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
    }
    lines.push_back(line);
}

// The text with its lines broken at wrapPixels by us: SDL_ttf's own wrapping counts the blank at
// the end of each broken line as part of it, which shifts every line but the last off centre.
std::string brokenIntoLines(TTF_Font* font, std::string_view text, int wrapPixels) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        breakParagraph(font,
                       text.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                        : end - start),
                       wrapPixels, lines);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    std::string joined = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        joined += '\n' + lines[i];
    }
    return joined;
}

} // namespace

Fonts::Fonts(Canvas& canvas, std::filesystem::path fontDir)
    : canvas_(canvas), fontDir_(std::move(fontDir)) {
    if (TTF_Init() != 0) {
        console::printLine(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    for (const auto& [key, font] : open_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

float Fonts::scale() const {
    return canvas_.scale();
}

std::filesystem::path Fonts::fileOf(const std::string& face) const {
    if (face == "bold") {
        return fontDir_ / "Quicksand-Bold.ttf";
    }
    if (face == "medium") {
        return fontDir_ / "Quicksand-Medium.ttf";
    }
    if (face == "icons") {
        return fontDir_ / "fontawesome-webfont.ttf";
    }
    if (face == "emoji") {
        return fontDir_ / "NotoColorEmoji.ttf";
    }
    return fontDir_ / face;
}

Fonts::Opened Fonts::open(const FontStyle& style) {
    if (style.size <= 0) {
        return {};
    }
    const bool emoji = style.face == "emoji";
    const float size =
        static_cast<float>(style.size) * (emoji || style.face == "icons" ? 1 : textScale_);
    // Whole pixels, rounded down so that a text is never larger than it was measured to fit.
    constexpr float WHOLE = 1e-3f;
    const int pixelSize = emoji ? EMOJI_PIXEL_SIZE
                                : std::max(1, static_cast<int>(std::floor(size * scale() + WHOLE)));
    // A text is as large as its whole pixels, so that it is drawn one to one, never resampled,
    // when the size does not fall on a whole pixel (62.5 at 125%).
    const float unitsPerPixel = emoji ? size / static_cast<float>(pixelSize) : 1 / scale();
    const auto key = std::make_pair(style.face, pixelSize);
    auto found = open_.find(key);
    if (found == open_.end()) {
        TTF_Font* font = TTF_OpenFont(fileOf(style.face).string().c_str(), pixelSize);
        if (font == nullptr && !reportedMissing_[style.face]) {
            reportedMissing_[style.face] = true;
            console::printLine("Fonts: cannot open the font \"" + style.face +
                               "\": " + TTF_GetError());
        }
        found = open_.emplace(key, font).first;
    }
    return {found->second, unitsPerPixel};
}

Vec2 Fonts::measure(std::string_view text, const FontStyle& style, float wrapWidth) {
    if (text.empty()) {
        return {};
    }
    const Opened opened = open(style);
    if (opened.font == nullptr) {
        return {};
    }
    const std::string owned(text);
    if (wrapWidth <= 0 && owned.find('\n') == std::string::npos) {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(opened.font, owned.c_str(), &width, &height);
        return Vec2{static_cast<float>(width), static_cast<float>(height)} * opened.unitsPerPixel;
    }
    // SDL_ttf measures wrapped text only by rendering it.
    SDL_Surface* surface = renderSurface(opened, owned, wrapWidth, TextAlign::Left);
    if (surface == nullptr) {
        return {};
    }
    const Vec2 size =
        Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)} * opened.unitsPerPixel;
    SDL_FreeSurface(surface);
    return size;
}

std::pair<std::unique_ptr<Texture>, Vec2>
Fonts::render(std::string_view text, const FontStyle& style, float wrapWidth, TextAlign align) {
    if (text.empty()) {
        return {};
    }
    const Opened opened = open(style);
    if (opened.font == nullptr) {
        return {};
    }
    SDL_Surface* surface = renderSurface(opened, std::string(text), wrapWidth, align);
    if (surface == nullptr) {
        return {};
    }
    const Vec2 size =
        Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)} * opened.unitsPerPixel;
    std::unique_ptr<Texture> texture = canvas_.createTexture(surface);
    SDL_FreeSurface(surface);
    return {std::move(texture), size};
}

SDL_Surface* Fonts::renderSurface(const Opened& opened, const std::string& text, float wrapWidth,
                                  TextAlign align) {
    const std::string lines =
        wrapWidth > 0
            ? brokenIntoLines(opened.font, text,
                              std::max(1, static_cast<int>(wrapWidth / opened.unitsPerPixel)))
            : text;
    TTF_SetFontWrappedAlign(opened.font, ttfAlign(align));
    // Wrapped at line breaks only, all of them ours by now.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(opened.font, lines.c_str(), {255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        console::printLine("Fonts: cannot render \"" + text + "\": " + TTF_GetError());
    }
    return surface;
}

} // namespace numbleap
