/*
 * Asks the screen factory for a screen by path, with real services over a temporary folder, and
 * expects a null pointer for paths it does not know.
 */
#include "screens/shell/ScreenFactory.h"

#include "core/Route.h"
#include "services/Services.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(ScreenFactoryTest, EveryGameRouteBuildsAScreenAndOthersNone) {
    test::TempDir dir;
    ServicesOptions options;
    options.dataDirectory = dir.path();
    Services services{options};
    ScreenContext context{services};
    for (const char* path :
         {"/", "/journey", "/journey/forest", "/store", "/achievements", "/stats",
          "/arcade/countdown", "/level", "/pause", "/selectProfile", "/settings"}) {
        EXPECT_NE(screen_factory::buildFor(Route(path), context), nullptr) << path;
    }
    // Near misses count as unknown too: one part too many after the forest map, and the arcade
    // without a mode.
    for (const char* path : {"/nowhere", "/journey/forest/extra", "/arcade", "/createProfile"}) {
        EXPECT_EQ(screen_factory::buildFor(Route(path), context), nullptr) << path;
    }
}

} // namespace
} // namespace numbleap
