/*
 * Looks up menu themes with one shared linear search, to which each GetTheme overload passes its
 * own comparison. The order of the themes matters: the first entry doubles as the fallback, and
 * among duplicates the earlier one wins.
 */
#include "game/menus/ThemeCollection.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>

VANTREL_REGISTER(Game::ThemeCollection)

namespace Game {

void ThemeCollection::Theme::Describe(Engine::RecordBuilder<Theme>& record) {
    record.Field("id", &Theme::id)
        .Field("upgradeId", &Theme::upgradeId)
        .Field("areaId", &Theme::areaId)
        .Field("themeIcon", &Theme::themeIcon)
        .Field("backgroundImage", &Theme::backgroundImage)
        .Field("primaryColour", &Theme::primaryColour)
        .Field("secondaryColour", &Theme::secondaryColour);
}

void ThemeCollection::Describe(Engine::TypeBuilder<ThemeCollection>& type) {
    type.Field("themes", &ThemeCollection::themes);
}

// With themes A, B and C, a search for B returns B and a search for an unlisted D returns A. The
// result refers into the themes vector, so it must not be kept across a change to that vector.
template <typename Match>
const ThemeCollection::Theme& ThemeCollection::FirstOrDefault(Match match) const {
    // front() on an empty vector is undefined, so the fallback needs this check first.
    if (themes.empty())
        throw Engine::InvalidOperationError("The theme collection " + Name() + " has no themes");
    const auto found = std::find_if(themes.begin(), themes.end(), match);
    return found == themes.end() ? themes.front() : *found;
}

const ThemeCollection::Theme& ThemeCollection::GetTheme(std::string_view id) const {
    return FirstOrDefault([&](const Theme& theme) { return theme.id == id; });
}

const ThemeCollection::Theme& ThemeCollection::GetTheme(Template::AreaId area) const {
    return FirstOrDefault([&](const Theme& theme) { return theme.areaId == area; });
}

const ThemeCollection::Theme& ThemeCollection::GetTheme(Template::IdleUpgrade upgrade) const {
    return FirstOrDefault([&](const Theme& theme) { return theme.upgradeId == upgrade; });
}

} // namespace Game
