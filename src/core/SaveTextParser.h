#pragma once

#include "core/JsonValues.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace numbleap {

// Turns the text of a save into its value in one pass: numbers come back as reals, whatever
// digits they were written with, and nesting deeper than any file of the game is refused, so a
// hostile file cannot exhaust the stack later on.
class SaveTextParser : public Json::json_sax_t {
public:
    static constexpr std::size_t MAX_NESTING = 200;

    // Nothing when text is not one JSON value or nests deeper than MAX_NESTING.
    static std::optional<Json> parse(std::string_view text);

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(number_integer_t value) override {
        return place(static_cast<double>(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return place(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return place(value);
    }
    bool string(string_t& value) override { return place(std::move(value)); }
    // JSON text holds no binary values.
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*elements*/) override { return open(Json::object()); }
    bool key(string_t& name) override;
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const Json::exception& /*error*/) override {
        return false;
    }

private:
    SaveTextParser() = default;

    // Puts a value where the text has it: the root, the next element of the open list, or the
    // open dictionary's value of the last key. Always true: parsing goes on.
    bool place(Json value);
    bool open(Json container);
    bool close();

    Json root_;
    // The containers being filled, outermost first. Each is the last value placed in the one
    // before it, which grows no further while it is open, so the pointers stay valid.
    std::vector<Json*> open_;
    string_t key_;
    Json* placed_ = nullptr;
};

} // namespace numbleap
