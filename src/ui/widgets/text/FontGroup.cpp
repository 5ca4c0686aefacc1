/*
 * Stores a list of fonts and picks one for a wanted size.
 */
#include "ui/widgets/text/FontGroup.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::FontGroup)

namespace Torvane::Ui {

void FontGroup::Describe(Engine::TypeBuilder<FontGroup>& type) {
    type.Field("fontsBySize", &FontGroup::fontsBySize);
}

// The bisection needs ascending sizes, which SetFonts leaves to its caller. With sizes 20, 40 and
// 60, a wanted 15 gives 20, 45 gives 60 and 80 gives 60.
const GroupFont& FontGroup::GetBestFontForSize(int size) const {
    if (fontsBySize.empty())
        throw Engine::InvalidOperationError("The font group has no fonts");
    if (SmallestFont().size >= size)
        return SmallestFont();
    const auto at = std::lower_bound(fontsBySize.begin(), fontsBySize.end(), size,
                                     [](const GroupFont& font, int wanted) { return font.size < wanted; });
    return at == fontsBySize.end() ? LargestFont() : *at;
}

} // namespace Torvane::Ui
