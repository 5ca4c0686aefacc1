/*
 * Fades a group of images to one colour over several frames. ResetColour and ChangeColour both
 * read the current colour and start the LerpColor routine, differing in target and speed; the
 * component begins with a reset when it starts.
 */
#include "game/menus/TopPanelColourChanger.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "game/menus/MenuImages.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <glm/common.hpp>

VANTREL_REGISTER(Game::TopPanelColourChanger)

namespace Game {

void TopPanelColourChanger::Describe(Engine::TypeBuilder<TopPanelColourChanger>& type) {
    type.Field("images", &TopPanelColourChanger::images)
        .Field("defaultColour", &TopPanelColourChanger::defaultColour);
}

void TopPanelColourChanger::OnStarted() { ResetColour(); }

namespace {

// The first live image speaks for the whole group. With none alive the caller's target comes back,
// so start and target are equal.
Engine::Colour FirstColour(const std::vector<Engine::Ref<Torvane::Ui::TorvaneImage>>& images,
                           Engine::Colour fallback) {
    for (const auto& image : images)
        if (const Torvane::Ui::TorvaneImage* live = image.Get())
            return live->GetColour();
    return fallback;
}

} // namespace

void TopPanelColourChanger::ResetColour() {
    StartRoutine(LerpColor(FirstColour(images, defaultColour), defaultColour, 5.0f));
}

void TopPanelColourChanger::ChangeColour(Engine::Colour colour) {
    StartRoutine(LerpColor(FirstColour(images, colour), colour, 2.5f));
}

Engine::Routine TopPanelColourChanger::LerpColor(Engine::Colour start, Engine::Colour target, float speed) {
    float fraction = 0;
    while (fraction < 1) {
        // Unscaled time keeps the fade running at the same pace when game time is slowed or
        // paused.
        fraction += static_cast<float>(App().GetTime().unscaledDeltaTime) * speed;
        for (const auto& image : images)
            if (Torvane::Ui::TorvaneImage* live = image.Get())
                live->SetColour(MenuImages::Lerp(start, target, fraction));
        co_await Engine::NextFrame();
    }
    // The last step may overshoot, for example from 0.95 to 1.03, so the exact target is written
    // once more.
    for (const auto& image : images)
        if (Torvane::Ui::TorvaneImage* live = image.Get())
            live->SetColour(target);
}

} // namespace Game
