/*
 * Reads style flags from content, either as a single value or as a list joined by or.
 */
#include "ui/widgets/text/MeshTextFontStyle.h"

#include "engine/types/Register.h"

VANTREL_ENUM(Torvane::Ui::MeshTextFontStyle, Normal, Bold, Italic, LowerCase, UpperCase)

namespace Torvane::Ui {

void ReadValue(MeshTextFontStyle& value, const Engine::Content::Node& node, Engine::ReadContext&) {
    if (!node.IsSequence()) {
        value = static_cast<MeshTextFontStyle>(Engine::ReadEnumValue(typeid(MeshTextFontStyle), node));
        return;
    }
    // Cleared first so that the list replaces the old value; an empty list gives Normal, and
    // `[Bold, UpperCase]` gives 1 | 8 = 9.
    value = MeshTextFontStyle::Normal;
    for (const Engine::Content::Node& flag : node.Items())
        value =
            value | static_cast<MeshTextFontStyle>(Engine::ReadEnumValue(typeid(MeshTextFontStyle), flag));
}

} // namespace Torvane::Ui
