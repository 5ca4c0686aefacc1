#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Keys and values in the order they were first set.
using PreferenceEntries = std::vector<std::pair<std::string, std::string>>;

/// The text of a preference file: a header line, one escaped `key<TAB>value` line per entry, and a
/// closing line with the entry count and a CRC-32 of everything before it, so that a torn or altered
/// file is told apart from a good one.
[[nodiscard]] std::string WritePreferenceText(const PreferenceEntries& entries);

/// Throws `Engine::FormatError` for anything that is not a whole, intact preference file.
[[nodiscard]] PreferenceEntries ReadPreferenceText(std::string_view text);

/// CRC-32 as in zlib and PNG (reflected polynomial 0xEDB88320).
[[nodiscard]] std::uint32_t Crc32(std::string_view data);

} // namespace Platform
