/*
 * Converts between bytes and padded Base64 text. Encode turns each three bytes into four
 * characters, and Decode reverses this through a lookup table computed at compile time from the
 * same alphabet. Base64String wraps such a text and leaves checking to Decode.
 */
#include "data/files/Base64String.h"

#include "engine/base/Errors.h"

#include <array>

namespace Torvane {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet are marked with -1.
    for (int& entry : table)
        entry = -1;
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> decodeTable = MakeDecodeTable();

[[noreturn]] void NotBase64() {
    throw Engine::FormatError("The input is not a valid Base-64 string as it contains a non-base 64 "
                              "character, more than two padding characters, or an illegal character "
                              "among the padding characters.");
}

int Sextet(char c) {
    // `char` may be signed; without the cast, a character above 127 could give a negative index.
    const int value = decodeTable[static_cast<unsigned char>(c)];
    if (value < 0)
        NotBase64();
    return value;
}

} // namespace

std::string Base64::Encode(const Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes of the last group count as zero and '=' takes their places. The single
        // byte 0x4D gives the block 0x4D0000, the sextets 19 and 16, and the text "TQ==".
        const std::size_t left = bytes.size() - i;
        const std::uint32_t block = (std::uint32_t{bytes[i]} << 16) |
                                    (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0u) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0u);
        out += alphabet[(block >> 18) & 63];
        out += alphabet[(block >> 12) & 63];
        out += left > 1 ? alphabet[(block >> 6) & 63] : '=';
        out += left > 2 ? alphabet[block & 63] : '=';
    }
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        NotBase64();
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group. Any other '=' reaches Sextet, which
        // throws because it is not in the alphabet: "TQ=a" has padding 0 and fails at its third
        // character.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t block = 0;
        for (int k = 0; k < 4 - padding; ++k)
            block |= static_cast<std::uint32_t>(Sextet(text[i + k])) << (18 - 6 * k);
        // For "TQ==" two sextets are read, 19 << 18 and 16 << 12, making 0x4D0000; only the top
        // byte, 0x4D, is kept. Each padding character means one byte fewer.
        out.push_back(static_cast<std::uint8_t>(block >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(block >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(block));
    }
    return out;
}

Base64String Base64String::FromBytes(const Bytes& bytes) { return FromString(Base64::Encode(bytes)); }

Base64String Base64String::FromString(std::string text) {
    Base64String result;
    result.text = std::move(text);
    return result;
}

Bytes Base64String::ToBytes() const { return Base64::Decode(text); }

} // namespace Torvane
