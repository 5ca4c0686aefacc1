/*
 * Small helpers that format numbers, fill text patterns and put the result on a label.
 */
#include "game/menus/MenuText.h"

#include "engine/ui/graphics/TextLabel.h"

#include <fmt/format.h>

namespace Game::MenuText {

void SetText(const Engine::Ref<Engine::TextLabel>& label, const std::string& text) {
    if (Engine::TextLabel* live = label.Get())
        live->SetText(text);
}

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string General(double value) { return fmt::format("{}", value); }

std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern.find('}', i);
        // "{}" fails this test, and "{x}" the digit test below; both are copied as they stand, as
        // is an index past the arguments: "{0}/{2}" with "3" and "5" gives "3/{2}".
        if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
                const std::size_t index = std::stoul(std::string(digits));
                if (index < arguments.size()) {
                    result += arguments[index];
                    // The loop's own step then passes the closing brace. Inserted text is not
                    // searched for placeholders.
                    i = close;
                    continue;
                }
            }
        }
        result += pattern[i];
    }
    return result;
}

std::string FourDigits(long value) { return fmt::format("{:04d}", value); }

} // namespace Game::MenuText
