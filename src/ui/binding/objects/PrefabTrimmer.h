#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <vector>

namespace Torvane::Ui {

class UiCellPopulator;
class UiSelectorPopulator;

/// Cuts parts out of each copy of an object template that serves several screens: when the copy
/// is made, and before any of its populators starts, the listed parts go, and the listed cells and
/// selectors forget the populators, objects and components inside them.
class PrefabTrimmer : public Engine::Component {
    VANTREL_TYPE(PrefabTrimmer, Engine::Component)
public:
    void OnCreated() override;

    /// What goes: scene objects of the template by path, with everything below them, and single
    /// components (`{ object: PATH, component: CLASS }`). An asset named here stays: every copy and
    /// the rest of the game share it.
    std::vector<Engine::Ref<Engine::Object>> destroyObjectList;
    std::vector<Engine::Ref<UiCellPopulator>> cellDereferenceList;
    std::vector<Engine::Ref<UiSelectorPopulator>> selectorDereferenceList;

private:
    static void Describe(Engine::TypeBuilder<PrefabTrimmer>& type);
};

} // namespace Torvane::Ui
