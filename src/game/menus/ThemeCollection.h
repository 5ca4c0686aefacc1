#pragma once

#include "engine/base/Colour.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <string>
#include <string_view>
#include <vector>

namespace Template {
enum class AreaId;
enum class IdleUpgrade;
} // namespace Template

namespace Game {

/// Icons and colours of the menus' cells, looked up by id, by area or by upgrade.
class ThemeCollection : public Engine::DataAsset {
    VANTREL_TYPE(ThemeCollection, Engine::DataAsset)
public:
    struct Theme {
        std::string id;
        Template::IdleUpgrade upgradeId{};
        Template::AreaId areaId{};
        std::string themeIcon;       // sprite name
        std::string backgroundImage; // sprite name
        Engine::Colour primaryColour;
        Engine::Colour secondaryColour;
        static void Describe(Engine::RecordBuilder<Theme>& record);
    };

    /// The first theme that matches, else the first theme of all; an InvalidOperationError when there
    /// is none at all.
    [[nodiscard]] const Theme& GetTheme(std::string_view id) const;
    [[nodiscard]] const Theme& GetTheme(Template::AreaId area) const;
    [[nodiscard]] const Theme& GetTheme(Template::IdleUpgrade upgrade) const;

    std::vector<Theme> themes;

private:
    static void Describe(Engine::TypeBuilder<ThemeCollection>& type);
    template <typename Match>
    [[nodiscard]] const Theme& FirstOrDefault(Match match) const;
};

} // namespace Game
