#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"

namespace Torvane::Ui {

/// Hears taps outside: presses and releases of the primary finger that land on no screen element
/// inside this object's own tree (on empty space, or on another part of the screen).
class AntiButton : public Engine::Component {
    VANTREL_TYPE(AntiButton, Engine::Component)
public:
    Engine::Event<> onPressedDown;
    Engine::Event<> onPressedUp;

    /// The pointer is over a screen element inside this object's tree.
    [[nodiscard]] bool ChildPressed() const;

    void Update() override;
};

} // namespace Torvane::Ui
