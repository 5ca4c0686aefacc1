#pragma once

#include "game/menus/UpgradeCell.h"

namespace Engine {
class Transform;
}

namespace Game {

/// The row of the management academy: an area or hangar to unlock, the aircrew capacity, or a
/// construction to finish at once. It buys whenever its menu says so, whatever its animator shows.
class ManagementCell : public UpgradeCell {
    VANTREL_TYPE(ManagementCell, UpgradeCell)
public:
    void UpdateState() override;
    void TriggerBuy() override;

    [[nodiscard]] bool IsConstructionCell() const { return isConstructionCell; }
    void SetIsConstructionCell(bool value);

    Engine::Ref<Engine::Transform> constructionTape;

private:
    static void Describe(Engine::TypeBuilder<ManagementCell>& type);

    bool isConstructionCell = false;
};

} // namespace Game
