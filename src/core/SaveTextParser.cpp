/*
 * Builds the value from the JSON library's parse events: place stores each value where it belongs,
 * and open also pushes a container so that what follows lands inside it until close pops it. A
 * handler that returns false ends the parse, and parse then gives nothing.
 */
#include "core/SaveTextParser.h"

#include <utility>

namespace numbleap {

std::optional<Json> SaveTextParser::parse(std::string_view text) {
    SaveTextParser parser;
    if (!Json::sax_parse(text, &parser) || !parser.open_.empty()) {
        return std::nullopt;
    }
    return std::move(parser.root_);
}

bool SaveTextParser::key(string_t& name) {
    key_ = std::move(name);
    return true;
}

bool SaveTextParser::place(Json value) {
    if (open_.empty()) {
        root_ = std::move(value);
        placed_ = &root_;
        return true;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
        container.push_back(std::move(value));
        placed_ = &container.back();
    } else {
        // A key given twice keeps its last value, as in any JSON reader.
        Json& slot = container[key_];
        slot = std::move(value);
        placed_ = &slot;
    }
    return true;
}

bool SaveTextParser::open(Json container) {
    if (open_.size() >= MAX_NESTING) {
        return false;
    }
    place(std::move(container));
    // place has just left placed_ on the container's own spot in the tree, so this pointer leads
    // to the stored value and not to the parameter.
    open_.push_back(placed_);
    return true;
}

bool SaveTextParser::close() {
    if (open_.empty()) {
        return false;
    }
    open_.pop_back();
    return true;
}

} // namespace numbleap
