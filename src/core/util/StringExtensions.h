#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Torvane::StringExtensions {

/// Each byte for which `test` holds becomes `replacement`.
[[nodiscard]] std::string Replace(std::string_view text, const std::function<bool(char)>& test,
                                  char replacement);
/// Each byte replaced by what `mapping` gives for it.
[[nodiscard]] std::string Replace(std::string_view text, const std::function<char(char)>& mapping);
/// "maxLevelCount" becomes "Max Level Count": the first letter upper-cased and a space before every
/// later capital A to Z.
[[nodiscard]] std::string ConvertCamelCaseToHumanReadable(std::string_view text);

} // namespace Torvane::StringExtensions
