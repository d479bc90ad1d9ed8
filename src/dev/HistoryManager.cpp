/*
 * Keeps an index into the route stack and goes back through that stack, as long as more than one
 * route is left.
 */
#include "dev/HistoryManager.h"

#include "core/History.h"

namespace numbleap {

void HistoryManager::draw() {
    if (selectedIndex >= history_.size()) {
        selectedIndex = history_.size() - 1;
    }
}

void HistoryManager::select(std::size_t index) {
    selectedIndex = index;
    draw();
}

std::string HistoryManager::selectedDataText() const {
    if (selectedIndex >= history_.size()) {
        return "";
    }
    return history_.history[selectedIndex].data.dump(2);
}

void HistoryManager::_on_TriggerBack_pressed() {
    if (history_.size() > 1) {
        history_.back();
    }
}

void HistoryManager::_on_GoTo_pressed() {
    const std::size_t top = history_.size() - 1;
    if (selectedIndex >= top) {
        return;
    }
    // With five routes and index 1 selected, top is 4 and three steps back leave the selected
    // route on top.
    const std::size_t steps = top - selectedIndex;
    for (std::size_t i = 0; i < steps && history_.size() > 1; ++i) {
        history_.back();
    }
}

} // namespace numbleap
