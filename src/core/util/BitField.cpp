/*
 * Packs flags into bytes; Get and Set pass CheckIndex first, so the spare bits of a partly used
 * last byte stay zero when ToInt, ToString and Hash read whole bytes.
 */
#include "core/util/BitField.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Torvane {

// Rounds up to whole bytes: 9 bits give (9 - 1) / 8 + 1 = 2. Zero needs its own case, since (0 -
// 1) / 8 truncates to 0 and would yield one byte.
BitField::BitField(int totalBits)
    : bytesArray(totalBits <= 0 ? 0 : static_cast<std::size_t>((totalBits - 1) / bitsInByte + 1), 0),
      maxBits(totalBits) {}

BitField BitField::FromInt(std::int32_t value) {
    BitField field(32);
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < field.bytesArray.size(); ++i)
        field.bytesArray[i] = static_cast<std::uint8_t>(bits >> (bitsInByte * i));
    return field;
}

void BitField::CheckIndex(int index) const {
    if (index < 0 || index >= maxBits)
        throw Engine::IndexOutOfRangeError(
            fmt::format("The bit [{}] is out of range. Max bit: {}", index, maxBits));
}

bool BitField::Get(int index) const {
    CheckIndex(index);
    return (bytesArray[static_cast<std::size_t>(index / bitsInByte)] >> (index % bitsInByte) & 1) != 0;
}

void BitField::Set(int index, bool value) {
    CheckIndex(index);
    std::uint8_t& byte = bytesArray[static_cast<std::size_t>(index / bitsInByte)];
    // Index 10 picks byte 1 and mask 1 << 2 = 4.
    const auto mask = static_cast<std::uint8_t>(1u << (index % bitsInByte));
    byte = static_cast<std::uint8_t>(value ? byte | mask : byte & ~mask);
}

std::int32_t BitField::ToInt() const {
    // The declared size decides, not the bits set: a 33-bit field throws even when all clear.
    if (maxBits > 32)
        throw Engine::InvalidOperationError(fmt::format(
            "By doing this you will lose the precision! Int is 32bit, and your bitfield mask is: {}",
            maxBits));
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytesArray.size(); ++i)
        bits |= static_cast<std::uint32_t>(bytesArray[i]) << (bitsInByte * i);
    return static_cast<std::int32_t>(bits);
}

std::string BitField::ToString() const {
    std::string text;
    // Spare bits print too, so a 12-bit field gives 16 digits.
    for (auto byte = bytesArray.rbegin(); byte != bytesArray.rend(); ++byte)
        text += fmt::format("{:08b}", *byte);
    return text;
}

std::size_t BitField::Hash() const {
    std::size_t hash = std::hash<int>{}(maxBits);
    for (std::uint8_t byte : bytesArray)
        hash = hash * 31 + byte;
    return hash;
}

} // namespace Torvane
