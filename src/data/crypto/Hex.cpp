/*
 * Converts bytes to hexadecimal text and back, high digit first, for the ciphers' keys, messages
 * and nonces and for MD5 digests.
 */
#include "data/crypto/Hex.h"

#include "engine/base/Errors.h"
#include "engine/text/Hex.h"

namespace Torvane {

namespace {

int Nibble(char c) {
    const int value = Engine::Hex::Digit(c);
    if (value < 0)
        throw Engine::ArgumentError(std::string("Invalid hex character '") + c + "'");
    return value;
}

} // namespace

std::string Hex::Encode(const Bytes& bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

Bytes Hex::Decode(std::string_view text) {
    // With an even count ensured here, the loop's `2 * i + 1` stays inside the text.
    if (text.size() % 2 != 0)
        throw Engine::FormatError("Hex string cannot have an odd number of digits");
    Bytes out(text.size() / 2);
    // "4f" gives 4 << 4 | 15 = 79.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(Nibble(text[2 * i]) << 4 | Nibble(text[2 * i + 1]));
    return out;
}

} // namespace Torvane
