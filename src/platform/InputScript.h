#pragma once

#include "platform/InputEvent.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// Scripted input for headless runs and tests: the player's actions, one a line, played back frame
// by frame. Coordinates are logical units; "#" starts a comment.
//   press X Y            the pointer goes down (one frame)
//   move X Y             the pointer moves (one frame)
//   release              the pointer goes up where it is (one frame)
//   drag X1 Y1 X2 Y2 ... press at the first point, move through the others at most DRAG_STEP
//                        units a frame, release at the last
//   key NAME             press and release of a key (two frames); Escape or Back is the back
//                        request
//   wait N               N frames without input
//   shot NAME            a PNG of the last frame, NAME.png in the screenshot folder
class InputScript {
public:
    static constexpr float DRAG_STEP = 30;
    // Numbers beyond this, and waits beyond MAX_WAIT frames (half an hour), are refused as
    // mistakes: they would only make a run that never ends.
    static constexpr float MAX_NUMBER = 100000;
    static constexpr int MAX_WAIT = 108000;
    // A whole script runs five hours at most; a longer one is refused before it fills memory.
    static constexpr std::size_t MAX_FRAMES = 10 * MAX_WAIT;
    static constexpr int MAX_REPORTED_LINES = 20;

    // The events of one frame and the shots to take once it is drawn.
    struct Frame {
        std::vector<InputEvent> events;
        std::vector<std::string> shots;
    };

    // Nothing, with one console line per bad line (its number and why), when a line is wrong:
    // a script that does not say what was meant is not played half. Past MAX_REPORTED_LINES bad
    // lines, one more line gives their count instead of a line each.
    static std::optional<InputScript> parse(std::string_view text);
    static std::optional<InputScript> load(const std::filesystem::path& file);

    bool finished() const { return next_ >= frames_.size(); }
    std::size_t frameCount() const { return frames_.size(); }
    // The next frame's input; an empty frame once the script is finished.
    Frame nextFrame();

private:
    std::vector<Frame> frames_;
    std::size_t next_ = 0;
};

} // namespace numbleap
