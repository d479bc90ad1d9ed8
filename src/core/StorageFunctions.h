#pragma once

#include "core/JsonValues.h"

namespace numbleap {

// Shape and copy operations on records, shared by the services that keep dictionaries on disk.
// Stateless: the Functions service takes them in as members.
class StorageFunctions {
public:
    // Nested normalisation: the result has exactly the keys of shape, in shape's order, at every
    // level where shape holds a dictionary. Saved values are taken where data has the key,
    // copies of the shape's defaults elsewhere. Data that is not a dictionary counts as empty,
    // at any level, so a damaged nested record is replaced by its defaults.
    Json _normalizeObj(const Json& data, const Json& shape) const;

    // Deep copies of a dictionary and of a list; any other value gives an empty dictionary or
    // list, with one console line.
    Json deepCopyObj(const Json& obj) const;
    Json deepCopyArr(const Json& arr) const;
};

} // namespace numbleap
