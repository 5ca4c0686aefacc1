#include "game/menus/TopPanelColourChanger.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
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

Engine::Colour FirstColour(const std::vector<Engine::Ref<Torvane::Ui::TorvaneImage>>& images,
                           Engine::Colour fallback) {
    for (const auto& image : images)
        if (const Torvane::Ui::TorvaneImage* live = image.Get())
            return live->GetColour();
    return fallback;
}

Engine::Colour Mix(Engine::Colour a, Engine::Colour b, float t) {
    return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)};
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
        fraction += static_cast<float>(App().GetTime().unscaledDeltaTime) * speed;
        for (const auto& image : images)
            if (Torvane::Ui::TorvaneImage* live = image.Get())
                live->SetColour(Mix(start, target, glm::clamp(fraction, 0.0f, 1.0f)));
        co_await Engine::NextFrame();
    }
    for (const auto& image : images)
        if (Torvane::Ui::TorvaneImage* live = image.Get())
            live->SetColour(target);
}

} // namespace Game
