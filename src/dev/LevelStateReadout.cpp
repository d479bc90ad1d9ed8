/*
 * Renders the level service's two states to text and compares each with the text kept from the
 * last refresh. The copy buttons hand out those kept texts, so they give what the last refresh
 * saw.
 */
#include "dev/LevelStateReadout.h"

#include "core/JsonValues.h"
#include "level/LevelStore.h"

#include <utility>

namespace numbleap {

namespace {

Json selectionJson(const SelectionState& state) {
    Json descriptors = Json::array();
    for (const SelectionDescriptor& descriptor : state.selectedNumberDescriptors) {
        // A descriptor without a position still gets its pos key, holding null.
        Json pos = nullptr;
        if (descriptor.pos) {
            pos = {descriptor.pos->x, descriptor.pos->y};
        }
        descriptors.push_back({{"index", descriptor.index}, {"pos", pos}});
    }
    return {{"isSwiping", state.isSwiping}, {"selectedNumberDescriptors", descriptors}};
}

bool replaceWhenChanged(std::string& shown, std::string text) {
    if (shown == text) {
        return false;
    }
    shown = std::move(text);
    return true;
}

} // namespace

LevelStateReadout::LevelStateReadout(const LevelStore& levelStore, ClipboardSetter clipboard)
    : levelStore_(levelStore), clipboard_(std::move(clipboard)) {}

bool LevelStateReadout::refresh() {
    // Both results are worked out before they are joined: calling the second one inside the ||
    // would skip its update whenever the first text had changed.
    const bool fileStateChanged =
        replaceWhenChanged(prevFileStateText, levelStore_.fileState.dump(2));
    const bool stateChanged =
        replaceWhenChanged(prevStateText, selectionJson(levelStore_.state).dump(2));
    return fileStateChanged || stateChanged;
}

} // namespace numbleap
