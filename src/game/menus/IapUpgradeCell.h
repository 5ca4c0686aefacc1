#pragma once

#include "engine/ui/controls/RecyclingList.h"
#include "game/menus/IapThemeData.h"
#include "game/menus/UpgradeCell.h"

#include <vector>

namespace Engine {
class Graphic;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// A row of the gem upgrades: one lasting item, its level bar and the price of its next level. The
/// recycling list of its menu hands it the item to show.
class IapUpgradeCell : public UpgradeCell, public Engine::IScrollCell {
    VANTREL_TYPE(IapUpgradeCell, UpgradeCell)
public:
    /// An image of the row and the colour of a theme it takes.
    struct ThemedImage {
        Engine::Ref<Engine::Graphic> image;
        IAPThemeData::ColourEnum colourEnum = IAPThemeData::ColourEnum::Primary;
        static void Describe(Engine::RecordBuilder<ThemedImage>& record);
    };

    [[nodiscard]] bool Affordable() const override;
    void OnInstantiate() override;
    void UpdateState() override;
    void TriggerBuy() override;
    void ThemeCell(const IAPThemeData::Theme& theme);

    void ScrollCellIndex(int value) override { UpgradeCell::ScrollCellIndex(value); }
    void CellCleared() override { UpgradeCell::CellCleared(); }

    /// The economy of the row's menu; null before the row has a menu.
    [[nodiscard]] Template::IdleTemplateGameManager* GameManager() const;

    Engine::Ref<Torvane::Ui::TorvaneImage> progressBar;
    std::vector<ThemedImage> themedImages;

private:
    static void Describe(Engine::TypeBuilder<IapUpgradeCell>& type);
};

} // namespace Game
