#pragma once

#include "core/JsonValues.h"

#include <filesystem>

namespace numbleap {

class Database;

// The level records of a level save file, a dictionary from level key to level record. A missing
// file holds none. A file that is not such a dictionary is damaged: it is kept aside as
// <name>.corrupt (one console line, and the toast that Database's damagedFileSetAside brings),
// its sound records are kept and at once written back, and the others are dropped, so that their
// levels are built anew.
Json readLevelFile(Database& database, const std::filesystem::path& path);

// Whether a record holds every key of a level record with its kind ("points" may be missing):
// numbers for "elapsedTime" and "record", a flag for "failed", a dictionary for "hints", a list
// of numbers for "numbers", a list of equation token lists for "equations", and a dictionary of
// lists of numbers for "solvedEquations".
bool isSoundLevelRecord(const Json& record);

// Whether every operand of the current equation (the one after the solved ones) stands on the
// wheel; true when every equation is solved. A hand-edited wheel can break this, and then neither
// the GPS nor, perhaps, the player could answer.
bool currentEquationFitsWheel(const Json& record);

} // namespace numbleap
