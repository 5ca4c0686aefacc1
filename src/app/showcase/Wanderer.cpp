/*
 * Alternates between walking and standing, driven by Update, with `resumeAt` as the state: 0 while
 * walking, otherwise the time to set off again. Without a NavigationAgent it does nothing.
 */
#include "app/showcase/Wanderer.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Navigation.h"

VANTREL_REGISTER(App::Wanderer)

namespace App {

void Wanderer::Describe(Engine::TypeBuilder<Wanderer>& type) {
    type.Field("area", &Wanderer::area).Field("pause", &Wanderer::pause);
}

// The spot is around the world's origin, not the object: an area of 20 by 20 gives x and z from
// -20 to 20.
glm::vec3 Wanderer::RandomSpot() {
    Engine::Random& random = App().GetRandom();
    return {random.Range(-area.x, area.x), 0, random.Range(-area.y, area.y)};
}

void Wanderer::OnStarted() {
    agent = GetComponent<Engine::NavigationAgent>();
    if (agent)
        agent->Warp(RandomSpot());
    resumeAt = App().GetTime().time + App().GetRandom().Range(0.0f, pause);
}

void Wanderer::Update() {
    if (!agent || agent->PathPending() || agent->RemainingDistance() > agent->StoppingDistance())
        return;
    Engine::ModelRenderer* model = GetComponent<Engine::ModelRenderer>();
    const double now = App().GetTime().time;
    // First update after arriving. Arriving at 12.0 and drawing 0.9 sets 12.9, and the walk starts
    // at the first update from then on.
    if (resumeAt == 0) {
        resumeAt = now + App().GetRandom().Range(0.2f, pause);
        if (model)
            model->PlayClip("idle");
        return;
    }
    if (now < resumeAt)
        return;
    resumeAt = 0;
    agent->SetDestination(RandomSpot());
    if (model)
        model->PlayClip("walk", 1.3f, App().GetRandom().Range(0.0f, 0.8f));
}

} // namespace App
