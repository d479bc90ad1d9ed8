#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace numbleap::test {

// A screenshot's pixels, read in logical units (1080 across, whatever its pixels). One that
// cannot be read is a test failure and reads as transparent.
class ShotImage {
public:
    explicit ShotImage(const std::filesystem::path& file) {
        SDL_Surface* image = IMG_Load(file.string().c_str());
        EXPECT_NE(image, nullptr) << file;
        if (image != nullptr) {
            rgba_ = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(image);
            scale_ = static_cast<float>(rgba_->w) / 1080;
        }
    }
    ShotImage(const ShotImage&) = delete;
    ShotImage& operator=(const ShotImage&) = delete;
    ~ShotImage() { SDL_FreeSurface(rgba_); }

    Color at(Vec2 point) const {
        return pixel(static_cast<int>(point.x * scale_), static_cast<int>(point.y * scale_));
    }
    // Whether the colours differ by at most tolerance in each channel.
    static bool near(Color a, Color b, int tolerance) {
        const auto close = [tolerance](std::uint8_t x, std::uint8_t y) {
            return std::abs(static_cast<int>(x) - static_cast<int>(y)) <= tolerance;
        };
        return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
    }
    // The longest unbroken run of pixels of that colour (give or take tolerance in each channel)
    // along the row at y, from x to x + width, in logical units.
    float longestRun(float y, float x, float width, Color color, int tolerance = 0) const {
        int run = 0;
        int longest = 0;
        const int row = static_cast<int>(y * scale_);
        for (int px = static_cast<int>(x * scale_); px < static_cast<int>((x + width) * scale_);
             ++px) {
            run = near(pixel(px, row), color, tolerance) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return static_cast<float>(longest) / scale_;
    }

private:
    Color pixel(int x, int y) const {
        if (rgba_ == nullptr || x < 0 || y < 0 || x >= rgba_->w || y >= rgba_->h) {
            return TRANSPARENT;
        }
        const auto* at = static_cast<const std::uint8_t*>(rgba_->pixels) + y * rgba_->pitch + 4 * x;
        return {at[0], at[1], at[2], at[3]};
    }

    SDL_Surface* rgba_ = nullptr;
    float scale_ = 1;
};

} // namespace numbleap::test
