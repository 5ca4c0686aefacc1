#pragma once

#include <cstdint>
#include <string>

namespace Torvane::Ui {

/// The letter case a text populator writes its text in.
enum class UiTextDisplayMode : std::uint8_t { AsIs = 0, UpperCase = 1, LowerCase = 2 };

/// Puts `text` in the mode's letter case, by Unicode's rules and the same on every device ("straße"
/// becomes "STRASSE"); an ASCII text changes in place without allocating. A mode that is none of the
/// three is an InvalidOperationError naming it.
void ApplyDisplayMode(UiTextDisplayMode mode, std::string& text);

} // namespace Torvane::Ui
