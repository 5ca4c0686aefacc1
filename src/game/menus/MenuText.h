#pragma once

#include "engine/object/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TextLabel;
} // namespace Engine

namespace Game::MenuText {

/// Shows `text` on the label while it lives; a destroyed label is passed over.
void SetText(const Engine::Ref<Engine::TextLabel>& label, const std::string& text);

/// `value` with exactly `decimals` places ("0.00" is 2).
[[nodiscard]] std::string Fixed(double value, int decimals);
/// The shortest text that reads back as `value`: 3, 1.5, 0.25.
[[nodiscard]] std::string General(double value);
/// `pattern` with "{0}", "{1}", ... replaced by the arguments; other braces are left as they are.
[[nodiscard]] std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);
/// At least four digits, zero-padded.
[[nodiscard]] std::string FourDigits(long value);

} // namespace Game::MenuText
