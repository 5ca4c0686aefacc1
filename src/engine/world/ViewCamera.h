#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"

namespace Engine {

/// The point of view of the world's drawing: its object's pose, with a lens. The first live one is
/// the main camera.
class ViewCamera : public Component {
    VANTREL_TYPE(ViewCamera, Component)
public:
    /// The renderer's camera for this frame.
    [[nodiscard]] Camera ToCamera() const;

    float fieldOfView = 20; // vertical, degrees: a long lens
    bool orthographic = false;
    float orthographicSize = 10; // half the view's height, metres
    float nearPlane = 1;
    float farPlane = 400;
    std::int64_t layerMask = 0xFFFFFFFF; // bit n draws objects on layer n
    Colour clearColour = Colour::FromBytes(0x87, 0xC7, 0xEB);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<ViewCamera>& type);
};

} // namespace Engine
