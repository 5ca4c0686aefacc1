#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"

#include <vector>

namespace Torvane::Ui {

class Occluder;
class UiDataStorage;
class UiPopulator;

/// The root component of a panel scene: it names the screen's data storage, the scene's own event
/// system (which the UI manager removes, since one serves every panel), shared storages, canvases
/// and raycasters. The panel loader fills it in.
class UiPanel : public EngineBehaviour {
    VANTREL_TYPE(UiPanel, EngineBehaviour)
public:
    [[nodiscard]] UiDataStorage* PrimaryDataStorage() const { return dataStorage.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<UiDataStorage>>& SecondaryDataStorage() const {
        return secondaryDataStorageList;
    }
    [[nodiscard]] Engine::EventSystem* RemovableEventSystem() const { return eventSystem.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Canvas>>& CanvasList() const { return canvases; }
    /// Raycasters that register themselves at run time.
    [[nodiscard]] std::vector<Engine::Ref<Engine::Raycaster>>& RaycasterList() { return raycasters; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Raycaster>>& LegacyRaycasterList() const {
        return legacyRaycasters;
    }
    void OnRaycasterAdded(Engine::Raycaster& raycaster);
    void OnRaycasterRemoved(Engine::Raycaster& raycaster);
    /// The occluders of the panel that are live, which add themselves.
    [[nodiscard]] const std::vector<Engine::Ref<Occluder>>& OccluderList() const { return occluders; }
    void OnOccluderAdded(Occluder& occluder);
    void OnOccluderRemoved(Occluder& occluder);

    void SetDataStorage(UiDataStorage* value) { dataStorage = Engine::Ref<UiDataStorage>(value); }
    void SetEventSystem(Engine::EventSystem* value) { eventSystem = Engine::Ref<Engine::EventSystem>(value); }
    void AddSecondaryDataStorage(UiDataStorage& storage) { secondaryDataStorageList.emplace_back(storage); }
    void AddCanvas(Engine::Canvas& canvas) { canvases.emplace_back(canvas); }
    void AddLegacyRaycaster(Engine::Raycaster& raycaster) { legacyRaycasters.emplace_back(raycaster); }

private:
    static void Describe(Engine::TypeBuilder<UiPanel>& type);

    Engine::Ref<UiDataStorage> dataStorage;
    Engine::Ref<Engine::EventSystem> eventSystem;
    std::vector<Engine::Ref<UiDataStorage>> secondaryDataStorageList;
    std::vector<Engine::Ref<Engine::Canvas>> canvases;
    std::vector<Engine::Ref<Engine::Raycaster>> raycasters;
    std::vector<Engine::Ref<Engine::Raycaster>> legacyRaycasters;
    std::vector<Engine::Ref<Occluder>> occluders;
};

} // namespace Torvane::Ui
