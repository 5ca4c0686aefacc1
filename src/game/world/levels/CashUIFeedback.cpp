/*
 * Floats a money text over the place where a product was processed. CashUIFeedback finds the
 * economy at start, fills the pool and subscribes to ProductHasProcessed; each event with a usable
 * place takes one CoinsPopUp from the pool and fills it. The pop-up then times its own return with
 * a delayed call, so the feedback keeps no list of those still showing.
 */
#include "game/world/levels/CashUIFeedback.h"

#include "engine/app/Application.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ViewCamera.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::CoinsPopUp)
VANTREL_REGISTER(Game::CashUIFeedback)

namespace Game {

void CoinsPopUp::Describe(Engine::TypeBuilder<CoinsPopUp>& type) {
    type.Field("text", &CoinsPopUp::text).Field("lifetime", &CoinsPopUp::lifetime);
}

Engine::TextLabel* CoinsPopUp::Text() const { return text.Get(); }

void CoinsPopUp::ShowMoneyEarned(const std::string& amount, const glm::quat& rotation) {
    if (Engine::TextLabel* label = text.Get()) {
        label->SetText(amount);
        label->GetTransform().SetLocalScale(glm::vec3(0)); // the animation grows it
        label->GetTransform().SetRotation(rotation);
    }
    // Off and on again, so that the pop starts over even if the object was already active.
    GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
    // Each pop goes back to the pool when its animation has played, or they would pile up.
    CancelCall(returnCall);
    // The id is kept so that the next show or Recycle can cancel the call; one left over would cut
    // a later pop short.
    returnCall = CallLater(lifetime, [this] { ReturnToPool(); });
}

void CoinsPopUp::ReturnToPool() {
    // The call has fired, so its id is spent. An object already inactive is not handed back, which
    // keeps it from being recycled twice.
    returnCall = 0;
    if (GetSceneObject().ActiveSelf())
        Template::Pool::Recycle(*this);
}

void CoinsPopUp::Recycle() {
    if (Engine::TextLabel* label = text.Get())
        label->GetTransform().SetLocalScale(glm::vec3(0));
    CancelCall(returnCall);
    returnCall = 0;
    GetSceneObject().SetActive(false);
}

void CashUIFeedback::Describe(Engine::TypeBuilder<CashUIFeedback>& type) {
    type.Field("coins", &CashUIFeedback::coins);
}

void CashUIFeedback::OnStarted() {
    auto managers = App().FindAll<Template::IdleTemplateGameManager>(true);
    idleGameManager = managers.empty() ? nullptr : managers.front();
    if (idleGameManager)
        idleGameManager->ProductHasProcessed.Subscribe(
            Token(), [this](int count, double value, Engine::Object* reference) {
                OnProcessProduct(count, value, reference);
            });
    if (coins)
        Template::Pool::Precache<CoinsPopUp>(*coins, PrecacheCount);
}

void CashUIFeedback::OnProcessProduct(int, double value, Engine::Object* reference) {
    // The event passes a general object, but only a scene object has a place to pop over; others
    // are skipped.
    auto* place = dynamic_cast<Engine::SceneObject*>(reference);
    if (!place || !coins || !idleGameManager)
        return;
    const glm::vec3 at = place->GetTransform().Position() + glm::vec3(0, 5, 0);
    const glm::quat turn(glm::radians(glm::vec3(45, 45, 0)));
    CoinsPopUp& popUp = Template::Pool::GetObject<CoinsPopUp>(*coins, &GetTransform(), at, turn);
    const std::string amount =
        idleGameManager->GetWorldCurrencyPrefix(idleGameManager->World()) + Engine::FormatNumber(value);
    auto cameras = App().FindAll<Engine::ViewCamera>();
    // The text takes the camera's rotation; the fixed turn of 45 degrees on x and y stands in when
    // there is no camera.
    const glm::quat facing = cameras.empty() ? turn : cameras.front()->GetTransform().Rotation();
    popUp.ShowMoneyEarned(amount, facing);
}

} // namespace Game
