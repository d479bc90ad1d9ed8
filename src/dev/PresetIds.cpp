/*
 * Draws 16 random bytes, overwrites the bits that mark the UUID's version and variant, and writes
 * them as hexadecimal.
 */
#include "dev/PresetIds.h"

#include "platform/RandomSource.h"

#include <array>
#include <cstdint>

namespace numbleap {

std::string newPresetId(RandomSource& random) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random.next() & 0xFFU);
    }
    // Version 4, variant 10xx.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0FU) | 0x40U);
    // Keeps the low six bits and forces the top two to 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);
    constexpr const char* HEX = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += HEX[bytes[i] >> 4U];
        text += HEX[bytes[i] & 0x0FU];
    }
    return text;
}

} // namespace numbleap
