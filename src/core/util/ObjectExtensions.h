#pragma once

#include <any>

namespace Torvane::ObjectExtensions {

/// Whether the value holds a signed or unsigned integer of 8, 16, 32 or 64 bits (exactly those types);
/// false for an empty value.
[[nodiscard]] bool IsIntegerNumber(const std::any& value);
/// Whether the value holds a float, a double or a long double.
[[nodiscard]] bool IsRealNumber(const std::any& value);
[[nodiscard]] inline bool IsNumber(const std::any& value) {
    return IsIntegerNumber(value) || IsRealNumber(value);
}

} // namespace Torvane::ObjectExtensions
