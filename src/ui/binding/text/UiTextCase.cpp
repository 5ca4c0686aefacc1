/*
 * Changes a text's letter case in place for one of three modes; a value outside the enumeration
 * leaves the text untouched and throws.
 */
#include "ui/binding/text/UiTextCase.h"

#include "data/localisation/TextCase.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_ENUM(Torvane::Ui::UiTextDisplayMode, AsIs, UpperCase, LowerCase)

namespace Torvane::Ui {

void ApplyDisplayMode(UiTextDisplayMode mode, std::string& text) {
    switch (mode) {
    case UiTextDisplayMode::AsIs:
        return;
    case UiTextDisplayMode::UpperCase:
        ToUpperInvariantInPlace(text);
        return;
    case UiTextDisplayMode::LowerCase:
        ToLowerInvariantInPlace(text);
        return;
    }
    // Reached only by a value cast from outside the three modes, such as 7; without type
    // information the message ends in that number.
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(typeid(UiTextDisplayMode));
    const auto value = static_cast<std::int64_t>(mode);
    throw Engine::InvalidOperationError("Unsupported display mode: " +
                                        (info ? info->NameOf(value) : std::to_string(value)));
}

} // namespace Torvane::Ui
