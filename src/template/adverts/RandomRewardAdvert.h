#pragma once

#include "engine/routine/Routine.h"
#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageNode.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
struct Rect;
} // namespace Engine

namespace Template {

/// The node a wandering reward-advert button is bound to.
class UiDataStorageNodeIdleRandomRewardAdvert : public Torvane::Ui::UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeIdleRandomRewardAdvert, Torvane::Ui::UiDataStorageNode)
};

/// A button that drifts about inside its parent rectangle: it enters from the corner farthest from
/// the player's last touch, glides between five random points with smooth acceleration, braking and
/// turning, rests at each, and when hidden flies out through a corner and switches off. Distances
/// and speeds are in units of the parent's smaller side, so it moves alike on every screen.
class UiIdleRandomRewardAdvertPopulator : public Torvane::Ui::UiPopulator {
    VANTREL_TYPE(UiIdleRandomRewardAdvertPopulator, Torvane::Ui::UiPopulator)
public:
    static constexpr int PointCount = 5;

    [[nodiscard]] Torvane::Ui::UiDataStorageNode* Node() const override {
        return randomRewardAdvertData.Get();
    }
    void Register(Torvane::Ui::UiDataStorageNode& node) override;
    void Refresh() override;
    void OnCreated() override;
    void OnEnabled() override;

    /// Starts wandering from a corner with new points.
    void Trigger();
    /// Turns back and enters again while flying out; otherwise switches the element on.
    void Show();
    /// Flies out through the start corner, then switches the element off.
    void Hide();
    /// The corner of the parent farthest from the pointer, pushed outward by `inset` of `scale`.
    [[nodiscard]] glm::vec2 StartCorner() const;
    void GenerateRandomPoints(const Engine::Rect& screenRectangle, int count, glm::vec2 previousPoint);
    /// The UI's frame time: real time capped at 1/15 s, times the UI time scale.
    [[nodiscard]] float DeltaTime() const;

    [[nodiscard]] const std::vector<glm::vec2>& Points() const { return pointList; }
    [[nodiscard]] float Scale() const { return scale; }
    [[nodiscard]] float Speed() const { return speed; }
    [[nodiscard]] float WaitTimer() const { return waitTimer; }
    [[nodiscard]] bool Hiding() const { return hideRoutine.has_value(); }
    [[nodiscard]] glm::vec2 ScreenPosition() const;

    float waitTimeMinimum = 2.5f;
    float waitTimeMaximum = 5;
    float minimumSpeed = 0.05f;
    float maximumSpeed = 1;
    float acceleration = 0.15f;
    float deceleration = 0.3f;
    float inset = 0.1f;
    float headingSmoothing = 0.2f;

protected:
    bool Setup() override { return static_cast<bool>(randomRewardAdvertData); }

private:
    static void Describe(Engine::TypeBuilder<UiIdleRandomRewardAdvertPopulator>& type);
    static Engine::Routine RunHide(Engine::Ref<UiIdleRandomRewardAdvertPopulator> self);
    [[nodiscard]] Engine::RectTransform* ParentRect() const;
    [[nodiscard]] Engine::RectTransform& OwnRect() const;
    void PlaceAt(glm::vec2 screenPoint);

    Engine::Ref<UiDataStorageNodeIdleRandomRewardAdvert> randomRewardAdvertData;
    Engine::Ref<Engine::Canvas> canvas;
    std::vector<glm::vec2> pointList;
    std::size_t targetPoint = 0;
    float waitTimer = 0;
    glm::vec2 heading{1, 0};
    float speed = 0;
    float scale = 1;
    std::optional<Engine::RoutineHandle> hideRoutine;
};

/// Shows the wandering button while its selector is in `onState`, and hides it otherwise.
class UiSelectorPopulatorRandomAdvert : public Torvane::Ui::UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorRandomAdvert, Torvane::Ui::UiSelectorPopulator)
public:
    void Refresh() override;

    std::string onState;
    Engine::Ref<UiIdleRandomRewardAdvertPopulator> randomAdvert;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorRandomAdvert>& type);
    std::optional<std::string> previousState;
};

} // namespace Template
