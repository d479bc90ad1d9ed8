#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numbleap {

class LevelStore;

// A live view of the level service: its saved state (fileState) and its input state (the
// selection), as JSON indented by two blanks, each copied to the clipboard on request.
class LevelStateReadout {
public:
    // Puts a text on the clipboard; false when it cannot.
    using ClipboardSetter = std::function<bool(std::string_view)>;
    // How often the texts are brought up to date.
    static constexpr double REFRESH_SECONDS = 0.25;

    LevelStateReadout(const LevelStore& levelStore, ClipboardSetter clipboard);

    std::string prevFileStateText;
    std::string prevStateText;

    // One tick of the refresh timer: each text replaced only when it changed; true when one did.
    bool refresh();
    bool _on_CopyFileState_pressed() const { return clipboard_(prevFileStateText); }
    bool _on_CopyState_pressed() const { return clipboard_(prevStateText); }

private:
    const LevelStore& levelStore_;
    ClipboardSetter clipboard_;
};

} // namespace numbleap
