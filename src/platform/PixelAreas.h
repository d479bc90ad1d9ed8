#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace numbleap {

// Rectangles of output pixels, for telling where frames differ.
bool isEmpty(const SDL_Rect& r);
std::int64_t areaOf(const SDL_Rect& r);
SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b);
// The smallest rectangle holding both; an empty one adds nothing.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);
// Whether the rectangles overlap or share a side; never for an empty one.
bool meet(const SDL_Rect& a, const SDL_Rect& b);
// Whether every pixel of inner lies in outer.
bool holds(const SDL_Rect& outer, const SDL_Rect& inner);
// The whole pixels around [left, right) x [top, bottom) and margin more on every side, within
// limit; all of limit when a coordinate is not a number.
SDL_Rect pixelsAround(float left, float top, float right, float bottom, int margin,
                      const SDL_Rect& limit);
// Joins rectangles that overlap, then the pair that grows least, until at most `most` remain;
// very many become one around them all.
std::vector<SDL_Rect> joined(std::vector<SDL_Rect> areas, std::size_t most);

} // namespace numbleap
