/*
 * Claims a randomly named folder and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <random>
#include <string>
#include <system_error>

namespace numbleap::test {

TempDir::TempDir() {
    std::random_device device;
    std::mt19937_64 random(device());
    for (;;) {
        path_ =
            std::filesystem::temp_directory_path() / ("numbleap-test-" + std::to_string(random()));
        // False means the name already exists, so another is drawn and no folder is shared.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
}

TempDir::~TempDir() {
    // Keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace numbleap::test
