/*
 * Seeds the engine from four words: two device draws and the clock's count, split in halves
 * because seed_seq keeps only 32 bits of each value.
 */
#include "platform/RandomSource.h"

#include <chrono>

namespace numbleap {

RandomSource::RandomSource() {
    seedFromChangingSource();
}

void RandomSource::seedFromChangingSource() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq sequence{device(), device(), static_cast<std::uint32_t>(now),
                           static_cast<std::uint32_t>(now >> 32)};
    engine_.seed(sequence);
}

} // namespace numbleap
