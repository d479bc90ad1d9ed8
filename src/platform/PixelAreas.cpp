/*
 * Integer rectangle arithmetic, and the merging of many rectangles into a few. pixelsAround turns
 * fractional bounds into whole pixels, while joined repeatedly unites the pair that adds the least
 * area, measured with unite and areaOf. A rectangle without positive width and height counts as
 * empty and adds nothing to a union.
 */
#include "platform/PixelAreas.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

namespace {

// More changed calls than this are taken as one rectangle around them all.
constexpr std::size_t MAX_AREAS_JOINED = 128;

} // namespace

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

std::int64_t areaOf(const SDL_Rect& r) {
    // Widened before multiplying, so that a large rectangle does not overflow int.
    return isEmpty(r) ? 0 : std::int64_t{r.w} * r.h;
}

SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    // Ignoring empty rectangles lets a union start from {} without pulling in the origin.
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

SDL_Rect pixelsAround(float left, float top, float right, float bottom, int margin,
                      const SDL_Rect& limit) {
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        // Bounds that are not finite say nothing about the place, so the whole limit is taken.
        return limit;
    }
    const auto clamped = [&](float v) {
        // Converting a float outside int's range is undefined, so values are clamped first. With a
        // limit of 800 by 600 and a margin of 2 they stay within -804 and 1608, still outside a
        // limit that starts at the origin, so the clipping below gives the same result.
        const auto far = static_cast<float>(std::max(limit.w, limit.h) + 2 * margin);
        return static_cast<int>(std::clamp(v, -far, 2 * far));
    };
    const int x0 = clamped(std::floor(left)) - margin;
    const int y0 = clamped(std::floor(top)) - margin;
    const int x1 = clamped(std::ceil(right)) + margin;
    const int y1 = clamped(std::ceil(bottom)) + margin;
    return overlap({x0, y0, x1 - x0, y1 - y0}, limit);
}

bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    // Touching edges count: x 0 to 10 meets x 10 to 15, though their overlap is empty.
    return !isEmpty(a) && !isEmpty(b) && a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h &&
           b.y <= a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::vector<SDL_Rect> joined(std::vector<SDL_Rect> areas, std::size_t most) {
    if (areas.size() > MAX_AREAS_JOINED) {
        SDL_Rect all{};
        for (const SDL_Rect& area : areas) {
            all = unite(all, area);
        }
        return {all};
    }
    // Each area keeps the later one it would grow least with, the first of those on a tie, so
    // that a join costs a pass over the areas rather than over every pair of them.
    const std::size_t count = areas.size();
    // Areas joined into another are marked rather than erased, so the indices in partner stay
    // valid.
    std::vector<bool> alive(count, true);
    std::vector<std::size_t> partner(count, count);
    std::vector<std::int64_t> growthWith(count, 0);
    const auto growth = [&areas](std::size_t i, std::size_t j) {
        // The area a join would add. Two 10 by 10 squares side by side give 0, with a gap of 10
        // between them 100, and overlapping by half -50.
        return areaOf(unite(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
    };
    const auto findPartner = [&](std::size_t i) {
        // The value count stands for no partner, as for the last area.
        partner[i] = count;
        for (std::size_t j = i + 1; j < count; ++j) {
            if (alive[j] && (partner[i] == count || growth(i, j) < growthWith[i])) {
                partner[i] = j;
                growthWith[i] = growth(i, j);
            }
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        findPartner(i);
    }
    std::size_t left = count;
    while (left > 1) {
        std::size_t first = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (alive[i] && partner[i] != count &&
                (first == count || growthWith[i] < growthWith[first])) {
                first = i;
            }
        }
        // Once few enough are left, only joins that add no area go on. With two or more alive, the
        // earliest has a partner, so first is a valid index here.
        if (left <= most && growthWith[first] > 0) {
            break;
        }
        const std::size_t second = partner[first];
        areas[first] = unite(areas[first], areas[second]);
        alive[second] = false;
        --left;
        // The united area has grown, so its own partner must be sought again.
        findPartner(first);
        for (std::size_t i = 0; i < first; ++i) {
            if (!alive[i]) {
                continue;
            }
            // Partners always lie later in the list, so only areas before first can have it as
            // partner. Those that had either half search again; the others just compare their
            // partner with the grown area.
            if (partner[i] == first || partner[i] == second) {
                findPartner(i);
            } else if (const std::int64_t g = growth(i, first);
                       g < growthWith[i] || (g == growthWith[i] && first < partner[i])) {
                partner[i] = first;
                growthWith[i] = g;
            }
        }
        for (std::size_t i = first + 1; i < count; ++i) {
            // Between first and second, only areas whose partner has gone need a new one.
            if (alive[i] && partner[i] == second) {
                findPartner(i);
            }
        }
    }
    std::vector<SDL_Rect> kept;
    for (std::size_t i = 0; i < count; ++i) {
        if (alive[i]) {
            kept.push_back(areas[i]);
        }
    }
    return kept;
}

} // namespace numbleap
