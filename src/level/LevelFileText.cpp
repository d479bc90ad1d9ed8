/*
 * Builds a save file's text by reusing the stored text of each record except the current one,
 * which is serialised on each call.
 */
#include "level/LevelFileText.h"

#include "core/FileText.h"

#include <utility>

namespace numbleap {

namespace {

std::string entryText(const std::string& key, const Json& record) {
    return fileText(Json(key)) + ":" + fileText(record);
}

} // namespace

std::string LevelFileText::of(const Json& records, const std::string& current) {
    if (!records.is_object()) {
        return fileText(records) + "\n";
    }
    std::map<std::string, std::string> kept;
    std::string text = "{";
    for (const auto& [key, record] : records.items()) {
        if (text.size() > 1) {
            text += ',';
        }
        // The current record is left out of kept, so once another level becomes current its text
        // is made afresh.
        if (key == current) {
            text += entryText(key, record);
            continue;
        }
        const auto found = written_.find(key);
        std::string entry =
            found != written_.end() ? std::move(found->second) : entryText(key, record);
        text += entry;
        kept.emplace(key, std::move(entry));
    }
    text += "}\n";
    // Replacing the whole map also drops the texts of keys that records no longer holds.
    written_ = std::move(kept);
    return text;
}

} // namespace numbleap
