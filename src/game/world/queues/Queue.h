#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class SplinePath;
}

namespace Game {

class Activity;
class Building;
class BuildingsController;
class Character;
class Entrance;
class ProgressMeter;

/// A walking queue in front of a gate or a training building: a row of places along a path, a
/// waiting clock for the head, and hooks that must all agree before the head is let go.
class Queue : public Engine::Component {
    VANTREL_TYPE(Queue, Engine::Component)
public:
    struct CharacterSlot {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };
    /// Told the head when it has waited long enough; may put another character in its place (the
    /// reference) and answers whether the head may go.
    using WaitDoneDelegate = std::function<bool(Queue& queue, Engine::Ref<Character>& head)>;

    /// Binds the queue to its building once; later calls are ignored.
    void SetUp(Building& building, BuildingsController& buildingsController);

    [[nodiscard]] int Size() const { return numSpaces; }
    void SetSize(int value);
    [[nodiscard]] float WaitTime() const { return waitTime; }
    void SetWaitTime(float seconds) { waitTime = seconds; }
    [[nodiscard]] ProgressMeter* GetProgressMeter() const;
    void SetProgressMeter(ProgressMeter* meter);
    [[nodiscard]] const std::vector<WaitDoneDelegate>& OnWaitDone() const { return invocationList; }
    /// Replaces the hooks.
    void SetOnWaitDone(std::vector<WaitDoneDelegate> hooks) { invocationList = std::move(hooks); }
    /// Adds one hook after the others.
    void AddWaitDone(WaitDoneDelegate hook) { invocationList.push_back(std::move(hook)); }
    [[nodiscard]] Building* GetBuilding() const;

    [[nodiscard]] bool HasSpace() const { return static_cast<int>(characters.size()) < numSpaces; }
    [[nodiscard]] bool IsEmpty() const { return characters.empty(); }
    [[nodiscard]] int Spaces() const { return numSpaces - static_cast<int>(characters.size()); }
    [[nodiscard]] int PotentialSpaces() const { return Spaces() - static_cast<int>(tmpCharacters.size()); }
    /// Seconds per admission in the offline estimate.
    [[nodiscard]] float OfflineInterval() const { return waitTime + IngressTime; }
    [[nodiscard]] bool NobodyInRange() const;
    [[nodiscard]] int Count() const { return static_cast<int>(characters.size()); }
    [[nodiscard]] int WalkingInCount() const { return static_cast<int>(tmpCharacters.size()); }
    [[nodiscard]] bool Paused() const { return paused; }

    [[nodiscard]] glm::vec3 GetPosition(int index) const;
    [[nodiscard]] glm::quat GetRotation(int index) const;
    [[nodiscard]] const CharacterSlot& GetNextSlot() const;
    [[nodiscard]] const CharacterSlot& GetLastSlot() const;
    [[nodiscard]] glm::vec3 GetEntryPosition(const glm::vec3& from) const;

    /// The character walks to the queue; it is admitted when it comes close.
    void Enqueue(Character& character);
    [[nodiscard]] Character* Peek() const;
    /// Removes the head and moves everybody up one place.
    void Dequeue();
    void OverrideTargetActivity(Activity& activity);
    void BringCharacterHere(int index);
    void ResetUpdateTime();
    void Pause(bool value) { paused = value; }
    void Reset();
    /// An authoring aid: a straight two-point path when there is none.
    void SetPath();

    static constexpr float IngressTime = 0.5f; // seconds

    void OnCreated() override;
    void LateUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<Queue>& type);
    void BuildSlots();
    void EnqueueInternal(Character& character);
    void UpdatePositions();
    void UpdateHead();
    void UpdateWalkingIn();
    void ShowProgress(float fraction);
    void ReleaseHead(Character& head);
    [[nodiscard]] bool ExpressCheckinHolds() const;
    /// Tells the world offers how full the queue has become.
    void ReportCrowd() const;

    float waitTime = 0; // seconds
    int numSpaces = 5;
    float spacing = 1.5f; // metres
    Engine::Ref<Engine::SplinePath> path;
    std::vector<WaitDoneDelegate> invocationList;
    Engine::Ref<ProgressMeter> progressMeter;
    Engine::Ref<Building> building;
    Engine::Ref<Entrance> entrance;
    bool isEntranceQueue = false;
    bool paused = false;
    std::vector<Engine::Ref<Character>> characters;
    std::vector<Engine::Ref<Character>> tmpCharacters;
    float time = 0;
    float updateTime = 0;
    float targetUpdateTime = 0;
    std::vector<CharacterSlot> slots;
    glm::quat entryRotation{1, 0, 0, 0};
    bool executeSecondaryUpdate = false;
};

} // namespace Game
