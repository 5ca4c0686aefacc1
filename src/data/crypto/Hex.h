#pragma once

#include "data/files/Bytes.h"

#include <string>
#include <string_view>

namespace Torvane::Hex {

/// Two digits per byte.
[[nodiscard]] std::string Encode(const Bytes& bytes, bool upperCase = false);
/// Two digits per byte, either case. An odd count of digits throws Engine::FormatError, any other
/// character Engine::ArgumentError naming it.
[[nodiscard]] Bytes Decode(std::string_view text);

} // namespace Torvane::Hex
