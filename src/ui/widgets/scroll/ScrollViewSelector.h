#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/object/Ref.h"
#include "ui/widgets/scroll/IUiLocator.h"
#include "ui/widgets/scroll/ScrollRect.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Torvane::Ui {

/// A place in a scroll view's content that a selector can bring into view by its id.
class ScrollViewLocator : public EngineBehaviour, public IUiLocator {
    VANTREL_TYPE(ScrollViewLocator, EngineBehaviour)
public:
    std::string locatorId;
    bool overridePivot = false;
    glm::vec2 pivot{0.5f, 0.5f};

    [[nodiscard]] std::string Id() const override { return locatorId; }
    /// The anchored position, moved to `pivot` of the rectangle when `overridePivot`.
    [[nodiscard]] glm::vec2 Position() const override;
    /// Enabled, on an object active in the hierarchy.
    [[nodiscard]] bool Active() const override;

private:
    static void Describe(Engine::TypeBuilder<ScrollViewLocator>& type);
};

/// Glides a scroll view until the locator of a given id is in place. Its own locators are looked
/// up first, then those of its containers in order. It is ready one frame after its creation.
class ScrollViewSelector : public EngineBehaviour {
    VANTREL_TYPE(ScrollViewSelector, EngineBehaviour)
public:
    static constexpr float PositionDifferenceEpsilon = 5e-5f;

    Engine::Ref<ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> content;
    std::vector<Engine::Ref<ScrollViewLocator>> locatorList;
    /// Components that hold locators (they implement `IUiLocatorContainer`).
    std::vector<Engine::Ref<Engine::Component>> locatorContainerList;
    float smoothing = 0; // share of the distance left after a second; 0 arrives in one step

    /// False before the selector is ready; otherwise true, found or not. An id found nowhere
    /// leaves a glide in progress alone.
    bool Select(const std::string& id);
    void SetNormalizedPosition(glm::vec2 position) { scrollRect->SetNormalizedPosition(position); }
    [[nodiscard]] bool Ready() const { return ready; }
    [[nodiscard]] bool Cancelled() const { return cancelled; }
    [[nodiscard]] bool Finished() const { return finished; }

    /// Fails with a duplicate-key error for two locators of one id; the selector never gets ready.
    void OnCreated() override;
    UpdateState OnUpdate() override;

private:
    struct Found {
        IUiLocator* locator = nullptr;
        Engine::Ref<Engine::Component> owner; // the locator's component, when it is one
        bool component = false;
        /// Whether the locator can still be read: a component locator dies with its component.
        [[nodiscard]] bool Alive() const { return locator && (!component || owner); }
    };
    [[nodiscard]] static Found Hold(IUiLocator* locator);

    static void Describe(Engine::TypeBuilder<ScrollViewSelector>& type);
    [[nodiscard]] Found Find(const std::string& id) const;
    [[nodiscard]] UpdateState Glide();

    std::unordered_map<std::string, Engine::Ref<ScrollViewLocator>> locatorMap;
    Found currentLocator;
    bool cancelled = false;
    bool finished = false;
    bool ready = false;
};

} // namespace Torvane::Ui
