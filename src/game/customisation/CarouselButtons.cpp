/*
 * Ties two arrow buttons to the carousel on the same object: each click calls Step, which moves
 * relative to the active page.
 */
#include "game/customisation/CarouselButtons.h"

#include "engine/types/Register.h"
#include "engine/ui/controls/Carousel.h"
#include "engine/ui/controls/Selectable.h"

VANTREL_REGISTER(Game::CarouselButtons)

namespace Game {

void CarouselButtons::Describe(Engine::TypeBuilder<CarouselButtons>& type) {
    type.Field("previous", &CarouselButtons::previous).Field("next", &CarouselButtons::next);
}

void CarouselButtons::OnStarted() {
    if (Engine::Button* button = previous.Get())
        button->onClick.Subscribe(Token(), [this] { Step(-1); });
    if (Engine::Button* button = next.Get())
        button->onClick.Subscribe(Token(), [this] { Step(1); });
}

void CarouselButtons::Step(int pages) {
    // The sum is passed on unclamped, so a step back from page 0 asks for page -1. Without a
    // carousel a click does nothing.
    if (auto* carousel = GetComponent<Engine::Carousel>())
        carousel->SetActivePage(carousel->ActivePage() + pages);
}

} // namespace Game
