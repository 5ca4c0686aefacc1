/*
 * Holds the lookups for the gem rows' colours: a theme is found by its id, and a role then picks
 * one of its three colours.
 */
#include "game/menus/IapThemeData.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Game::IAPThemeData)
VANTREL_ENUM(Game::IAPThemeData::ColourEnum, Primary, Secondary, Tertiary)

namespace Game {

void IAPThemeData::Theme::Describe(Engine::RecordBuilder<Theme>& record) {
    record.Field("id", &Theme::id)
        .Field("primaryColour", &Theme::primaryColour)
        .Field("secondaryColour", &Theme::secondaryColour)
        .Field("tertiaryColour", &Theme::tertiaryColour);
}

void IAPThemeData::Describe(Engine::TypeBuilder<IAPThemeData>& type) {
    type.Field("themes", &IAPThemeData::themes);
}

// Primary is also the fallback: a value outside the enum matches no case and ends at the last
// return.
Engine::Colour IAPThemeData::Theme::Colour(ColourEnum which) const {
    switch (which) {
    case ColourEnum::Secondary:
        return secondaryColour;
    case ColourEnum::Tertiary:
        return tertiaryColour;
    case ColourEnum::Primary:
        break;
    }
    return primaryColour;
}

// The empty case must be ruled out first, because the fallback calls front(), which is undefined
// on an empty vector. The reference points into themes and holds only while that vector is not
// changed.
const IAPThemeData::Theme& IAPThemeData::GetTheme(std::string_view id) const {
    if (themes.empty())
        throw Engine::InvalidOperationError("The gem upgrade themes hold no theme");
    const auto found = std::find_if(themes.begin(), themes.end(), [&](const Theme& t) { return t.id == id; });
    return found == themes.end() ? themes.front() : *found;
}

} // namespace Game
