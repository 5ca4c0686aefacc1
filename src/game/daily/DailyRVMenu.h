#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/menus/GameMenu.h"
#include "idle/rows/DailyCellType.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Graphic;
class SceneObject;
class Scrollbar;
class ScrollRect;
class TextLabel;
} // namespace Engine
namespace Template {
class MetaDataStorageIdleDailyReward;
}

namespace Game {

class DailyRVMenu;

/// One rung of the daily ladder: its reward, its value, and the video button of the open rung.
class DailyRVObject : public Engine::Component {
    VANTREL_TYPE(DailyRVObject, Engine::Component)
public:
    void Setup(DailyRVMenu& owner, int index, Template::MetaDataStorageIdleDailyReward* row);
    /// An unclaimed rung reads its value again and rewrites its texts.
    void RefreshValue();
    void SetClaimed(int progress);
    void WatchVideo();
    void SetInteractability(bool active);
    /// Pays the rung: coins, gems, aircrew, or a chest's draw.
    void ReleaseReward();
    [[nodiscard]] DailyCellType GetCellType() const { return type; }
    [[nodiscard]] bool Claimed() const { return claimed; }
    [[nodiscard]] int Index() const { return indx; }

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::SceneObject> icon;
    Engine::Ref<Engine::TextLabel> info, desc, watchText;
    Engine::Ref<Engine::Button> videoButton;
    Engine::Ref<Engine::SceneObject> claimedMark, lockedMark;
    DailyCellType type = DailyCellType::Coins;
    double value = 25;
    Template::MetaDataStorageIdleDailyReward* reward = nullptr;

private:
    static void Describe(Engine::TypeBuilder<DailyRVObject>& type);
    void WriteTexts();
    void OpenChest();
    Engine::Ref<DailyRVMenu> menu;
    int indx = 0;
    bool claimed = false;
    bool bound = false;
};

/// The daily ladder of rewarded videos: ten rungs drawn each local day, unlocked one video at a time,
/// with a countdown to midnight and a popup that tells what a chest gave.
class DailyRVMenu : public GameMenu {
    VANTREL_TYPE(DailyRVMenu, GameMenu)
public:
    static constexpr const char* Placement = "daily_reward";
    static constexpr const char* ChestPlacement = "daily_reward_chest";
    static constexpr const char* Sheet = "idle";

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void Close(bool focusingOnBuilding) override;
    void Update() override;

    /// A new local day draws a new ladder; the count and the rungs are read again.
    void CheckReset();
    void UpdateDailyCells();
    void WatchVideo(int index);
    void IncreaseReward();
    void ShowPopup(const std::string& text);
    void HidePopup();
    void SetUltraChest(bool active);
    /// The shade over the list's lower edge: full while the list is at its top (1), gone over the last
    /// 40 % of the way down (0), where nothing more is hidden below.
    void OnScrollChanged(float value);
    [[nodiscard]] int Progress() const { return currProgress; }
    [[nodiscard]] const std::vector<Engine::Ref<DailyRVObject>>& Cells() const { return dailyCells; }

    Engine::Ref<Engine::TextLabel> timeLeft, resetText, popUpReward, continueText, noAdsText;
    Engine::Ref<Engine::RectTransform> cellParent;
    std::vector<std::string> cellPrefabs; // one template per rung type, in the types' order
    Engine::Ref<Engine::SceneObject> popup, complete, chest5, chest10;
    Engine::Ref<Engine::Button> popupButton;
    Engine::Ref<Engine::ScrollRect> list;
    Engine::Ref<Engine::Scrollbar> scrollbar; // the list's; its value is 1 at the top, 0 at the bottom
    Engine::Ref<Engine::Graphic> fadeImage;

private:
    static void Describe(Engine::TypeBuilder<DailyRVMenu>& type);
    void BuildCells();
    /// The ladder as the menu shows it on opening: the day's, with its claimed rungs and open video.
    void Refresh();
    void UpdateVideoButton();

    Engine::Colour fadeColour; // the fade's own colour; scrolling changes its alpha only
    int currProgress = 0;
    std::vector<Engine::Ref<DailyRVObject>> dailyCells;
    Engine::SubscriptionId availability = 0, offline = 0;
};

} // namespace Game
