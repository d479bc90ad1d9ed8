/*
 * Declares the game's flags and checks their values as the parser reads them. A value that needs a
 * check passes through one helper, whose parse function either stores it in the options or returns
 * the message for the refusal. Numbers go through a strict decimal reader, so odd spellings are
 * refused instead of being read as something else. A last step, once the whole line is parsed,
 * settles the window size, because that depends on two flags together. The options must outlive
 * the parsing, as the callbacks write to them by reference.
 */
#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "app/DecimalArgument.h"
#include "app/OpenFlag.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace numbleap {

namespace {

// The value of text when it is plain decimal digits and no more than max.
std::optional<std::uint64_t> decimalUpTo(std::string_view text, std::uint64_t max) {
    const std::optional<std::uint64_t> value = decimalArgument<std::uint64_t>(text);
    // A text that is no number and one above max give the same empty result, so callers need a
    // single message for both.
    return value && *value <= max ? value : std::nullopt;
}

// Parses "WxH" into a window size, or gives what is wrong with it.
std::string parseWindowSize(const std::string& text, AppOptions& options) {
    const std::string expected = "expected WIDTHxHEIGHT in whole pixels, each from " +
                                 std::to_string(MIN_WINDOW_SIDE) + " to " +
                                 std::to_string(MAX_WINDOW_SIDE) + ", for example 540x960";
    // The first "x" splits the text. For "540x960" it is at 3, so the sides are "540" and "960";
    // "1x2x3" leaves "2x3" as the height, which the digit check refuses.
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return expected;
    }
    const auto side = [&text](std::size_t from, std::size_t count) {
        // The upper limit is checked before the cast to int, so the cast cannot lose anything; the
        // lower limit is tested afterwards.
        const auto value = decimalUpTo(std::string_view(text).substr(from, count), MAX_WINDOW_SIDE);
        return value && *value >= MIN_WINDOW_SIDE ? std::optional<int>(static_cast<int>(*value))
                                                  : std::nullopt;
    };
    const std::optional<int> width = side(0, cross);
    // With nothing after the "x", as in "540x", the start equals the text's length, which substr
    // accepts; the empty piece is then refused as a number.
    const std::optional<int> height = side(cross + 1, std::string::npos);
    if (!width || !height) {
        return expected;
    }
    // Stored only when both sides are good, so a refused size never leaves one new side beside an
    // old one.
    options.windowWidth = *width;
    options.windowHeight = *height;
    return {};
}

// An option whose text is checked and turned into its value by parse, which gives what is
// wrong with the text, or nothing when it was taken.
template <typename Parse>
CLI::Option* addCheckedOption(CLI::App& parser, const std::string& name, Parse parse,
                              const std::string& description, const std::string& typeName) {
    // The name and the parse function are captured by value, because the parser calls this after
    // the helper has returned. Whatever parse itself refers to must still exist by then.
    return parser
        .add_option_function<std::string>(
            name,
            [name, parse](const std::string& text) {
                if (const std::string error = parse(text); !error.empty()) {
                    // Throwing turns the message into a parse error that carries the flag's name,
                    // which the parser's failure message then prints.
                    throw CLI::ValidationError(name, error);
                }
            },
            description)
        ->type_name(typeName);
}

// A folder option that refuses an empty name, which would silently mean the default folder.
CLI::Option* addFolderOption(CLI::App& parser, const std::string& name, std::string& folder,
                             const std::string& description) {
    return addCheckedOption(
        parser, name,
        [&folder](const std::string& text) -> std::string {
            if (text.empty()) {
                return "needs a folder name; leave the option out to use the default";
            }
            folder = text;
            return {};
        },
        description, "DIR");
}

} // namespace

void addGameFlags(CLI::App& parser, AppOptions& options) {
    // A refused command line is told in one line: the flag and what is wrong with its value.
    parser.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    parser.set_version_flag("--version", std::string("numbleap ") + build::VERSION,
                            "Print the game's version and end");
    addFolderOption(parser, "--data-dir", options.dataDir,
                    "Folder for saves instead of the per-user one");
    addFolderOption(parser, "--assets", options.assetsDir,
                    "Folder of the game's read-only resources");
    addCheckedOption(
        parser, "--seed",
        [&options](const std::string& text) -> std::string {
            // The limit is the type's own maximum, so only texts that are not plain digits, or
            // numbers past 64 bits, are refused. "-1" is among them, as the type has no sign.
            const auto seed = decimalUpTo(text, std::numeric_limits<std::uint64_t>::max());
            if (!seed) {
                return "expected a whole number from 0 to " +
                       std::to_string(std::numeric_limits<std::uint64_t>::max());
            }
            options.seed = *seed;
            return {};
        },
        "Seed of the random source, for reproducible levels", "N");
    parser.add_flag("--headless", options.headless,
                    "Offscreen video, software renderer, dummy audio, fixed time step");
    addCheckedOption(
        parser, "--frames",
        [&options](const std::string& text) -> std::string {
            // Limited to what an int holds, so that the cast below keeps the value. 0 is accepted
            // and differs from leaving the flag out, which sets no limit.
            const auto frames = decimalUpTo(text, std::numeric_limits<int>::max());
            if (!frames) {
                return "expected a whole number of frames from 0 to " +
                       std::to_string(std::numeric_limits<int>::max());
            }
            options.frames = static_cast<int>(*frames);
            return {};
        },
        "Stop after this many frames (0: right after the start)", "N");
    // The file's existence is checked during parsing, so a mistyped path ends the run before a
    // window opens.
    parser.add_option("--script", options.scriptFile, "Scripted input, one action per line")
        ->check(CLI::ExistingFile);
    addFolderOption(parser, "--screenshot-dir", options.screenshotDir,
                    "Where shot lines write PNGs");
    // The option is kept to ask later whether it was given; the size alone cannot tell, since a
    // player may type the default 540x960.
    auto* window = addCheckedOption(
        parser, "--window",
        [&options](const std::string& text) { return parseWindowSize(text, options); },
        "Window size in pixels, WIDTHxHEIGHT (default 540x960, headless 1080x1920)", "WxH");
    parser.add_flag("--gallery", options.gallery, "Show the widget gallery");
    addOpenFlag(parser, options);
    // Runs after the flags have been read, so --headless and --window may come in either order. A
    // size that was given stays; only a headless run without one changes from 540x960 to
    // 1080x1920.
    parser.parse_complete_callback([&options, window] {
        options.windowGiven = window->count() > 0;
        if (options.headless && window->count() == 0) {
            options.windowWidth = 1080;
            options.windowHeight = 1920;
        }
    });
}

} // namespace numbleap
