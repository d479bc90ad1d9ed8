#include "base/Utf8Prefix.h"

#include <gtest/gtest.h>
#include <string>

namespace numbleap {
namespace {

TEST(Utf8Prefix, KeepsWholeCharactersUpToTheCount) {
    const std::string stray(10, '\x80');
    const struct {
        std::string text;
        std::size_t maxCharacters;
        std::string prefix;
    } cases[] = {
        {"hello", 3, "hel"},
        {"hello", 5, "hello"},
        {"hello", 99, "hello"},
        {"", 4, ""},
        {"abc", 0, ""},
        // é is two bytes, € three and the badger four: each counts once.
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9"},
        {"a\xe2\x82\xac"
         "b",
         2, "a\xe2\x82\xac"},
        {"\xf0\x9f\xa6\xa1\xf0\x9f\xa6\xa1", 1, "\xf0\x9f\xa6\xa1"},
        // Bytes that are not UTF-8 still give at most four bytes a character.
        {stray, 1, stray.substr(0, 4)},
        {stray, 2, stray.substr(0, 8)},
        {"\xc3", 1, "\xc3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8Prefix(c.text, c.maxCharacters), c.prefix) << c.text;
    }
}

} // namespace
} // namespace numbleap
