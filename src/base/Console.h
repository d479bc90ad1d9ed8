#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numbleap::console {

// Where console lines go: standard error unless a test has taken them.
using Sink = std::function<void(std::string_view)>;

inline Sink& sink() {
    static Sink current;
    return current;
}

// One diagnostic line on the console: a call that made no sense, a file that could not be read.
inline void printLine(std::string_view line) {
    if (const Sink& current = sink()) {
        current(line);
        return;
    }
    std::cerr << line << '\n';
}

// Collects every console line while it lives; tests use it to check what the game reported.
class Capture {
public:
    Capture()
        : previous_(std::exchange(sink(),
                                  [this](std::string_view line) { lines_.emplace_back(line); })) {}
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture() { sink() = std::move(previous_); }

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    Sink previous_;
    std::vector<std::string> lines_;
};

} // namespace numbleap::console
