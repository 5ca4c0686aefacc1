#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace Engine {
class Graphic;
class TextLabel;
} // namespace Engine

namespace Torvane::Ui {
class TorvaneImage;
}

namespace Game {

/// One statistic line of an info panel: an icon on a coloured backing and a value.
class StatCell : public Engine::Component {
    VANTREL_TYPE(StatCell, Engine::Component)
public:
    /// Sets the icon's sprite, the text and the backing's colour, in that order.
    void UpdateStatCell(const std::string& iconSprite, const std::string& text, Engine::Colour background);

    Engine::Ref<Torvane::Ui::TorvaneImage> icon;
    Engine::Ref<Engine::Graphic> backgroundImage;
    Engine::Ref<Engine::TextLabel> infoText;

private:
    static void Describe(Engine::TypeBuilder<StatCell>& type);
};

} // namespace Game
