#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// A half-line from a point of the screen into the world; `direction` has length 1.
struct ScreenRay {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

/// The point of view of the world's drawing: its object's pose, with a lens. Of the live ones, the
/// main camera is the one of the highest `priority`, and among equals the one enabled first: a shot's
/// camera takes over the view while it is switched on.
class ViewCamera : public Component {
    VANTREL_TYPE(ViewCamera, Component)
public:
    /// The renderer's camera for this frame.
    [[nodiscard]] Camera ToCamera() const;
    /// The ray under a screen point, in pixels from the lower left of a screen of `screenSize` pixels.
    [[nodiscard]] ScreenRay ScreenPointToRay(glm::vec2 point, glm::vec2 screenSize) const;
    /// Where a world point shows on the screen, in pixels from the lower left; z is its distance
    /// along the view, negative behind the camera.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;

    float fieldOfView = 20; // vertical, degrees: a long lens
    bool orthographic = false;
    float orthographicSize = 10; // half the view's height, metres
    float nearPlane = 1;
    float farPlane = 400;
    std::int64_t layerMask = 0xFFFFFFFF; // bit n draws objects on layer n
    Colour clearColour = Colour::FromBytes(0x87, 0xC7, 0xEB);
    int priority = 0; // read when the camera is enabled

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<ViewCamera>& type);
};

} // namespace Engine
