#pragma once

#include "data/files/Bytes.h"

#include <string>

namespace Torvane {

/// A text in standard Base64 (with padding, no line breaks).
class Base64String {
public:
    Base64String() = default;

    [[nodiscard]] static Base64String FromBytes(const Bytes& bytes);
    /// Takes `text` as Base64 without checking it; `ToBytes` checks.
    [[nodiscard]] static Base64String FromString(std::string text);

    /// The decoded bytes; throws Engine::FormatError when the text is not Base64.
    [[nodiscard]] Bytes ToBytes() const;
    [[nodiscard]] const std::string& ToString() const { return text; }

    bool operator==(const Base64String&) const = default;

private:
    std::string text;
};

namespace Base64 {
[[nodiscard]] std::string Encode(const Bytes& bytes);
/// Standard alphabet, padding required, white space not allowed; throws Engine::FormatError.
[[nodiscard]] Bytes Decode(std::string_view text);
} // namespace Base64

} // namespace Torvane
