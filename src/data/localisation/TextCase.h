#pragma once

#include <string>
#include <string_view>

namespace Torvane {

/// Unicode case mapping of UTF-8 text, the same on every device (no locale's special rules).
/// Text that is not valid UTF-8 is mapped with its bad bytes replaced.
[[nodiscard]] std::string ToLowerInvariant(std::string_view text);
[[nodiscard]] std::string ToUpperInvariant(std::string_view text);
/// The same in place; an ASCII text is changed without allocating.
void ToLowerInvariantInPlace(std::string& text);
void ToUpperInvariantInPlace(std::string& text);

} // namespace Torvane
