#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Torvane {

/// A fixed number of bits; bit i lies in byte i / 8 at position i % 8 from the least significant bit.
class BitField {
public:
    static constexpr int bitsInByte = 8;

    /// All bits clear; no bytes at all for zero or fewer bits.
    explicit BitField(int totalBits);

    /// A 32-bit field whose bit k is bit k of `value`.
    [[nodiscard]] static BitField FromInt(std::int32_t value);

    [[nodiscard]] int MaxBits() const { return maxBits; }
    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytesArray; }

    /// Throw IndexOutOfRangeError for an index outside [0, MaxBits()).
    [[nodiscard]] bool Get(int index) const;
    void Set(int index, bool value);

    /// The bits as an integer, byte 0 lowest; throws InvalidOperationError above 32 bits.
    [[nodiscard]] std::int32_t ToInt() const;
    [[nodiscard]] BitField Clone() const { return *this; }

    /// Same size and same bits.
    bool operator==(const BitField& other) const = default;

    /// The bytes from last to first, eight binary digits each, most significant first.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::size_t Hash() const;

private:
    void CheckIndex(int index) const;

    std::vector<std::uint8_t> bytesArray;
    int maxBits;
};

} // namespace Torvane

template <>
struct std::hash<Torvane::BitField> {
    std::size_t operator()(const Torvane::BitField& field) const { return field.Hash(); }
};
