#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/war/WarTypes.h"
#include "game/world/airfield/AircraftId.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class SceneObject;
class SplineLine;
class TextLabel;
class Transform;
class UiImage;
} // namespace Engine

namespace Game {

class War;
class WarManager;
class WarMission;

/// A row of cells, one per aircraft type, each showing the type's picture and how many of it stand
/// ready at the airfield, with a padlock while its hangar is locked. The cells are copies of a
/// template cell (children `Picture`, `Count`, `Lock`) placed beside it; the template is hidden.
class WarInventoryRow {
public:
    /// Builds the cells once, named `namePrefix` and the type; a later call keeps them. A tap on a
    /// cell of an unlocked type calls `tapped` when one is given and the template carries a button.
    void Build(Engine::SceneObject& prototype, const std::string& namePrefix,
               const std::vector<AircraftId>& types, std::function<void(AircraftId)> tapped = {});
    void Refresh(const std::array<int, AircraftIdCount>& ready,
                 const std::function<bool(AircraftId)>& unlocked);
    [[nodiscard]] bool Built() const { return !cells.empty(); }
    /// The cell of a type, or null.
    [[nodiscard]] Engine::SceneObject* CellOf(AircraftId type) const;

private:
    struct Cell {
        AircraftId type = AircraftId::Recon1_Low;
        Engine::Ref<Engine::SceneObject> object;
    };
    std::vector<Cell> cells;
};

/// The war map: the land of the war being played, fog over the areas not yet scouted, a marker on
/// the land for every mission, each sortie flying from the base to its target, the links of
/// missions being replenished, and the row of aircraft ready at home.
///
/// Its children are the lands, one object per map id ("map_isles"), each holding `Fog/<area>` (the
/// clouds over an area), `Areas/<area>/Point0..` (where an area's missions stand, slot by slot),
/// `Base` (where flights start) and `Markers` (where the markers go); and the marker template.
class WarMapView : public Engine::Component {
    VANTREL_TYPE(WarMapView, Engine::Component)
public:
    /// Shows the land of `war` and makes its markers, each labelled with `name`; a tap on a marker
    /// or on its aircraft calls `tapped`.
    void Build(const War& war, std::function<void(WarMission&)> tapped,
               const std::function<std::string(const WarMission&)>& name);
    /// Brings fog, markers, flights and links up to date.
    void Refresh(WarManager& manager, std::int32_t now);
    /// Gives every mission of the war the units whose markers stand within reach of its own.
    void AssignReinforcements(WarManager& manager);
    /// The map shown, or empty.
    [[nodiscard]] const std::string& ShownMap() const { return shownMap; }
    [[nodiscard]] std::size_t MarkerCount() const { return markers.size(); }
    /// Where a marker stands on the land, in layout units from the land's centre.
    [[nodiscard]] glm::vec2 MarkerPosition(const WarMission& mission) const;

    /// The inventory row: one cell per hangar type with its ready count. A tap asks `openHangar` for
    /// that type's hangar menu, and the land fades out only when the menu did open: a menu that is
    /// refused (another one is still sliding) leaves the map as it was.
    void BuildInventory(const std::vector<AircraftId>& types, std::function<bool(AircraftId)> openHangar);
    void RefreshInventory(const std::array<int, AircraftIdCount>& ready,
                          const std::function<bool(AircraftId)>& unlocked);
    /// The battle dialog shows its own row of ready aircraft: the map's is put away meanwhile.
    void SetInventoryShown(bool shown);
    [[nodiscard]] bool InventoryShown() const;
    /// Fades the land out while a hangar menu covers it, and back.
    void SetFaded(bool faded);
    [[nodiscard]] bool Faded() const { return faded; }

private:
    static void Describe(Engine::TypeBuilder<WarMapView>& type);

    struct Marker {
        WarMission* mission = nullptr;
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::RectTransform> rect;
        glm::vec2 position{0}; // layout units from the land's centre
    };
    [[nodiscard]] glm::vec2 LandSize() const;
    [[nodiscard]] Engine::SceneObject* InventoryRowObject() const;
    [[nodiscard]] static glm::vec2 PlaceOf(const Engine::RectTransform& point, glm::vec2 land);
    [[nodiscard]] const Marker* FindMarker(const WarMission& mission) const;
    void Line(Engine::SceneObject& marker, const char* name, bool shown, glm::vec2 from, glm::vec2 to) const;

    Engine::Ref<Engine::SceneObject> markerTemplate;
    Engine::Ref<Engine::SceneObject> inventoryTemplate; // a cell, in the row that holds the cells
    Engine::Ref<Engine::CanvasGroup> fadeGroup;

    std::string shownMap;
    Engine::Ref<Engine::SceneObject> land;
    glm::vec2 base{0};
    std::vector<Marker> markers;
    WarInventoryRow inventory;
    bool faded = false;
};

} // namespace Game
