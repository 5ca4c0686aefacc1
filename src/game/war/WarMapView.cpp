/*
 * Draws the current war on its authored land and keeps the aircraft row beneath the same view.
 * Build picks the land and makes a marker for each mission; Refresh then updates those markers
 * from mission state, and AssignReinforcements hands each mission its helpers by marker distance.
 * Both do nothing unless the current war's map is the one last built. Markers hold plain mission
 * pointers, so Build must run again whenever the missions are replaced. WarInventoryRow makes its
 * cells once and afterwards only refreshes them.
 */
#include "game/war/WarMapView.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/SplineLine.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/war/War.h"
#include "game/war/WarManager.h"
#include "game/war/WarMapLayout.h"
#include "game/war/WarMission.h"
#include "game/war/WarOdds.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::WarMapView)

namespace Game {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Returns null for a path that does not exist. The helpers below pass that on or do nothing, so a
// marker may lack any of its optional parts.
Engine::SceneObject* Child(const Engine::SceneObject& parent, std::string_view path) {
    Engine::Transform* found = parent.GetTransform().Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

template <typename T>
T* ChildComponent(const Engine::SceneObject& parent, std::string_view path) {
    Engine::SceneObject* object = Child(parent, path);
    return object ? object->GetComponent<T>() : nullptr;
}

void Show(const Engine::SceneObject& parent, std::string_view path, bool shown) {
    // Touches the object only when its state differs, since Refresh calls this for many parts of
    // each marker.
    if (Engine::SceneObject* object = Child(parent, path); object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void Write(const Engine::SceneObject& parent, std::string_view path, const std::string& text) {
    if (auto* label = ChildComponent<Engine::TextLabel>(parent, path))
        label->SetText(text);
}

Engine::RectTransform* RectOf(const Engine::SceneObject& object) {
    // Gives null for an object whose transform is not a RectTransform.
    return dynamic_cast<Engine::RectTransform*>(&object.GetTransform());
}

} // namespace

void WarMapView::Describe(Engine::TypeBuilder<WarMapView>& type) {
    // Only the marker template is required: Build throws without it, while a missing inventory
    // template or fade group just leaves that feature out.
    type.Field("markerTemplate", &WarMapView::markerTemplate)
        .Field("inventoryTemplate", &WarMapView::inventoryTemplate)
        .Field("fadeGroup", &WarMapView::fadeGroup);
}

glm::vec2 WarMapView::LandSize() const {
    const Engine::SceneObject* shown = land.Get();
    const Engine::RectTransform* rect = shown ? RectOf(*shown) : nullptr;
    // Without a land the size is zero, and PlaceOf then gives only a point's own offset.
    if (!rect)
        return {0, 0};
    const Engine::Rect area = rect->GetRect();
    return {area.width, area.height};
}

// A point pinned to a fraction of the land, as the lands are authored: its place from the centre.
glm::vec2 WarMapView::PlaceOf(const Engine::RectTransform& point, glm::vec2 size) {
    // An anchor at (0.75, 0.5) with an offset of (10, 0) on a land of 1080 by 1390 lies at (280,
    // 0) from the centre. Only the lower anchor is read, so both anchors must be the same.
    return (point.AnchorMin() - glm::vec2(0.5f)) * size + point.AnchoredPosition();
}

void WarMapView::Build(const War& war, std::function<void(WarMission&)> tapped,
                       const std::function<std::string(const WarMission&)>& name) {
    // Markers of the last war go first, as their buttons and pointers still refer to its missions.
    for (Marker& marker : markers)
        if (Engine::SceneObject* object = marker.object.Get())
            App().Destroy(*object);
    markers.clear();
    // Cleared before the search so that, if no land matches and this throws, Refresh finds no land
    // and does nothing.
    land = {};
    shownMap = war.MapId();
    Engine::SceneObject* chosen = nullptr;
    for (Engine::Transform* child : GetTransform().Children()) {
        Engine::SceneObject& object = child->GetSceneObject();
        // Only children whose names start with the prefix are lands; the others keep their state.
        if (object.Name().rfind("map_", 0) != 0)
            continue;
        const bool match = object.Name() == war.MapId();
        object.SetActive(match);
        if (match)
            chosen = &object;
    }
    if (!chosen)
        throw Engine::InvalidOperationError("No Map for current war");
    land = Engine::Ref<Engine::SceneObject>(chosen);
    Engine::SceneObject* markerParent = Child(*chosen, "Markers");
    Engine::SceneObject* prototype = markerTemplate.Get();
    if (!markerParent || !prototype)
        throw Engine::InvalidOperationError("The war map " + war.MapId() +
                                            " has no markers or marker template");
    for (const WarArea* area : war.WarAreas()) {
        const std::vector<WarMission*> missions = area->MissionsInArea();
        for (std::size_t slot = 0; slot < missions.size(); ++slot) {
            WarMission* mission = missions[slot];
            // An empty slot gets no marker but still counts, so a mission in slot 2 uses Point2
            // even when slot 1 is empty.
            if (mission->Id() == MissionId::Null)
                continue;
            auto* point = ChildComponent<Engine::RectTransform>(*chosen, "Areas/" + area->AreaId() +
                                                                             "/Point" + std::to_string(slot));
            if (!point)
                throw Engine::InvalidOperationError("The war map " + war.MapId() + " has no point " +
                                                    std::to_string(slot) + " in " + area->AreaId());
            Engine::SceneObject& copy = Engine::Instantiate(*prototype, &markerParent->GetTransform());
            copy.SetName(mission->KeyPrefix());
            // After the first Build the template is inactive, so its copies have to be switched
            // on.
            copy.SetActive(true);
            Engine::RectTransform* rect = RectOf(copy);
            // Taking over the point's anchors keeps the marker at the same fraction of the land at
            // any size. The template must have a RectTransform, as rect is used unchecked.
            rect->SetAnchors(point->AnchorMin(), point->AnchorMax());
            rect->SetAnchoredPosition(point->AnchoredPosition());
            if (auto* icon = ChildComponent<Engine::UiImage>(copy, "Pin/Icon"))
                icon->SetSprite(WarMapLayout::MissionSprite(mission->Type()));
            Write(copy, "Pin/Name", name(*mission));
            for (const char* part : {"Plane/Picture", "Plane/Shadow"})
                if (auto* plane = ChildComponent<Engine::UiImage>(copy, part))
                    plane->SetSprite("aircraft_" + Lower(Game::Name(mission->AttackerType())));
            for (const char* button : {"Pin", "Plane"})
                if (auto* control = ChildComponent<Engine::Button>(copy, button))
                    control->onClick.Subscribe([tapped, mission] { tapped(*mission); });
            // The position is a placeholder until the first Refresh works it out.
            markers.push_back({mission,
                               Engine::Ref<Engine::SceneObject>(&copy),
                               Engine::Ref<Engine::RectTransform>(rect),
                               {0, 0}});
        }
    }
    // Hidden once the copies are made, so the template does not show as a marker of its own.
    prototype->SetActive(false);
}

const WarMapView::Marker* WarMapView::FindMarker(const WarMission& mission) const {
    for (const Marker& marker : markers)
        if (marker.mission == &mission)
            return &marker;
    return nullptr;
}

glm::vec2 WarMapView::MarkerPosition(const WarMission& mission) const {
    const Marker* marker = FindMarker(mission);
    const Engine::RectTransform* rect = marker ? marker->rect.Get() : nullptr;
    // Worked out anew from the rect, so it is right even before the first Refresh. A mission
    // without a marker gives the land's centre.
    return rect ? PlaceOf(*rect, LandSize()) : glm::vec2(0);
}

void WarMapView::Line(Engine::SceneObject& marker, const char* name, bool shown, glm::vec2 from,
                      glm::vec2 to) const {
    Show(marker, name, shown);
    // A hidden line keeps its old points, which are brought up to date when it is next shown.
    if (!shown)
        return;
    if (auto* line = ChildComponent<Engine::SplineLine>(marker, name)) {
        std::vector<glm::vec2> points{from, to};
        // Points are set only when they changed, so a line that stands still is not rebuilt on
        // each refresh.
        if (line->Points() != points)
            line->SetPoints(std::move(points));
    }
}

void WarMapView::Refresh(WarManager& manager, std::int32_t now) {
    Engine::SceneObject* shown = land.Get();
    if (!shown)
        return;
    const War* war = manager.CurrentWar();
    // The markers belong to the map last built; a war on another map has to go through Build
    // first.
    if (!war || war->MapId() != shownMap)
        return;
    const glm::vec2 size = LandSize();
    // An area's fog lifts as soon as the area is revealed.
    for (const WarArea* area : war->WarAreas())
        Show(*shown, "Fog/" + area->AreaId(), !area->AreaRevealed());
    // A land without a base leaves the last known position in place.
    if (auto* home = ChildComponent<Engine::RectTransform>(*shown, "Base"))
        base = PlaceOf(*home, size);
    for (Marker& marker : markers) {
        Engine::SceneObject* object = marker.object.Get();
        if (!object)
            continue;
        WarMission& mission = *marker.mission;
        const MissionState state = mission.State();
        // A completed mission stays on the map even if it does not count as revealed.
        const bool visible = mission.IsMissionRevealed() || state == MissionState::Complete;
        if (object->ActiveSelf() != visible)
            object->SetActive(visible);
        if (!visible)
            continue;
        marker.position = PlaceOf(*marker.rect, size);
        const bool done = state == MissionState::Complete;
        const bool flying = state == MissionState::Deployed;
        // The lock marks a mission the player can see but cannot fly yet because others must come
        // first.
        const bool waiting = state == MissionState::Revealed && !mission.DependenciesMet();
        const bool replenishing = state == MissionState::Replenishing;
        Show(*object, "Done", done);
        Show(*object, "Lock", waiting);
        Show(*object, "Count", !done);
        Write(*object, "Count/Text", std::to_string(mission.DefenderAmount()));
        // The reach is drawn only for a unit that can still help: revealed, of a reinforcing type
        // and with its spawner undefeated.
        Show(*object, "Range",
             state == MissionState::Revealed && !mission.SpawnerDefeated() &&
                 WarManager::CheckIfMissionTypeReinforces(mission.Type()));
        if (auto* pin = ChildComponent<Engine::CanvasGroup>(*object, "Pin"))
            pin->SetAlpha(done || replenishing ? 0.6f : 1.0f);

        std::string timer;
        // Only a flight or a replenishment has a time to count down. In other states the text
        // stays empty, which hides the timer below.
        if (flying)
            timer = WarOdds::FormatTimer(mission.TimeDeploymentFinishes() - now);
        else if (replenishing)
            timer = WarOdds::FormatTimer(mission.TimeReplenishmentFinishes() - now);
        Show(*object, "Timer", !timer.empty());
        Write(*object, "Timer/Text", timer);

        // The sortie: a line from the base, the aircraft along it and the time it still needs.
        const glm::vec2 from = base - marker.position;
        Line(*object, "Flight", flying, from, {0, 0});
        Show(*object, "Plane", flying || state == MissionState::AtMission);
        if (auto* plane = ChildComponent<Engine::RectTransform>(*object, "Plane")) {
            // At least 1, so that a mission without a flight time does not divide by zero.
            const int duration = std::max(mission.DeploymentDuration(), 1);
            // With a duration of 60 and 15 seconds to go this is 45 / 60 = 0.75. Aircraft that
            // have arrived count as 1 whatever the clock says.
            const float progress =
                state == MissionState::AtMission
                    ? 1.0f
                    : static_cast<float>(now + duration - mission.TimeDeploymentFinishes()) /
                          static_cast<float>(duration);
            // Scaled so the aircraft stops at 85 percent of the way and does not cover the pin.
            // Flight holds the share between 0 and 1, so an out-of-range time cannot push it off
            // the line.
            const WarMapLayout::FlightPose pose = WarMapLayout::Flight(from, {0, 0}, progress * 0.85f);
            plane->SetAnchoredPosition(pose.position);
            // The aircraft sprites point up the screen.
            plane->SetLocalRotation(glm::angleAxis(glm::radians(pose.angle - 90.0f), glm::vec3(0, 0, 1)));
        }

        // A unit coming back: a line to the mission that sends it.
        const WarMission* spawner = replenishing ? manager.FindReplenishingMission(mission) : nullptr;
        // Null when nothing is coming back or the sender has no marker, and the link is then
        // hidden.
        const Marker* source = spawner ? FindMarker(*spawner) : nullptr;
        Line(*object, "Link", source != nullptr,
             source ? PlaceOf(*source->rect, size) - marker.position : glm::vec2(0), {0, 0});
    }
}

void WarMapView::AssignReinforcements(WarManager& manager) {
    const War* war = manager.CurrentWar();
    if (!war || war->MapId() != shownMap)
        return;
    // One spot is made for each marker in the same order, so an index found among the spots also
    // names the marker.
    std::vector<WarMapLayout::Spot> spots;
    for (const Marker& marker : markers) {
        const WarMission& mission = *marker.mission;
        spots.push_back(
            {mission.Id(), mission.AreaId(),
             WarManager::CheckIfMissionTypeReinforces(mission.Type()) && !mission.SpawnerDefeated(),
             marker.rect ? PlaceOf(*marker.rect, WarMapLayout::DrawnLand) : glm::vec2(0)});
    }
    for (std::size_t i = 0; i < markers.size(); ++i) {
        WarMission& mission = *markers[i].mission;
        // Missions flown by reconnaissance aircraft are left out, and their reinforcement list is
        // not touched.
        if (mission.AttackerType() == AircraftId::Recon1_Low ||
            mission.AttackerType() == AircraftId::Recon2_High)
            continue;
        std::vector<WarMission*> reinforcing;
        for (std::size_t found : WarMapLayout::Reinforcers(spots, i, WarMapLayout::ReferenceWidth))
            reinforcing.push_back(markers[found].mission);
        // Set even when nothing was found, which clears helpers from an earlier call.
        mission.SetReinforcingMissions(std::move(reinforcing));
    }
}

void WarInventoryRow::Build(Engine::SceneObject& prototype, const std::string& namePrefix,
                            const std::vector<AircraftId>& types, std::function<void(AircraftId)> tapped) {
    // The cells are made once; later calls keep the first types and callback.
    if (Built())
        return;
    Engine::Transform* parent = prototype.GetTransform().Parent();
    // Switched on so that the copies start active, then hidden again after the loop.
    prototype.SetActive(true);
    for (AircraftId type : types) {
        Engine::SceneObject& copy = Engine::Instantiate(prototype, parent);
        copy.SetName(namePrefix + Game::Name(type));
        if (auto* picture = ChildComponent<Engine::UiImage>(copy, "Picture"))
            picture->SetSprite("aircraft_" + Lower(Game::Name(type)));
        // An empty callback is not subscribed, because calling an empty std::function throws.
        if (auto* button = copy.GetComponent<Engine::Button>(); button && tapped)
            button->onClick.Subscribe([tapped, type] { tapped(type); });
        cells.push_back({type, Engine::Ref<Engine::SceneObject>(&copy)});
    }
    prototype.SetActive(false);
}

void WarInventoryRow::Refresh(const std::array<int, AircraftIdCount>& ready,
                              const std::function<bool(AircraftId)>& unlocked) {
    for (Cell& cell : cells) {
        Engine::SceneObject* object = cell.object.Get();
        if (!object)
            continue;
        const bool open = unlocked(cell.type);
        // The count is indexed by the aircraft id's value, so every type given to Build must lie
        // within the array. It is written for locked aircraft too.
        Write(*object, "Count", std::to_string(ready[static_cast<std::size_t>(cell.type)]));
        Show(*object, "Lock", !open);
        if (auto* button = object->GetComponent<Engine::Button>())
            button->SetInteractable(open);
        // A locked aircraft is dimmed as well as made unresponsive; an open one goes back to the
        // default colour.
        if (auto* picture = ChildComponent<Engine::UiImage>(*object, "Picture"))
            picture->SetColour(open ? Engine::Colour{} : Engine::Colour{0.45f, 0.5f, 0.58f, 0.8f});
    }
}

// Null if the type has no cell or its object is gone, so callers have to check.
Engine::SceneObject* WarInventoryRow::CellOf(AircraftId type) const {
    for (const Cell& cell : cells)
        if (cell.type == type)
            return cell.object.Get();
    return nullptr;
}

void WarMapView::BuildInventory(const std::vector<AircraftId>& types,
                                std::function<bool(AircraftId)> openHangar) {
    if (Engine::SceneObject* prototype = inventoryTemplate.Get())
        inventory.Build(*prototype, "Inventory_", types,
                        [this, openHangar = std::move(openHangar)](AircraftId type) {
                            // The map fades only when the hangar really opened; otherwise it would
                            // vanish with nothing in front of it. The handler holds this view, so
                            // the view must outlive the cells.
                            if (openHangar(type))
                                SetFaded(true);
                        });
}

void WarMapView::RefreshInventory(const std::array<int, AircraftIdCount>& ready,
                                  const std::function<bool(AircraftId)>& unlocked) {
    inventory.Refresh(ready, unlocked);
}

Engine::SceneObject* WarMapView::InventoryRowObject() const {
    const Engine::SceneObject* cell = inventoryTemplate.Get();
    // The row is found as the template's parent, which works although the template itself is
    // hidden.
    Engine::Transform* row = cell ? cell->GetTransform().Parent() : nullptr;
    return row ? &row->GetSceneObject() : nullptr;
}

void WarMapView::SetInventoryShown(bool shown) {
    if (Engine::SceneObject* row = InventoryRowObject())
        row->SetActive(shown);
}

bool WarMapView::InventoryShown() const {
    const Engine::SceneObject* row = InventoryRowObject();
    // Reads the row's own switch, so it can be true while something above the row is hidden.
    return row && row->ActiveSelf();
}

void WarMapView::SetFaded(bool on) {
    // The flag is kept even without a fade group.
    faded = on;
    if (Engine::CanvasGroup* group = fadeGroup.Get()) {
        group->SetAlpha(on ? 0.0f : 1.0f);
        // Zero alpha alone would leave an unseen map that still takes taps, so input and raycasts
        // are switched off with it and come back together.
        group->SetInteractable(!on);
        group->SetBlocksRaycasts(!on);
    }
}

} // namespace Game
