/*
 * Parses a text script into a list of frames and hands them out one at a time. Each line becomes
 * input events, empty frames or a screenshot request on the latest frame; load reads a file and
 * passes its text to parse. Parsing goes on past a bad line, so that one run reports many
 * mistakes, but any bad line or too many frames means no script at all. nextFrame then moves
 * through the finished list once.
 */
#include "platform/InputScript.h"

#include "base/Console.h"
#include "platform/FileStore.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <sstream>

namespace numbleap {

namespace {

using Kind = InputEvent::Kind;

// Reads the numbers after the command; false when one is not a number, is larger than limit
// (far off any screen, by default) or anything else follows.
bool readNumbers(std::istringstream& words, std::vector<float>& numbers,
                 float limit = InputScript::MAX_NUMBER) {
    // Having no numbers at all also gives true, so callers check how many they got.
    std::string word;
    while (words >> word) {
        char* end = nullptr;
        const float value = std::strtof(word.c_str(), &end);
        // The whole word must be used up, so "12px" is refused. strtof also accepts "inf" and
        // "nan", which the finiteness test turns away.
        if (end == word.c_str() || *end != '\0' || !std::isfinite(value) ||
            std::abs(value) > limit) {
            return false;
        }
        numbers.push_back(value);
    }
    return true;
}

// SDL's own name of a key ("space" gives "Space"), or empty when SDL knows no such key.
std::string canonicalKeyName(const std::string& name) {
    // Going from name to code and back gives one spelling for each key, whatever case the script
    // uses.
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    return code == SDLK_UNKNOWN ? std::string{} : std::string(SDL_GetKeyName(code));
}

} // namespace

std::optional<InputScript> InputScript::parse(std::string_view text) {
    InputScript script;
    std::vector<Frame>& frames = script.frames_;
    // Where the last press, move or drag left the pointer; release has no coordinates and uses
    // this.
    Vec2 pointer;
    int badLines = 0;
    bool tooLong = false;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string command;
        // Blank and comment-only lines are skipped, but still counted, so reported line numbers
        // match the text.
        if (!(words >> command)) {
            continue;
        }
        std::string error;
        // Gives the event a frame of its own. At the limit events are dropped and only noted,
        // which bounds the memory while the remaining lines are still checked.
        const auto single = [&](InputEvent event) {
            if (frames.size() < MAX_FRAMES) {
                frames.push_back({{std::move(event)}, {}});
            } else {
                tooLong = true;
            }
        };
        if (command == "press" || command == "move") {
            std::vector<float> numbers;
            if (!readNumbers(words, numbers) || numbers.size() != 2) {
                error = "expected " + command + " X Y";
            } else {
                pointer = {numbers[0], numbers[1]};
                single(InputEvent::pointer(
                    command == "press" ? Kind::PointerPress : Kind::PointerMove, pointer));
            }
        } else if (command == "release") {
            std::string extra;
            if (words >> extra) {
                error = "release takes nothing after it";
            } else {
                single(InputEvent::pointer(Kind::PointerRelease, pointer));
            }
        } else if (command == "drag") {
            std::vector<float> numbers;
            if (!readNumbers(words, numbers) || numbers.size() < 4 || numbers.size() % 2 != 0) {
                error = "expected drag X1 Y1 X2 Y2 ... (two points at least)";
            } else {
                pointer = {numbers[0], numbers[1]};
                single(InputEvent::pointer(Kind::PointerPress, pointer));
                for (std::size_t i = 2; i < numbers.size(); i += 2) {
                    const Vec2 target{numbers[i], numbers[i + 1]};
                    const Vec2 delta = target - pointer;
                    // Rounding up keeps each move within DRAG_STEP: a leg of 100 units takes 4
                    // moves of 25. A leg of no length still gives one move.
                    const auto steps = std::max(
                        1, static_cast<int>(std::ceil(std::hypot(delta.x, delta.y) / DRAG_STEP)));
                    for (int step = 1; step <= steps; ++step) {
                        // The last step has k = 1, so the leg ends on its target.
                        const float k = static_cast<float>(step) / static_cast<float>(steps);
                        single(InputEvent::pointer(Kind::PointerMove, pointer + delta * k));
                    }
                    pointer = target;
                }
                single(InputEvent::pointer(Kind::PointerRelease, pointer));
            }
        } else if (command == "key") {
            std::string name;
            // The rest of the line is taken whole, because key names such as "AC Back" contain
            // spaces.
            std::getline(words >> std::ws, name);
            // Trailing space goes too, including the carriage return of a Windows line ending. The
            // cast is needed because isspace is undefined for negative char values.
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) {
                name.pop_back();
            }
            if (name == "Escape" || name == "Back" || name == "AC Back") {
                single(InputEvent::back());
            } else if (const std::string key = canonicalKeyName(name); key.empty()) {
                error = "no key is called \"" + name + "\"";
            } else {
                single(InputEvent::keyEvent(Kind::KeyPress, key));
                single(InputEvent::keyEvent(Kind::KeyRelease, key));
            }
        } else if (command == "wait") {
            std::vector<float> numbers;
            // MAX_WAIT is passed as the limit because it is above the default MAX_NUMBER, which
            // would refuse waits from 100001 to 108000.
            if (!readNumbers(words, numbers, MAX_WAIT) || numbers.size() != 1 || numbers[0] < 0 ||
                numbers[0] != std::floor(numbers[0]) || numbers[0] > MAX_WAIT) {
                error =
                    "expected wait N, a whole number of frames up to " + std::to_string(MAX_WAIT);
            } else {
                const auto wanted = frames.size() + static_cast<std::size_t>(numbers[0]);
                tooLong = tooLong || wanted > MAX_FRAMES;
                // New frames are empty, which is what waiting means. The list is at most
                // MAX_FRAMES long already, so the cap cannot shorten it.
                frames.resize(std::min(wanted, MAX_FRAMES));
            }
        } else if (command == "shot") {
            std::string name;
            std::string extra;
            if (!(words >> name) || (words >> extra) || name.find('/') != std::string::npos) {
                error = "expected shot NAME, one word without \"/\"";
            } else {
                // A shot belongs to the frame before it; a script that starts with one gets an
                // empty frame to hold it.
                if (frames.empty()) {
                    frames.emplace_back();
                }
                frames.back().shots.push_back(name);
            }
        } else {
            error = "unknown command \"" + command + "\"";
        }
        // Bad lines are counted beyond the reporting limit too, for the total given below.
        if (!error.empty() && ++badLines <= MAX_REPORTED_LINES) {
            console::printLine("Script line " + std::to_string(number) + ": " + error);
        }
    }
    if (badLines > MAX_REPORTED_LINES) {
        console::printLine("Script: " + std::to_string(badLines) + " bad lines in all; the first " +
                           std::to_string(MAX_REPORTED_LINES) + " are shown");
    }
    if (tooLong) {
        console::printLine("Script: longer than " + std::to_string(MAX_FRAMES) +
                           " frames (five hours); not played");
    }
    if (badLines > 0 || tooLong) {
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file) {
    const std::optional<std::string> text = FileStore::readWhole(file);
    if (!text) {
        console::printLine("Script: cannot read \"" + file.string() + "\"");
        return std::nullopt;
    }
    return parse(*text);
}

InputScript::Frame InputScript::nextFrame() {
    if (finished()) {
        return {};
    }
    // The events are moved out, so a frame can be taken only once; the list keeps its length, and
    // frameCount stays the same.
    return std::move(frames_[next_++]);
}

} // namespace numbleap
