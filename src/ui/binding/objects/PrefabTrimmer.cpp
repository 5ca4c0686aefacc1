/*
 * Removes the listed parts from a fresh copy of a template in three steps. It first gathers the
 * objects, components and populators below the listed scene objects, then has the listed cells and
 * selectors drop their references to them, and destroys the parts last.
 */
#include "ui/binding/objects/PrefabTrimmer.h"

#include "engine/app/Application.h"
#include "engine/object/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::PrefabTrimmer)

namespace Torvane::Ui {

void PrefabTrimmer::Describe(Engine::TypeBuilder<PrefabTrimmer>& type) {
    type.Field("destroyObjectList", &PrefabTrimmer::destroyObjectList)
        .Field("cellDereferenceList", &PrefabTrimmer::cellDereferenceList)
        .Field("selectorDereferenceList", &PrefabTrimmer::selectorDereferenceList);
}

void PrefabTrimmer::OnCreated() {
    std::vector<Engine::SceneObject*> objects;
    std::vector<Engine::Component*> components;
    std::vector<UiPopulator*> populators;
    for (const Engine::Ref<Engine::Object>& entry : destroyObjectList) {
        // Only scene objects are gathered. An entry naming a single component or an asset fails
        // this cast and plays no part until the last loop.
        auto* root = dynamic_cast<Engine::SceneObject*>(entry.Get());
        // A root met before was gathered with its whole subtree, so walking it again would add
        // nothing. The check inside the walk covers the other order, a child listed ahead of its
        // parent, and keeps each object and its components in the lists once.
        if (!root || std::find(objects.begin(), objects.end(), root) != objects.end())
            continue;
        root->ForEachInSubtree(
            [&](Engine::SceneObject& object) {
                if (std::find(objects.begin(), objects.end(), &object) != objects.end())
                    return; // inside a part listed before
                objects.push_back(&object);
                for (Engine::Component* component : object.Components()) {
                    components.push_back(component);
                    if (auto* populator = dynamic_cast<UiPopulator*>(component))
                        populators.push_back(populator);
                }
            },
            true);
    }
    // The gathered lists hold bare pointers, so the references must be dropped while the objects
    // still exist, before the destroying loop. List entries that no longer resolve are passed
    // over.
    for (const Engine::Ref<UiCellPopulator>& cell : cellDereferenceList)
        if (UiCellPopulator* live = cell.Get())
            live->Dereference(populators);
    for (const Engine::Ref<UiSelectorPopulator>& selector : selectorDereferenceList)
        if (UiSelectorPopulator* live = selector.Get())
            live->Dereference(objects, components);
    // An asset is shared by every copy and by the rest of the game: only the copy's own parts go.
    for (const Engine::Ref<Engine::Object>& entry : destroyObjectList)
        if (Engine::Object* live = entry.Get(); live && !dynamic_cast<Engine::DataAsset*>(live))
            App().Destroy(*live);
}

} // namespace Torvane::Ui
