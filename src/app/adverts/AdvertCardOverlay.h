#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace Engine {
class Application;
class Button;
class SceneObject;
class TextLabel;
class UiImage;
} // namespace Engine

namespace Platform {
class LocalAdvertMediation;
}

namespace App {

/// Draws the local advert service's full-screen card over everything while it is shown: the screen
/// dimmed, a card naming the kind of advert, the seconds it has left and its close button. The
/// canvas is made when a card appears and destroyed when it goes, so nothing of it stays on the
/// screen between adverts. The dim takes every press, so nothing under the card can be tapped.
class AdvertCardOverlay {
public:
    /// Above every panel of the game, the splash and the consent dialog included.
    static constexpr int SortingOrder = 32767;
    static constexpr const char* ObjectName = "AdvertCard";

    /// Follows `mediation`'s card from the start of every frame of `app`, for as long as it lives.
    AdvertCardOverlay(Engine::Application& app, Platform::LocalAdvertMediation& mediation);

    /// The overlay's root object while a card is drawn, else null.
    [[nodiscard]] Engine::SceneObject* Root() const { return root.Get(); }

private:
    void Follow();
    void Build();
    void Refresh();
    void Close();

    Engine::Application& app;
    Platform::LocalAdvertMediation& mediation;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::TextLabel> countdown;
    Engine::Ref<Engine::UiImage> ring;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Lifetime lifetime;
};

} // namespace App
