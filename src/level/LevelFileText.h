#pragma once

#include "core/JsonValues.h"

#include <map>
#include <string>

namespace numbleap {

// The text form of a level save file, put together from the text of each record, so that a save
// costs about as much as the record being played, however many runs the file holds. Between two
// loads nothing but the record being played changes, so every other record keeps the text it was
// first written with; a load must forget them. The text is fileText of the records and a
// newline.
class LevelFileText {
public:
    // The records were replaced.
    void forget() { written_.clear(); }
    // The text of records, with the record under current written anew.
    std::string of(const Json& records, const std::string& current);

private:
    // Key -> "key":record, for records other than the one being played.
    std::map<std::string, std::string> written_;
};

} // namespace numbleap
