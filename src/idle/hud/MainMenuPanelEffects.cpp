// The HUD's flying currency: 3D coins from the world to the soft-currency icon, HUD icons that glide
// home to their display, the displays' bounce and the delayed collect effect.

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/ViewCamera.h"
#include "idle/hud/EarnEffect.h"
#include "idle/hud/MainMenuPanel.h"
#include "template/bounce/UiDataStorageNodeBounce.h"

#include <limits>

namespace Template {

using Torvane::Ui::UiDataStorageNodeTransform;

// Runs two separate flying-currency effects. For 3D coins, this setup fixes the target and makes
// the view; `OnProcessProduct` then projects a world position to the screen and
// `TriggerEarnEffect` launches a pooled coin from there, or does nothing while the view is
// missing. For HUD icons, the `OnShowUIEarn...` methods share `ShowUIEarnEffect`, which staggers
// the starts, and `TriggerUIEarnEffect`, which reuses an idle icon or clones a new one. Each
// icon's `Glide` routine brings it home and ends in `BounceCurrency`.
void IdleTemplateGameManager::MainMenuPanel::SetupCurrencyEarnTransform(
    UiDataStorageNodeTransform& transformData) {
    Engine::ViewCamera* camera = GameManager().MainCam();
    if (!camera)
        throw Engine::InvalidOperationError("The flying coins need the main camera");
    // Computed once from where the icon stands now, so the layout must be in place before this
    // call; coins launched later all use this stored value.
    softEarnEffectCameraPosition = EarnEffect::ScreenToLocalPosition(
        *camera, transformData.FirstInstancePosition(), EarnEffect::ScreenSize());
    // The engine draws one view, so the coins fly in the main camera's own space, in front of the
    // world: their object follows the camera, scaled so that a unit is half the view's height at
    // the coins' depth whatever the camera's lens, on layer 16.
    Engine::SceneObject& view = Engine::SceneObject::Create("EffectCam");
    view.SetLayer(16);
    Engine::Transform& transform = view.GetTransform();
    transform.SetParent(&camera->GetTransform(), false);
    transform.SetLocalPosition(glm::vec3(0));
    // glm takes w first, so this is the identity rotation and the view turns exactly with the
    // camera.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    const float unit = EarnEffect::HalfViewHeight(*camera);
    // Depth keeps its scale of 1. With a unit of 3, a coin at local y 0.5 sits 1.5 above the
    // centre, halfway to the top edge.
    transform.SetLocalScale(glm::vec3(unit, unit, 1));
    earneffectCamera = Engine::Ref<Engine::SceneObject>(&view);
}

bool IdleTemplateGameManager::MainMenuPanel::GetReferenceObjectPosition(Engine::Object* referenceObject,
                                                                        glm::vec3& position) {
    // Cleared first, so the caller has a defined position even when the answer is false. A null
    // object fails both casts and ends there.
    position = glm::vec3(0);
    if (auto* object = dynamic_cast<Engine::SceneObject*>(referenceObject)) {
        position = object->GetTransform().Position();
        return true;
    }
    if (auto* component = dynamic_cast<Engine::Component*>(referenceObject)) {
        position = component->GetTransform().Position();
        return true;
    }
    return false;
}

// Sends one coin per call whatever the amount: a count of 50 looks the same as a count of 1.
void IdleTemplateGameManager::MainMenuPanel::OnProcessProduct(int count, double value,
                                                              Engine::Object* referenceObject) {
    (void)count;
    (void)value;
    IdleTemplateGameManager& manager = GameManager();
    glm::vec3 world;
    // `world` is filled by the second test, which runs only when the effect is supported; past
    // this line it is set.
    if (!manager.SupportsEarnEffect() || !GetReferenceObjectPosition(referenceObject, world))
        return;
    if (Engine::ViewCamera* camera = manager.MainCam())
        TriggerEarnEffect(camera->WorldToScreenPoint(world, EarnEffect::ScreenSize()));
}

void IdleTemplateGameManager::MainMenuPanel::TriggerEarnEffect(glm::vec3 screenPosition) {
    IdleTemplateGameManager& manager = GameManager();
    Engine::SceneObject* view = earneffectCamera.Get();
    Engine::ViewCamera* camera = manager.MainCam();
    const auto& prefab = PanelData->softCurrencyEarnEffectPrefab->prefab;
    Engine::SceneObject* coin = prefab.Assigned() ? prefab.Value().Get() : nullptr;
    // The prefab node must exist, but its value may be unset; that, a missing view or a missing
    // camera just means no coin.
    if (!view || !camera || !coin)
        return;
    // Parented to the view so that the coin inherits its scale and follows the camera.
    EarnEffect& effect = Pool::GetObject<EarnEffect>(*coin, &view->GetTransform());
    effect.GetSceneObject().SetLayer(16);
    // The random flight time spreads the arrival of coins launched together.
    const float seconds = Engine::Application::Current().GetRandom().Range(1.0f, 2.0f);
    effect.MoveToTarget(*camera, manager, screenPosition, softEarnEffectCameraPosition, seconds, 0.2f);
}

// The amount is the number of icons to fly, not a sum of money. Each currency keeps its own list
// because its icons are cloned from its own templates.
void IdleTemplateGameManager::MainMenuPanel::OnShowUIEarnSoftCurrencyEffect(int coinsAmount,
                                                                            glm::vec3 position) {
    ShowUIEarnEffect(earnSoftCurrencyUiEffectList, PanelData->earnSoftCurrencyUiList.Get(), coinsAmount,
                     position);
}

void IdleTemplateGameManager::MainMenuPanel::OnShowUIEarnHardCurrencyEffect(int gemsamount,
                                                                            glm::vec3 position) {
    ShowUIEarnEffect(earnHardCurrencyUiEffectList, PanelData->earnHardCurrencyUiList.Get(), gemsamount,
                     position);
}

void IdleTemplateGameManager::MainMenuPanel::OnShowUIEarnBonusCurrencyEffect(int bonusamount,
                                                                             glm::vec3 position) {
    ShowUIEarnEffect(earnBonusCurrencyUiEffectList, PanelData->earnBonusCurrencyUiList.Get(), bonusamount,
                     position);
}

void IdleTemplateGameManager::MainMenuPanel::ShowUIEarnEffect(EffectList& list,
                                                              Torvane::Ui::UiDataStorageNodeList* templates,
                                                              int count, glm::vec3 position) {
    if (!templates)
        return;
    // Five icons start at 0, 0.2, 0.4, 0.6 and 0.8 seconds; a count of zero or less starts none.
    // The list is captured by reference and must outlive the last delay, so pass a member of the
    // panel, not a local.
    for (int i = 0; i < count; ++i)
        DelayedAction(0.2f * static_cast<float>(i),
                      [this, &list, templates, position] { TriggerUIEarnEffect(list, templates, position); });
}

void IdleTemplateGameManager::MainMenuPanel::TriggerUIEarnEffect(
    EffectList& list, Torvane::Ui::UiDataStorageNodeList* templates, glm::vec3 position) {
    // Reusing the first idle icon keeps the list at the most that were in flight at once. With a
    // two-second glide and starts 0.2 seconds apart, that is about ten for a long burst.
    for (const std::shared_ptr<UIEarnEffect>& each : list)
        if (!each->Active()) {
            each->Trigger(position);
            return;
        }
    // The size before the append numbers the clone, so names within a list run `earn_0`, `earn_1`
    // and so on without repeats.
    auto& clone = Ui().CloneListElement<UiDataStorageNodeTransform>(*this, *templates,
                                                                    "earn_" + std::to_string(list.size()));
    auto effect = std::make_shared<UIEarnEffect>(*this, clone);
    // Must be set before `Trigger`. `Glide` works through this weak pointer; if it were empty, the
    // routine would end at once, leaving the icon at its start point and still counted as active.
    effect->self = effect;
    list.push_back(effect);
    effect->Trigger(position);
}

void IdleTemplateGameManager::MainMenuPanel::BounceCurrency() { PanelData->currencyBounce->Trigger(); }

void IdleTemplateGameManager::MainMenuPanel::BounceHardCurrency() {
    PanelData->hardCurrencyBounce->Trigger();
}

void IdleTemplateGameManager::MainMenuPanel::DisplayEffect(
    Torvane::Ui::UiDataStorageNodeParticlePrefab* particlePrefab,
    Torvane::Ui::UiDataStorageNodeFloatValue* delay, std::function<void()> action) {
    if (particlePrefab)
        particlePrefab->Trigger();
    // A missing or unassigned delay counts as zero; the action still goes through the blocked
    // call.
    const float seconds = delay && delay->Assigned() ? delay->AssignedValue() : 0.0f;
    DelayedActionBlocked(seconds, std::move(action));
}

void IdleTemplateGameManager::MainMenuPanel::DisplayEarnEffect() {
    // The empty action leaves just the particles and the input block for the length of the delay.
    DisplayEffect(PanelData->offlineReward.collectEffect.Get(),
                  PanelData->offlineReward.collectEffectDelay.Get(), [] {});
}

// One HUD icon.

IdleTemplateGameManager::MainMenuPanel::UIEarnEffect::UIEarnEffect(MainMenuPanel& panel,
                                                                   UiDataStorageNodeTransform& transform)
    : panel(&panel), transform(&transform), runner(panel.Manager()) {}

IdleTemplateGameManager::MainMenuPanel::UIEarnEffect::~UIEarnEffect() { Stop(); }

void IdleTemplateGameManager::MainMenuPanel::UIEarnEffect::Trigger(glm::vec3 position) {
    UiDataStorageNodeTransform* node = transform.Get();
    Torvane::Ui::UiManager* ui = runner.Get();
    if (!node || !ui)
        return;
    // Has to come before the weight is set, because stopping a running glide puts the weight back
    // to 0.
    Stop();
    node->screenPosition.SetValue(position);
    // Weight 1 places the icon at the screen position and 0 at its laid-out home; the glide moves
    // between the two.
    node->SetScreenPositionWeight(1);
    routine = ui->StartRoutine(Glide(self));
}

void IdleTemplateGameManager::MainMenuPanel::UIEarnEffect::Stop() {
    if (!routine)
        return;
    // The icon goes home even if the UI manager that ran the routine is gone.
    if (UiDataStorageNodeTransform* node = transform.Get())
        node->SetScreenPositionWeight(0);
    if (Torvane::Ui::UiManager* ui = runner.Get())
        ui->StopRoutine(*routine);
    routine.reset();
}

// Static and given a weak pointer, so a waiting routine neither keeps the icon alive nor touches
// it after destruction; every frame locks it anew.
Engine::Routine
IdleTemplateGameManager::MainMenuPanel::UIEarnEffect::Glide(std::weak_ptr<UIEarnEffect> self) {
    while (true) {
        std::shared_ptr<UIEarnEffect> effect = self.lock();
        UiDataStorageNodeTransform* node = effect ? effect->transform.Get() : nullptr;
        Torvane::Ui::UiManager* ui = effect ? effect->runner.Get() : nullptr;
        if (!node || !ui)
            co_return;
        if (node->ScreenPositionWeight() <= std::numeric_limits<float>::epsilon())
            break;
        // Losing 0.5 per second takes the weight from 1 to 0 in two seconds: at 0.1 seconds a
        // frame, 0.05 a step over 20 steps.
        node->SetScreenPositionWeight(node->ScreenPositionWeight() - 0.5f * ui->DeltaTime());
        // Released before the wait; otherwise the suspended routine would own the icon until the
        // next frame.
        effect.reset();
        co_await Engine::NextFrame();
    }
    if (std::shared_ptr<UIEarnEffect> effect = self.lock()) {
        effect->panel->BounceCurrency();
        // The last step can overshoot, for example from 0.01 to -0.04, so the weight is set to
        // exactly 0.
        if (UiDataStorageNodeTransform* node = effect->transform.Get())
            node->SetScreenPositionWeight(0);
        // Only the handle is dropped, as the routine is ending by itself; this makes the icon idle
        // and free for reuse.
        effect->routine.reset();
    }
}

} // namespace Template
