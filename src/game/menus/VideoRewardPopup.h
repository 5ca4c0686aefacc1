#pragma once

#include "engine/base/Colour.h"
#include "game/menus/GameMenu.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class LayoutElement;
} // namespace Engine

namespace Game {

/// Presents a world offer: what watching an advert grants and for how long, with the offer's icon
/// and colours.
class VideoRewardPopup : public GameMenu {
    VANTREL_TYPE(VideoRewardPopup, GameMenu)
public:
    using OfferType = Template::MetaDataStorageIdleRewardedVideo::VideoType;

    struct IconData {
        std::string icon; // sprite name
        Engine::Colour leftGradientColor;
        Engine::Colour rightGradientColor;
        Engine::Colour iconColor;
        static void Describe(Engine::RecordBuilder<IconData>& record);
    };

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void Close(bool focusingOnBuilding) override;
    /// Fills the popup for an offer of that type; `carriedAmount` is what the world vehicle of a
    /// cargo, helicopter or crate offer carries.
    void Show(OfferType type, double carriedAmount);
    /// Whole seconds under a minute, else whole minutes (halves to the even neighbour), with the word.
    [[nodiscard]] std::pair<std::string, std::string> FormatSeconds(double seconds) const;
    void Hide() {}

    [[nodiscard]] OfferType GetType() const { return type; }

    Engine::Ref<Torvane::Ui::TorvaneImage> icon;
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> info;
    Engine::Ref<Engine::TextLabel> bonus;
    std::vector<IconData> iconData; // by the offer type's value
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::TextLabel> rvClaimText;
    std::vector<Engine::Ref<Engine::LayoutElement>> rvPlayIconContainers;

private:
    static void Describe(Engine::TypeBuilder<VideoRewardPopup>& type);
    /// The offer's row of the economy's tables; a KeyNotFoundError "No Data for ad type ..." without one.
    [[nodiscard]] const Template::MetaDataStorageIdleRewardedVideo& OfferRow(OfferType offer) const;

    OfferType type = OfferType::RecruitsCargo;
    bool isSetup = false;
};

/// Asks the player to allow local notifications.
class NotificationRequestPopUp : public GameMenu {
    VANTREL_TYPE(NotificationRequestPopUp, GameMenu)
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    /// Each non-empty key sets its text from `sheet`; `titleKey` names the request.
    void SetText(const std::string& titleKey, const std::string& bodyKey, const std::string& buyKey,
                 const std::string& sheet);
    void OnEnableClicked();
    void DisableNotifications();
    void Hide() {}

    [[nodiscard]] const std::string& Id() const { return id; }

    Engine::Ref<Torvane::Ui::TorvaneImage> icon;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::TextLabel> buyText;
    Engine::Ref<Torvane::Ui::TorvaneButton> buyButton;

private:
    static void Describe(Engine::TypeBuilder<NotificationRequestPopUp>& type);

    std::string id;
    bool isSetup = false;
};

/// A line that names an area and shows whether it is unlocked.
class UiAreaPopupDependency : public Engine::Component {
    VANTREL_TYPE(UiAreaPopupDependency, Engine::Component)
public:
    void SetArea(const std::string& areaText, bool locked, Engine::Colour colour);
    void SetArea(const std::string& areaText, bool locked);

    Engine::Ref<Engine::Graphic> background;
    Engine::Ref<Engine::TextLabel> areaName;
    Engine::Ref<Engine::Graphic> check;
    Engine::Ref<Engine::Graphic> padlock;
    Engine::Colour lockedColor = Engine::Colour::FromBytes(0xA9, 0xB4, 0xC2);
    Engine::Colour unlockedColor = Engine::Colour::FromBytes(0x43, 0xBF, 0x4D);

private:
    static void Describe(Engine::TypeBuilder<UiAreaPopupDependency>& type);
};

/// Holds an area's label.
class Area : public Engine::Component {
    VANTREL_TYPE(Area, Engine::Component)
public:
    Engine::Ref<Engine::TextLabel> label;

private:
    static void Describe(Engine::TypeBuilder<Area>& type);
};

} // namespace Game
