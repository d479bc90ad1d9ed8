#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace numbleap {

// Every record of the game is an ordered dictionary: keys keep the order they were written in.
using Json = nlohmann::ordered_json;

// The game's text of a number, in plain decimal at any size: a whole value prints all its digits
// without a fraction (3.0 gives "3"), any other value with at most six decimals, rounded, trailing
// zeros dropped (1/3 gives "0.333333"). Minus zero, and what rounds to it, gives "0".
std::string numberText(double value);

// The shortest plain decimal text that reads back as the same finite real, never with an
// exponent: 1e20 gives "100000000000000000000", 1e-7 gives "0.0000001", minus zero "0".
std::string plainDecimalText(double value);

// The text of any value as the game shows it: numbers by numberText, texts unchanged, flags as
// "true"/"false", nothing as "", containers as the files hold them (fileText).
std::string valueText(const Json& value);

// Whole value of a text: the digits before any ".", negative when a "-" comes first; a text
// without digits gives 0. Values past 64 bits are held at the limit.
std::int64_t wholeValue(std::string_view text);

// Whole value of any value: numbers are cut toward zero and held at the 64-bit limits, texts by
// wholeValue, flags give 0 or 1.
std::int64_t wholeOf(const Json& value);

// Real value of any value: numbers as they are, texts parsed as a decimal number (0 when they
// hold none), flags 0 or 1, anything else 0.
double realOf(const Json& value);

// Whether two values are the same by value: numbers compare numerically whether they came back
// as integers or reals (5 equals 5.0); other kinds compare as JSON.
bool sameValue(const Json& a, const Json& b);

// The value under key of a dictionary; nothing when it has no such key or is no dictionary.
const Json& valueUnder(const Json& dictionary, std::string_view key);

// Whether a text is a whole number: an optional single "+" or "-", then one or more digits.
bool isWholeNumberText(std::string_view text);

} // namespace numbleap
