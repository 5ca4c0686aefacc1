/*
 * Moves characters through two lists: tmpCharacters for those still walking in, characters for
 * those that hold a place. Enqueue fills the first and sends the character towards the last place.
 * LateUpdate admits those who have come close, at short intervals, and runs the head's clock on
 * each call. When the clock is full and the hooks agree, the head is dequeued, the rest step up
 * and the head is released. BuildSlots works out the places ahead of all this.
 */
#include "game/world/queues/Queue.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/world/characters/Character.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

VANTREL_REGISTER(Game::Queue)

namespace Game {

namespace {

// Yaw only: the height is dropped, so a sloping direction does not tilt anybody. A direction of
// (1, 0, 0) gives atan2(1, 0), a quarter turn that takes +Z to +X. A nearly vertical one leaves
// nothing to normalize and gets the identity.
glm::quat Facing(const glm::vec3& direction) {
    glm::vec3 flat(direction.x, 0, direction.z);
    if (glm::length2(flat) < 1e-8f)
        return glm::quat(1, 0, 0, 0);
    flat = glm::normalize(flat);
    return glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
}

const glm::quat HalfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));

} // namespace

void Queue::Describe(Engine::TypeBuilder<Queue>& type) {
    type.Field("waitTime", &Queue::waitTime)
        .Field("numSpaces", &Queue::numSpaces)
        .Field("spacing", &Queue::spacing)
        .Field("path", &Queue::path);
}

void Queue::OnCreated() {
    SetEnabled(false);
    BuildSlots();
}

void Queue::SetSize(int value) {
    numSpaces = std::max(0, value);
    BuildSlots();
}

void Queue::BuildSlots() {
    // One place is kept even for a size of 0, since the getters clamp into this list and
    // GetLastSlot reads its back.
    slots.assign(static_cast<std::size_t>(std::max(numSpaces, 1)), {});
    const Engine::Transform& transform = GetTransform();
    Engine::SplinePath* along = path.Get();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float d = spacing * static_cast<float>(i);
        if (along) {
            const float length = along->Length();
            // Places past the end of the path go on in a straight line from its last pose. With
            // spacing 1.5 and a path 4 long, place 3 wants 4.5: it takes the pose at 4 and moves
            // 0.5 forward.
            const Engine::Pose pose = along->PoseAt(std::min(d, length));
            const glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
            slots[i].position = d > length ? pose.position + forward * (d - length) : pose.position;
            slots[i].rotation = HalfTurn * pose.rotation;
        } else {
            slots[i].position = transform.Position() + transform.Forward() * d;
            slots[i].rotation = Facing(-transform.Forward());
        }
    }
    entryRotation = Facing(-transform.Forward());
}

bool Queue::NobodyInRange() const {
    const float range = spacing * static_cast<float>(numSpaces);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character* character = characters[i].Get();
        if (character &&
            glm::distance(character->GetTransform().Position(), GetPosition(static_cast<int>(i))) <= range)
            return false;
    }
    return true;
}

glm::vec3 Queue::GetPosition(int index) const {
    return slots[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(slots.size()) - 1))].position;
}

glm::quat Queue::GetRotation(int index) const {
    return slots[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(slots.size()) - 1))].rotation;
}

const Queue::CharacterSlot& Queue::GetNextSlot() const {
    return slots[std::min(characters.size(), slots.size() - 1)];
}

const Queue::CharacterSlot& Queue::GetLastSlot() const { return slots.back(); }

glm::vec3 Queue::GetEntryPosition(const glm::vec3&) const { return GetLastSlot().position; }

void Queue::Enqueue(Character& character) {
    tmpCharacters.emplace_back(character);
    character.SetDestination(GetEntryPosition(character.GetTransform().Position()), entryRotation);
    SetEnabled(true);
}

Character* Queue::Peek() const { return characters.empty() ? nullptr : characters.front().Get(); }

// The waiting clock is left alone here; UpdateHead sets it back after this call. The queue
// switches off only when nobody is walking in either, because LateUpdate is what admits them.
void Queue::Dequeue() {
    if (!characters.empty())
        characters.erase(characters.begin());
    if (characters.empty() && tmpCharacters.empty())
        SetEnabled(false);
    UpdatePositions();
}

void Queue::UpdatePositions() {
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (Character* character = characters[i].Get())
            character->StepToDestination(GetPosition(static_cast<int>(i)), GetRotation(static_cast<int>(i)));
}

void Queue::OverrideTargetActivity(Activity& activity) {
    for (const auto& each : characters)
        if (Character* character = each.Get())
            character->OverrideActivity(activity);
}

void Queue::BringCharacterHere(int index) {
    if (index < 0 || index >= Count())
        return;
    if (Character* character = characters[static_cast<std::size_t>(index)].Get())
        character->SetDestination(GetPosition(index), GetRotation(index));
}

void Queue::ResetUpdateTime() {
    updateTime = 0;
    targetUpdateTime = App().GetRandom().Range(0.2f, 0.3f);
}

void Queue::Reset() {
    time = 0;
    SetEnabled(false);
    characters.clear();
    tmpCharacters.clear();
}

void Queue::SetPath() {
    if (path)
        return;
    auto& made = GetSceneObject().AddComponent<Engine::SplinePath>();
    made.SetPoints({glm::vec3(0), glm::vec3(0, 0, 2.5f)});
    path = &made;
    BuildSlots();
}

// Only an arrival in an empty queue restarts the clock; those joining behind must not set back the
// head's wait. The crowd is reported from the third character on.
void Queue::EnqueueInternal(Character& character) {
    if (characters.empty()) {
        time = 0;
        ResetUpdateTime();
        SetEnabled(true);
    }
    characters.emplace_back(character);
    const int index = Count() - 1;
    character.SetDestination(GetPosition(index), GetRotation(index));
    if (Count() > 2)
        ReportCrowd();
}

void Queue::LateUpdate() {
    executeSecondaryUpdate = updateTime >= targetUpdateTime;
    if (executeSecondaryUpdate) {
        updateTime = 0;
        targetUpdateTime = App().GetRandom().Range(0.2f, 0.3f);
    } else {
        updateTime += static_cast<float>(App().GetTime().deltaTime);
    }
    // Empty references go before the head is handled, so that UpdateHead can use the front without
    // a null check.
    std::erase_if(characters, [](const Engine::Ref<Character>& each) { return !each; });
    std::erase_if(tmpCharacters, [](const Engine::Ref<Character>& each) { return !each; });
    if (!characters.empty())
        UpdateHead();
    if (executeSecondaryUpdate)
        UpdateWalkingIn();
}

void Queue::UpdateHead() {
    Engine::Ref<Character> head = characters.front();
    if (paused) {
        ShowProgress(0);
    } else if (head->InPosition()) {
        if (time >= waitTime) {
            bool agreed = true;
            // The hooks run from a copy, so one may change the list during the loop. The call
            // stands before `&& agreed`, so the later hooks still hear of the head after one has
            // refused. A refusal leaves the clock full, and they are asked again on a later
            // update.
            for (const WaitDoneDelegate& hook : std::vector<WaitDoneDelegate>(invocationList))
                agreed = hook(*this, head) && agreed;
            if (agreed) {
                // The front place is emptied whichever character the hooks left in `head`; that
                // character is the one released, after the others have been moved up.
                Dequeue();
                time = 0;
                if (Character* released = head.Get())
                    ReleaseHead(*released);
            }
        } else {
            time += static_cast<float>(App().GetTime().deltaTime);
            ShowProgress(waitTime > 0 ? std::clamp(time / waitTime, 0.0f, 1.0f) : 1.0f);
        }
    }
    if (!executeSecondaryUpdate)
        return;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character* each = characters[i].Get();
        if (each && !each->InPosition() && each->GetHasReachedTheDestination())
            BringCharacterHere(static_cast<int>(i));
    }
}

void Queue::UpdateWalkingIn() {
    const float near = 4 * spacing * spacing; // within two places
    // Backwards, so that erasing entry i does not shift the ones still to be visited.
    for (std::size_t i = tmpCharacters.size(); i-- > 0;) {
        Character* character = tmpCharacters[i].Get();
        const glm::vec3 at = character->GetTransform().Position();
        const bool close = glm::distance2(at, GetLastSlot().position) <= near ||
                           glm::distance2(at, GetNextSlot().position) <= near;
        if (close) {
            // A full queue turns the character away, unless express check-in holds: then it stays
            // in tmpCharacters and is tried again at the next slow check.
            if (HasSpace()) {
                tmpCharacters.erase(tmpCharacters.begin() + static_cast<std::ptrdiff_t>(i));
                EnqueueInternal(*character);
                character->QueueJoined(*this);
            } else if (!ExpressCheckinHolds()) {
                tmpCharacters.erase(tmpCharacters.begin() + static_cast<std::ptrdiff_t>(i));
                character->QueueNotJoined(*this);
            }
        } else if (character->GetHasReachedTheDestination()) {
            character->SetDestination(GetEntryPosition(at), entryRotation);
        }
    }
}

} // namespace Game
