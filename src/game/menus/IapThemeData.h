#pragma once

#include "engine/base/Colour.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// The colour sets the gem upgrade rows take in turn.
class IAPThemeData : public Engine::DataAsset {
    VANTREL_TYPE(IAPThemeData, Engine::DataAsset)
public:
    enum class ColourEnum : std::int32_t { Primary = 0, Secondary = 1, Tertiary = 2 };

    struct Theme {
        std::string id;
        Engine::Colour primaryColour;
        Engine::Colour secondaryColour;
        Engine::Colour tertiaryColour;
        [[nodiscard]] Engine::Colour Colour(ColourEnum which) const;
        static void Describe(Engine::RecordBuilder<Theme>& record);
    };

    /// The first theme with that id, else the first theme; an InvalidOperationError when there is none.
    [[nodiscard]] const Theme& GetTheme(std::string_view id) const;

    std::vector<Theme> themes;

private:
    static void Describe(Engine::TypeBuilder<IAPThemeData>& type);
};

} // namespace Game
