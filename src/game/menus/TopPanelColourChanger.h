#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Torvane::Ui {
class TorvaneImage;
}

namespace Game {

/// Tints the HUD's top panel to the open menu's colour and back.
class TopPanelColourChanger : public Engine::Component {
    VANTREL_TYPE(TopPanelColourChanger, Engine::Component)
public:
    /// Fades to `defaultColour` in 0.2 s.
    void ResetColour();
    /// Fades to `colour` in 0.4 s.
    void ChangeColour(Engine::Colour colour);

    std::vector<Engine::Ref<Torvane::Ui::TorvaneImage>> images; // at least one
    Engine::Colour defaultColour = Engine::Colour::FromBytes(0x2F, 0x6F, 0xD0);

    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<TopPanelColourChanger>& type);
    /// Fades every image from `start` to `target`; `speed` is the fraction per unscaled second.
    Engine::Routine LerpColor(Engine::Colour start, Engine::Colour target, float speed);
};

} // namespace Game
