#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/world/ViewCamera.h"

namespace Torvane {

/// Holds a camera's horizontal field of view on any screen shape, by setting its vertical one.
class HorizontalFov : public Engine::Component {
    VANTREL_TYPE(HorizontalFov, Engine::Component)
public:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    float fieldOfView = 45; // horizontal, degrees

private:
    static void Describe(Engine::TypeBuilder<HorizontalFov>& type);
    Engine::Ref<Engine::ViewCamera> targetCamera;
};

/// Holds an orthographic camera's horizontal half-extent on any screen shape.
class HorizontalSize : public Engine::Component {
    VANTREL_TYPE(HorizontalSize, Engine::Component)
public:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    float size = 5; // metres

private:
    static void Describe(Engine::TypeBuilder<HorizontalSize>& type);
    Engine::Ref<Engine::ViewCamera> targetCamera;
};

} // namespace Torvane
