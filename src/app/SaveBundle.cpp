/*
 * Packs the saves of a folder into one JSON dictionary and puts such a dictionary back in their
 * place. SaveNames decides in both directions which files count as saves and what shape each must
 * have. A bundle from elsewhere goes through fault before restore, which relies on its structure
 * and its file names without testing them again. Files are read and written through FileStore,
 * whose errors end up in leftOut or in the failure text.
 */
#include "app/SaveBundle.h"

#include "app/SaveNames.h"
#include "core/FileText.h"
#include "core/SaveTextParser.h"
#include "platform/FileStore.h"

#include <algorithm>
#include <system_error>

namespace numbleap {

// A folder that cannot be opened gives an empty list. Subfolders, such as those restore makes for
// replaced saves, and files with other names are passed over.
std::vector<std::string> SaveBundle::savesIn(const std::filesystem::path& dataDirectory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && SaveNames::kindOf(name)) {
            names.push_back(name);
        }
    }
    // Directory iteration has no fixed order; sorting makes the order of copying and of the
    // messages repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

Json SaveBundle::collect(const std::filesystem::path& dataDirectory,
                         std::vector<std::string>& leftOut) {
    Json files = Json::object();
    for (const std::string& name : savesIn(dataDirectory)) {
        std::string whyNot;
        const std::optional<std::string> text = FileStore::readWhole(dataDirectory / name, &whyNot);
        if (!text) {
            leftOut.push_back(name + " cannot be read: " + whyNot);
            continue;
        }
        // A file of nothing but white space is skipped without a line in leftOut.
        if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        std::optional<Json> data = SaveTextParser::parse(*text);
        // The dereference holds because savesIn returns only names that have a kind.
        const SaveNames::Kind kind = *SaveNames::kindOf(name);
        if (!data) {
            leftOut.push_back(name + " is not JSON");
        } else if (!SaveNames::fits(kind, *data)) {
            leftOut.push_back(name + " does not hold " + std::string(SaveNames::described(kind)));
        } else {
            files[name] = std::move(*data);
        }
    }
    return Json{{"format", FORMAT}, {"version", VERSION}, {"files", std::move(files)}};
}

std::optional<std::string> SaveBundle::fault(const Json& bundle) {
    if (!bundle.is_object() || bundle.value("format", Json()) != FORMAT) {
        return "is not a backup of Numbleap's saves";
    }
    const Json version = bundle.value("version", Json());
    // Compared as a number, so 1 and 1.0 both pass; a missing version is null and is reported as
    // (none).
    if (!version.is_number() || version.get<double>() != VERSION) {
        return "is a backup of version " + (version.is_null() ? "(none)" : fileText(version)) +
               "; this game restores version " + std::to_string(VERSION);
    }
    const Json files = bundle.value("files", Json());
    if (!files.is_object()) {
        return "holds no dictionary of files";
    }
    for (const auto& [name, data] : files.items()) {
        // Restore appends these names to the data directory, so a name with a path in it must be
        // stopped here. Testing this before the kind also gives it a message of its own.
        if (!SaveNames::staysInside(name)) {
            return "names a file outside the data directory: \"" + name + "\"";
        }
        const std::optional<SaveNames::Kind> kind = SaveNames::kindOf(name);
        if (!kind) {
            return "names a file the game does not keep: \"" + name + "\"";
        }
        if (!SaveNames::fits(*kind, data)) {
            return "holds " + name + " that is not " + std::string(SaveNames::described(*kind));
        }
    }
    return std::nullopt;
}

// Call it only with a bundle for which fault returned nothing: the files entry is read without a
// test. The order is copy, write, remove, and the first failure ends the work with the reason in
// failure.
SaveBundle::Restored SaveBundle::restore(const std::filesystem::path& dataDirectory,
                                         const Json& bundle, std::string_view stamp) {
    Restored restored;
    // Listed before anything is written, so the last loop looks only at saves that were there
    // beforehand.
    const std::vector<std::string> present = savesIn(dataDirectory);
    if (!present.empty()) {
        std::filesystem::path folder = dataDirectory / ("replaced " + std::string(stamp));
        std::error_code error;
        // create_directory returns false without an error when the folder exists already. For a
        // stamp S the names tried are "replaced S", "replaced S 1", "replaced S 2" and so on, so
        // earlier copies are not overwritten.
        for (int copy = 1; !std::filesystem::create_directory(folder, error); ++copy) {
            if (error) {
                restored.failure = "cannot make " + folder.string() + ": " + error.message();
                return restored;
            }
            folder =
                dataDirectory / ("replaced " + std::string(stamp) + " " + std::to_string(copy));
        }
        // Set before the copying, so that a restore that fails halfway still tells where the
        // copies are.
        restored.keptIn = folder;
        for (const std::string& name : present) {
            std::string whyNot;
            const std::optional<std::string> text =
                FileStore::readWhole(dataDirectory / name, &whyNot);
            const FileStore::Outcome kept =
                text ? FileStore::writeWholeAtomically(folder / name, *text)
                     : FileStore::Outcome{false, whyNot};
            // One save that cannot be read or copied stops the restore while the saves themselves
            // are still untouched.
            if (!kept) {
                restored.failure = "cannot keep " + name + ": " + kept.error;
                return restored;
            }
        }
    }
    const Json& files = bundle["files"];
    for (const auto& [name, data] : files.items()) {
        const FileStore::Outcome written =
            FileStore::writeWholeAtomically(dataDirectory / name, fileText(data) + "\n");
        if (!written) {
            restored.failure = "cannot write " + name + ": " + written.error;
            return restored;
        }
        ++restored.written;
    }
    // Removal comes last, after every new file is in place. With a and b present and a bundle of b
    // and c, b is replaced, c is added and only a is removed.
    for (const std::string& name : present) {
        if (!files.contains(name)) {
            const FileStore::Outcome removed = FileStore::remove(dataDirectory / name);
            if (!removed) {
                restored.failure = "cannot remove " + name + ": " + removed.error;
                return restored;
            }
        }
    }
    return restored;
}

} // namespace numbleap
