/*
 * Has the generators write pictures into a temporary folder, then loads them back through
 * SDL_image to check their size and transparency. The failure cases look at the folder as well as
 * the result, since a refused job must leave no picture behind.
 */
#include "Avatars.h"
#include "GameNames.h"
#include "Gems.h"
#include "ImageFile.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace numbleap::artgen {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Gives null when the picture cannot be loaded. The conversion fixes the byte order to red, green,
// blue, alpha on every platform, which alphaAt depends on.
Surface load(const std::filesystem::path& path) {
    Surface loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        return loaded;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface from load(), with four bytes per pixel. Rows are pitch bytes apart, which may be
// more than the width needs; with a pitch of 1024, the alpha of pixel (2, 2) is byte 2048 + 8 + 3
// = 2059.
std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
}

const std::filesystem::path EMOJI_FONT =
    std::filesystem::path(NUMBLEAP_TEST_ASSET_DIR) / "fonts/NotoColorEmoji.ttf";

TEST(Icons, EveryProfilePictureIsASquareTile) {
    const test::TempDir assets;
    const std::vector<std::string> animals(AVATAR_NAMES.begin(), AVATAR_NAMES.end());
    ASSERT_TRUE(writeAvatars(assets.path(), EMOJI_FONT, animals));
    for (const std::string& animal : animals) {
        const Surface picture = load(assets / ("profiles/" + animal + ".jpg"));
        ASSERT_TRUE(picture) << animal;
        EXPECT_EQ(picture->w, 512) << animal;
        EXPECT_EQ(picture->h, 512) << animal;
    }
}

TEST(Icons, AMissingEmojiFontIsReportedNotPainted) {
    const test::TempDir assets;
    EXPECT_FALSE(writeAvatars(assets.path(), assets / "no-such-font.ttf", {"badger"}));
    EXPECT_FALSE(std::filesystem::exists(assets / "profiles/badger.jpg"));
}

TEST(Icons, AnAnimalWithoutARecipeFailsBeforeAnythingIsPainted) {
    const test::TempDir assets;
    // The known animal comes first, so a check made one animal at a time would already have
    // painted the badger before it met the unicorn.
    EXPECT_FALSE(writeAvatars(assets.path(), EMOJI_FONT, {"badger", "unicorn"}));
    EXPECT_FALSE(std::filesystem::exists(assets / "profiles/badger.jpg"));
}

TEST(ImageFile, BareFileNamesAreWrittenToTheWorkingFolder) {
    const test::TempDir folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back before any check and
    // before the temporary folder is removed.
    std::filesystem::current_path(folder.path());
    const Canvas canvas(4, 4, Color::hex(0x336699));
    const bool jpg = saveJpg(canvas, "picture.jpg");
    const bool png = savePng(canvas, "picture.png");
    std::filesystem::current_path(before);
    EXPECT_TRUE(jpg);
    EXPECT_TRUE(png);
    EXPECT_TRUE(load(folder / "picture.jpg"));
    EXPECT_TRUE(load(folder / "picture.png"));
}

TEST(Icons, GemsStandOnATransparentGround) {
    const test::TempDir assets;
    ASSERT_TRUE(writeGems(assets.path()));
    for (const std::string colour : {"blue", "green", "red"}) {
        const Surface gem = load(assets / ("ui/icons/gem-" + colour + ".png"));
        ASSERT_TRUE(gem) << colour;
        EXPECT_EQ(gem->w, 256) << colour;
        // Two opposite corners, each two pixels in from the edges (253 = 255 - 2), must be clear,
        // while a point near the middle must be solid.
        EXPECT_EQ(alphaAt(*gem, 2, 2), 0) << colour;
        EXPECT_EQ(alphaAt(*gem, 253, 253), 0) << colour;
        EXPECT_EQ(alphaAt(*gem, 128, 140), 255) << colour;
    }
}

} // namespace
} // namespace numbleap::artgen
