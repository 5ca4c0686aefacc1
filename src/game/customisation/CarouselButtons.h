#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class Button;
}

namespace Game {

/// Arrow buttons beside a carousel on the same object: each tap glides one page back or on.
class CarouselButtons : public Engine::Component {
    VANTREL_TYPE(CarouselButtons, Engine::Component)
public:
    void OnStarted() override;
    /// Glides `pages` pages on from the one centred now (back for a negative number).
    void Step(int pages);

    Engine::Ref<Engine::Button> previous;
    Engine::Ref<Engine::Button> next;

private:
    static void Describe(Engine::TypeBuilder<CarouselButtons>& type);
};

} // namespace Game
