#pragma once

#include <cstddef>
#include <string>

namespace numbleap {

class History;

// The route stack manager: the game's routes, oldest first, one of them selected with its data
// shown; TriggerBack goes back one route, GoTo goes back until the selected route is on top. The
// game never quits from here.
class HistoryManager {
public:
    explicit HistoryManager(History& history) : history_(history) {}

    std::size_t selectedIndex = 0;

    // Keeps the selection on an entry of the stack, the last one when it lay beyond; drawn at
    // set-up and after every route change.
    void draw();
    void select(std::size_t index);
    // The selected route's data as JSON indented by two blanks.
    std::string selectedDataText() const;

    void _on_TriggerBack_pressed();
    void _on_GoTo_pressed();

private:
    History& history_;
};

} // namespace numbleap
