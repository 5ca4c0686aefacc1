#pragma once

#include "engine/base/Colour.h"
#include "engine/types/Codecs.h"

#include <string>
#include <vector>

namespace Template {
enum class AreaId;
}

namespace Game {

/// The colours and pictures with which the menus show a group of areas.
struct BuildingTheme {
    std::string name;
    std::string themeIcon; // sprite name
    Engine::Colour primaryColour;
    Engine::Colour secondaryColour;
    std::vector<Template::AreaId> buildingIDs;
    std::string buiildingBackgroundImage; // sprite name
    Engine::Colour fillColor;
    Engine::Colour backgroundColor;

    static void Describe(Engine::RecordBuilder<BuildingTheme>& record);
};

} // namespace Game
