#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/object/Component.h"
#include "engine/object/DataAsset.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <cstdint>

namespace Game::Tutorial {

/// Told when its animator state is entered: holds the walker's agent when `pauseAgent` is set or
/// the walker is out of sight, and lets it go otherwise.
class PauseNavmeshAgentStateBehaviour : public Engine::DataAsset, public Engine::AnimatorStateBehaviour {
    VANTREL_TYPE(PauseNavmeshAgentStateBehaviour, Engine::DataAsset)
public:
    bool pauseAgent = false;
    void OnStateEntered(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                        int layer) override;

private:
    static void Describe(Engine::TypeBuilder<PauseNavmeshAgentStateBehaviour>& type);
};

/// The ground that walking is worked out from; it is not shown in play.
class NavmeshRoot : public Engine::Component {
    VANTREL_TYPE(NavmeshRoot, Engine::Component)
public:
    void OnCreated() override;
};

/// A helper seen only while authoring: it removes its object when the game makes it.
class DebugObject : public Engine::Component {
    VANTREL_TYPE(DebugObject, Engine::Component)
public:
    void OnCreated() override;
};

/// The buttons of a navigation bar, as flags.
enum class NavigationBarButtonId : std::uint32_t {
    None = 0,
    Button1 = 1,
    Button3 = 4,
    Button4 = 8,
    Button5 = 16,
    Button6 = 32,
    Button7 = 64,
    Button8 = 128,
    Button9 = 256,
    Button10 = 512,
    Button11 = 1024,
    Button12 = 2048,
    Button13 = 4096,
    All = 8191,
};

class UiDataStorageNodeSelectorNavigationBarBitmask
    : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<NavigationBarButtonId> {
    VANTREL_TYPE(UiDataStorageNodeSelectorNavigationBarBitmask, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorNavigationBarBitmask>& type) {
        DescribeState(type);
    }
};

} // namespace Game::Tutorial
