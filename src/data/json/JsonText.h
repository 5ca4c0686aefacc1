#pragma once

#include "data/json/JsonValue.h"

#include <string>
#include <string_view>

namespace Torvane::JsonText {

/// Arrays and objects nest at most this deep, in reading and in writing.
inline constexpr int MaxDepth = 64;

/// Reads a whole JSON text. On failure `value` is left null and `error` says why and where.
struct ParseResult {
    JsonValue value;
    std::string error;
    [[nodiscard]] bool Ok() const { return error.empty(); }
};
[[nodiscard]] ParseResult Parse(std::string_view text);

/// Compact, or indented by two blanks. Bytes that are not UTF-8 are written as U+FFFD; a real that
/// is not finite as the text "NaN", "Infinity" or "-Infinity". Throws Engine::InvalidOperationError
/// for nesting deeper than `MaxDepth`.
[[nodiscard]] std::string Write(const JsonValue& value, bool indented = false);

} // namespace Torvane::JsonText
