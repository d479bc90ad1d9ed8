/*
 * Runs the widget gallery headless and reads back one picture per page, each of which must load
 * and measure 1080 by 1920.
 */
#include "app/GalleryRun.h"

#include "app/WidgetGallery.h"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace numbleap {
namespace {

// The pictures people look at to judge the widgets; they also land in the build folder.
TEST(GalleryRunTest, HeadlessGalleryWritesOnePngPerPage) {
    const std::filesystem::path folder = std::filesystem::current_path() / "gallery-shots";
    // Pictures left by an earlier run would let the test pass even if this run wrote none.
    std::filesystem::remove_all(folder);
    AppOptions options;
    options.headless = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    options.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
    options.screenshotDir = folder.string();
    options.gallery = true;
    EXPECT_EQ(runGallery(options), 0);
    for (int page = 0; page < WidgetGallery::PAGE_COUNT; ++page) {
        // Pages count from 0 in the code but from 1 in the file names, so page 0 is looked up as
        // "gallery-1-" plus its page name.
        const std::filesystem::path file = folder / ("gallery-" + std::to_string(page + 1) + "-" +
                                                     WidgetGallery::pageName(page) + ".png");
        SDL_Surface* image = IMG_Load(file.string().c_str());
        ASSERT_NE(image, nullptr) << file;
        EXPECT_EQ(image->w, 1080);
        EXPECT_EQ(image->h, 1920);
        SDL_FreeSurface(image);
    }
}

} // namespace
} // namespace numbleap
