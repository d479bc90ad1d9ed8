#include "platform/Geometry.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(Geometry, CentredCropKeepsTheAreasAspectFromTheMiddleOfTheImage) {
    const struct {
        Vec2 image;
        Rect area;
        Rect crop;
    } cases[] = {
        {{1000, 500}, {0, 0, 100, 100}, {250, 0, 500, 500}},   // wider: the sides go
        {{500, 1000}, {10, 20, 100, 100}, {0, 250, 500, 500}}, // taller: top and bottom go
        {{1080, 1920}, {0, 0, 540, 960}, {0, 0, 1080, 1920}},  // same aspect: all of it
        {{1080, 1920}, {0, 0, 1280, 720}, {0, 656.25f, 1080, 607.5f}},
        {{400, 300}, {0, 0, 0, 50}, {0, 0, 400, 300}}, // empty area: the whole image
    };
    for (const auto& c : cases) {
        EXPECT_EQ(centredCrop(c.image, c.area), c.crop) << c.image.x << "x" << c.image.y;
    }
}

} // namespace
} // namespace numbleap
