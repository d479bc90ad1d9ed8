#include "platform/Picture.h"

#include "platform/Canvas.h"

#include <SDL.h>
#include <algorithm>
#include <limits>
#include <utility>

namespace numbleap {

namespace {

// What the software renderer spends, in blended pixels: on a copy besides its pixels, and on an
// opaque pixel.
constexpr double COPY_COST = 60;
constexpr double OPAQUE_PIXEL_COST = 0.33;

// The columns from left up to right (not included); empty when right <= left.
struct Span {
    int left = 0;
    int right = 0;
    int width() const { return std::max(0, right - left); }
};

struct Row {
    // From the first to the last pixel with any alpha.
    Span drawn;
    // The longest run of pixels of alpha 255.
    Span opaque;
};

std::vector<Row> rowsOf(SDL_Surface* pixels) {
    const SDL_PixelFormat& format = *pixels->format;
    std::vector<Row> rows(static_cast<std::size_t>(pixels->h));
    for (int y = 0; y < pixels->h; ++y) {
        const auto* line = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        Row& row = rows[static_cast<std::size_t>(y)];
        row.drawn = {pixels->w, 0};
        int runStart = 0;
        for (int x = 0; x < pixels->w; ++x) {
            const Uint32 alpha = (line[x] & format.Amask) >> format.Ashift;
            if (alpha != 0) {
                row.drawn = {std::min(row.drawn.left, x), x + 1};
            }
            if (alpha != 255) {
                runStart = x + 1;
            } else if (x + 1 - runStart > row.opaque.width()) {
                row.opaque = {runStart, x + 1};
            }
        }
    }
    return rows;
}

// The rows from top to bottom drawn as one band: the columns any of them draws, and the columns
// all of them have opaque.
struct Band {
    int top = 0;
    int bottom = 0;
    Span drawn{std::numeric_limits<int>::max(), 0};
    Span opaque{0, std::numeric_limits<int>::max()};

    void add(const Row& row) {
        if (row.drawn.width() > 0) {
            drawn = {std::min(drawn.left, row.drawn.left), std::max(drawn.right, row.drawn.right)};
        }
        opaque = {std::max(opaque.left, row.opaque.left), std::min(opaque.right, row.opaque.right)};
        ++bottom;
    }
    int height() const { return bottom - top; }
    bool split() const { return opaque.width() > 0; }
    double cost() const {
        if (drawn.width() == 0) {
            return 0;
        }
        const double whole = COPY_COST + static_cast<double>(drawn.width() * height());
        if (!split()) {
            return whole;
        }
        const int sides = (opaque.left > drawn.left ? 1 : 0) + (drawn.right > opaque.right ? 1 : 0);
        const auto blended = static_cast<double>((drawn.width() - opaque.width()) * height());
        const double cut = COPY_COST * (1 + sides) + blended +
                           OPAQUE_PIXEL_COST * static_cast<double>(opaque.width() * height());
        return std::min(whole, cut);
    }
    bool cutPays() const {
        return split() && cost() < COPY_COST + static_cast<double>(drawn.width() * height());
    }
    void appendParts(std::vector<Picture::Part>& parts) const {
        if (drawn.width() == 0) {
            return;
        }
        const auto box = [this](int left, int right) {
            return Picture::Box{left, top, right - left, height()};
        };
        if (!cutPays()) {
            parts.push_back({box(drawn.left, drawn.right), false});
            return;
        }
        parts.push_back({box(opaque.left, opaque.right), true});
        if (opaque.left > drawn.left) {
            parts.push_back({box(drawn.left, opaque.left), false});
        }
        if (drawn.right > opaque.right) {
            parts.push_back({box(opaque.right, drawn.right), false});
        }
    }
};

} // namespace

Picture::Picture(std::unique_ptr<Texture> whole, std::unique_ptr<Texture> solid,
                 std::vector<Part> parts, float pixelScale)
    : whole_(std::move(whole)), solid_(std::move(solid)), parts_(std::move(parts)),
      pixelScale_(pixelScale) {}

std::vector<Picture::Part> Picture::partsOf(SDL_Surface* pixels) {
    // The cheapest bands for the rows above each row, band by band from the top: each row ends
    // the cheapest of the bands that end there.
    const std::vector<Row> rows = rowsOf(pixels);
    const std::size_t count = rows.size();
    std::vector<double> best(count + 1, std::numeric_limits<double>::infinity());
    std::vector<Band> last(count + 1);
    best[0] = 0;
    for (std::size_t top = 0; top < count; ++top) {
        Band band{.top = static_cast<int>(top), .bottom = static_cast<int>(top)};
        for (std::size_t bottom = top; bottom < count; ++bottom) {
            band.add(rows[bottom]);
            if (const double cost = best[top] + band.cost(); cost < best[bottom + 1]) {
                best[bottom + 1] = cost;
                last[bottom + 1] = band;
            }
        }
    }
    std::vector<Part> parts;
    for (std::size_t end = count; end > 0; end = static_cast<std::size_t>(last[end].top)) {
        last[end].appendParts(parts);
    }
    return parts;
}

std::unique_ptr<Picture> Picture::fromPixels(Canvas& canvas, SDL_Surface* pixels, float pixelScale,
                                             std::uint32_t screenFormat) {
    std::unique_ptr<Texture> whole = canvas.createTexture(pixels);
    if (!whole) {
        return nullptr;
    }
    std::vector<Part> parts = partsOf(pixels);
    std::unique_ptr<Texture> solid;
    if (std::any_of(parts.begin(), parts.end(), [](const Part& part) { return part.opaque; })) {
        const Uint32 format =
            screenFormat != SDL_PIXELFORMAT_UNKNOWN ? screenFormat : Uint32{SDL_PIXELFORMAT_RGB888};
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, format, 0);
        // A format with alpha keeps it: the opaque parts hold only alpha 255 anyway.
        if (converted != nullptr) {
            SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
            solid = canvas.createTexture(converted);
            SDL_FreeSurface(converted);
        }
    }
    if (!solid) {
        for (Part& part : parts) {
            part.opaque = false;
        }
    }
    return std::unique_ptr<Picture>(
        new Picture(std::move(whole), std::move(solid), std::move(parts), pixelScale));
}

} // namespace numbleap
