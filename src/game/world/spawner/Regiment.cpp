/*
 * Lines characters up in a grid, waits until the slots are ready, then graduates them together and
 * carries them along a path. Add gives a newcomer the next slot, and March enables the component
 * so that Update starts polling. The ready flag splits Update into two phases: before it the slots
 * are asked, after it only the regiment's own transform moves, with the characters parented to it.
 * Near the end of the path the scene object is destroyed. Slot positions are world positions fixed
 * in Add, so the regiment must stay put until it graduates.
 */
#include "game/world/spawner/Regiment.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/Navigation.h"
#include "engine/world/SplinePath.h"
#include "game/world/characters/Character.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Game::Regiment)

namespace Game {

namespace {

// Keeps only the yaw of the direction, so a tilted regiment still gets upright characters: forward
// (1, 0, 0) gives a quarter turn, (0, 0, 1) none.
glm::quat Facing(const glm::vec3& forward) {
    return glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0, 1, 0));
}

} // namespace

void Regiment::Describe(Engine::TypeBuilder<Regiment>& type) {
    type.Field("rows", &Regiment::rows)
        .Field("columns", &Regiment::columns)
        .Field("spacing", &Regiment::spacing)
        .Field("speed", &Regiment::speed)
        .Field("path", &Regiment::path)
        .Field("falloutAnimator", &Regiment::falloutAnimator);
}

// A regiment is full at its own default of three rows of five; a controller's rows and columns only
// place the slots.
void Regiment::OnCreated() {
    SetEnabled(false);
    ready = false;
    size = rows * columns;
}

void Regiment::Configure(int rowCount, int columnCount, float gap, float pace, Engine::SplinePath* along,
                         Engine::Animator* fallout) {
    rows = rowCount;
    columns = columnCount;
    spacing = gap;
    speed = pace;
    path = along;
    falloutAnimator = fallout;
}

// The index runs along a row first, so columns must not be 0. With 3 rows, 5 columns and spacing
// 1.5, index 0 lies 3 to the left and 1.5 ahead of the centre, and index 7 is the centre itself.
glm::vec3 Regiment::GetPosition(int index) const {
    const int c = index % columns, r = index / columns;
    const float u =
        columns > 1 ? std::clamp(static_cast<float>(c) / static_cast<float>(columns - 1), 0.0f, 1.0f) : 0.0f;
    const float v =
        rows > 1 ? std::clamp(static_cast<float>(r) / static_cast<float>(rows - 1), 0.0f, 1.0f) : 0.0f;
    const float x = spacing * static_cast<float>(columns - 1) * (2 * u - 1) / 2;
    const float z = spacing * static_cast<float>(rows - 1) * (2 * v - 1) / 2;
    const Engine::Transform& transform = GetTransform();
    return transform.Position() + x * transform.Right() - z * transform.Forward();
}

void Regiment::Add(Character& character) {
    CharacterSlot slot;
    slot.character = &character;
    // Count() is the new slot's index only as long as the slot is not yet in the list.
    slot.position = GetPosition(Count());
    slot.rotation = Facing(GetTransform().Forward());
    character.SetDestination(slot.position, slot.rotation);
    characterSlots.push_back(slot);
}

bool Regiment::CharacterSlot::Ready() {
    if (isReady)
        return true;
    // A character that no longer exists counts as ready, or one loss would hold up the whole
    // block.
    Character* each = character.Get();
    if (!each)
        return isReady = true;
    isReady = each->InPosition();
    if (!isReady && each->GetHasReachedTheDestination())
        each->SetDestination(position - glm::vec3(0, 0, 3), rotation);
    return isReady;
}

void Regiment::March() {
    ready = false;
    SetEnabled(true);
}

void Regiment::UpdateTransform() {
    if (Engine::SplinePath* along = path.Get()) {
        const Engine::Pose pose = along->PoseAt(curDistance);
        GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    }
}

void Regiment::Update() {
    if (ready) {
        if (delay <= 2.5f) {
            delay += static_cast<float>(App().GetTime().deltaTime);
            return;
        }
        // Without a path the length is 0, so the test below passes at once and the regiment goes
        // right after its pause.
        const float length = path ? path->Length() : 0.0f;
        curDistance =
            std::clamp(curDistance + static_cast<float>(App().GetTime().deltaTime) * speed, 0.0f, length);
        UpdateTransform();
        if (curDistance >= 0.98f * length)
            App().Destroy(GetSceneObject());
        return;
    }
    if (!IsFull())
        return;
    bool all = true;
    // Ready() stands left of && so that it runs for each slot even after one has answered false;
    // it is also what sends stragglers on again.
    for (CharacterSlot& slot : characterSlots)
        all = slot.Ready() && all;
    if (all)
        Graduate();
}

// Every graduate is counted; the regiment's money is paid once, through its middle character.
void Regiment::Graduate() {
    ready = true;
    double money = 0;
    for (CharacterSlot& slot : characterSlots) {
        Character* each = slot.character.Get();
        if (!each)
            continue;
        // From here the regiment's transform moves the character, so its own navigation is
        // switched off lest it steer against the march.
        each->GetTransform().SetParent(&GetTransform(), true);
        each->SetAgentActive(false);
        if (auto* agent = each->GetComponent<Engine::NavigationAgent>())
            agent->SetEnabled(false);
        each->SetTrigger("March");
        each->OnGraduate();
        money += each->GetGraduationMoney();
    }
    const std::size_t middle = characterSlots.size() / 2;
    if (middle < characterSlots.size())
        if (Character* payer = characterSlots[middle].character.Get())
            payer->CollectGraduationMoney(money);
    if (Engine::Animator* fallout = falloutAnimator.Get())
        fallout->SetTrigger("go");
}

} // namespace Game
