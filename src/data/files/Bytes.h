#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

/// Raw file, digest and cipher contents.
using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
[[nodiscard]] inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Torvane
