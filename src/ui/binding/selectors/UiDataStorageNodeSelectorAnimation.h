#pragma once

#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <functional>
#include <memory>
#include <vector>

namespace Torvane::Ui {

/// When a sound of an animated selector plays: as a state's presentation starts or completes.
enum class UiSelectorAudioPhase : std::uint8_t { Started = 0, Complete = 1 };

/// An enumeration selector whose populators animate: game code waits for a state's presentation to
/// complete with callbacks, each kept until it answers `Stop`, and a kind may name sounds to play as
/// a state starts or completes.
template <typename T>
class UiDataStorageNodeSelectorAnimationEnumeration : public UiDataStorageNodeSelectorEnumeration<T> {
public:
    using CompleteAction = std::function<UiDataStorageNode::ActionState(T)>;
    struct BaseAudio {
        UiSelectorAudioPhase phase = UiSelectorAudioPhase::Started;
        Engine::Ref<UiDataStorageNodeAudioClip> clip;
        T state{};
    };

    void AddStateCompleteAction(CompleteAction action) {
        completeActionList.push_back(std::make_shared<CompleteAction>(std::move(action)));
    }
    /// The sounds of the kind; none in the base.
    [[nodiscard]] virtual const std::vector<BaseAudio>* BaseAudioTriggers() const { return nullptr; }

    void OnStateStarted(const std::string& name) override {
        UiDataStorageNodeSelector::OnStateStarted(name);
        PlayAudio(UiSelectorAudioPhase::Started, this->GetState(name));
    }
    /// Callbacks added or removed while the callbacks run count from the next completion.
    void OnStateComplete(const std::string& name) override {
        UiDataStorageNodeSelector::OnStateComplete(name);
        // A copy is walked, so that a callback may add, remove or complete again safely.
        const std::vector<std::shared_ptr<CompleteAction>> walking = completeActionList;
        const T state = this->GetState(name);
        PlayAudio(UiSelectorAudioPhase::Complete, state);
        for (const std::shared_ptr<CompleteAction>& action : walking)
            if ((*action)(state) == UiDataStorageNode::ActionState::Stop)
                std::erase(completeActionList, action);
    }
    void OnShutdown() override {
        completeActionList.clear();
        UiDataStorageNodeSelectorEnumeration<T>::OnShutdown();
    }

private:
    void PlayAudio(UiSelectorAudioPhase phase, T state) const {
        const std::vector<BaseAudio>* triggers = BaseAudioTriggers();
        UiManager* manager = this->Manager();
        if (!triggers || !manager)
            return;
        for (const BaseAudio& each : *triggers)
            if (each.phase == phase && each.state == state)
                if (UiDataStorageNodeAudioClip* clip = each.clip.Get())
                    clip->PlayFlat(*manager);
    }

    std::vector<std::shared_ptr<CompleteAction>> completeActionList;
};

} // namespace Torvane::Ui
