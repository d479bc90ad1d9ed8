/*
 * Checks how a Route compares its path with patterns, takes parameters out of it and holds its
 * data dictionary. Matching and parameter reading are separate steps: toParams goes by position
 * alone, so a caller who needs the pattern to fit has to ask isMatch first.
 */
#include "core/Route.h"

#include "base/Console.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

// Empty segments don't count, so "//level/" equals "/level" and "" equals "/". A segment starting
// with a colon matches any one segment. With exact off the path may be longer than the pattern,
// but never shorter.
TEST(Route, MatchesPatternsBySegments) {
    const struct {
        const char* path;
        const char* pattern;
        bool exact;
        bool matches;
    } cases[] = {
        {"/journey/forest", "/journey", true, false},
        {"/journey/forest", "/journey", false, true},
        {"/journey/forest", "/journey/:world", true, true},
        {"/arcade/countdown", "/arcade/:", true, true},
        {"/manage-difficulty/edit-preset", "/manage-difficulty", false, true},
        {"/manage-difficulty/edit-preset", "/manage-difficulty", true, false},
        {"/", "/", true, true},
        {"", "/", true, true},
        {"/level", "/", true, false},
        {"/level", "/", false, true},
        {"/level", "level", true, true},
        {"//level/", "/level", true, true},
        {"/level", "/level/", true, true},
        {"/Level", "/level", true, false},
        {"/level", "/level/:x", false, false},
        {"/journey/forest", "/:a/:b", true, true},
        {"/journey/forest", "/store/:b", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Route(c.path).isMatch(c.pattern, c.exact), c.matches)
            << c.path << " ~ " << c.pattern << " exact " << c.exact;
    }
}

TEST(Route, ParametersByPosition) {
    EXPECT_EQ(Route("/journey/forest").toParams("/journey/:world"), Json({{"world", "forest"}}));
    // A colon without a name still captures its segment, under the empty key.
    EXPECT_EQ(Route("/arcade/countdown").toParams("/arcade/:"), Json({{"", "countdown"}}));
    // Literal segments are not compared; a longer pattern gives nothing.
    EXPECT_EQ(Route("/x/y").toParams("/journey/:world"), Json({{"world", "y"}}));
    EXPECT_EQ(Route("/a/b").toParams("/a/:x/:y"), Json::object());
    // Path segments beyond the end of the pattern are ignored, so "c" is dropped.
    EXPECT_EQ(Route("/a/b/c").toParams("/a/:x"), Json({{"x", "b"}}));
}

TEST(Route, DataMustBeADictionary) {
    console::Capture capture;
    EXPECT_EQ(Route("/").data, Json::object());
    EXPECT_EQ(Route("/", Json::object()).data, Json::object());
    EXPECT_TRUE(capture.lines().empty());

    // Data that is no dictionary is replaced by an empty one and reported with one console line,
    // so get and has can rely on a dictionary.
    const Route withNumber("/level", Json(12));
    EXPECT_EQ(withNumber.data, Json::object());
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"History Error: Route data must be a dictionary."});
}

TEST(Route, GetHasSet) {
    Route route("/level", Json{{"level", 12}});
    EXPECT_TRUE(route.has("level"));
    EXPECT_FALSE(route.has("mode"));
    EXPECT_EQ(route.get("level"), Json(12));
    // A missing key reads as null, so has is needed to tell it from a stored null.
    EXPECT_TRUE(route.get("mode").is_null());
    route.set("level", "13");
    EXPECT_EQ(route.get("level"), Json("13"));
}

} // namespace
} // namespace numbleap
