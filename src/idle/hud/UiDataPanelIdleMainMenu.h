/*
 * Declares the typed node references through which the idle HUD's code reaches its panels. The
 * main panel carries nearly everything; the shared looks, the survey and the spin wheel are
 * smaller panels beside it, not parts of it. The classes have no behaviour beyond the sprite
 * getters: HUD code takes a field and then acts on the node it refers to. Each class pairs its
 * members with a private static Describe, defined in the .cpp, that ties them to names in the
 * panel data, so a member and its line there have to be added together.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "idle/hud/IdleHudSelectors.h"
#include "idle/hud/UiDataStorageNodeIdleVersionText.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/bounce/UiDataStorageNodeBounce.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"

#include <string>
#include <vector>

namespace Template {

class UiDataStorageNodeIdleVersionText;

/// The nodes of the main-menu HUD. Each field names one node of the panel "uiscene_idle"; a field
/// that the panel file does not write names the node of the same name.
class UiDataPanelIdleMainMenu : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelIdleMainMenu, Torvane::Ui::UiDataStorageNodePanel)
public:
    // These aliases only shorten the declarations below. A Button field is still an Engine::Ref,
    // so it refers to a node and does not contain one.
    template <typename T>
    using NodeRef = Engine::Ref<T>;
    using Button = NodeRef<Torvane::Ui::UiDataStorageNodeButton>;
    using Toggle = NodeRef<Torvane::Ui::UiDataStorageNodeSelectorToggle>;
    using Text = NodeRef<Torvane::Ui::UiDataStorageNodeText>;
    using RawText = NodeRef<Torvane::Ui::UiDataStorageNodeRawText>;
    using NumberText = NodeRef<Torvane::Ui::UiDataStorageNodeNumberText>;
    using Enable = NodeRef<Torvane::Ui::UiDataStorageNodeEnable>;
    using List = NodeRef<Torvane::Ui::UiDataStorageNodeList>;
    using AnyNode = NodeRef<Torvane::Ui::UiDataStorageNode>;

    /// The nodes of one reward popup.
    struct Menu {
        Button collectButton;
        Button multiplierButton;
        NumberText rewardText;
        NodeRef<Torvane::Ui::UiDataStorageNodeParticlePrefab> collectEffect;
        // The delay is a node that holds a float, so the number is read through the node and is
        // not stored here.
        NodeRef<Torvane::Ui::UiDataStorageNodeFloatValue> collectEffectDelay; // seconds
        static void Describe(Engine::RecordBuilder<Menu>& record);
    };

    /// One sprite per upgrade kind that a menu cell shows.
    struct UpgradeSprites {
        using Sprite = NodeRef<Torvane::Ui::UiDataStorageNode>;
        // All share the base node type, since GetSprite returns them through one pointer type.
        Sprite inputRateSprite, inputCapacity1Sprite, inputCapacity2Sprite, productSprite,
            processingRateSprite, processingCapacity1Sprite, processingCapacity2Sprite, outputRateSprite,
            outputCapacity1Sprite, outputCapacity2Sprite, deliveryRateSprite, deliveryCapacity1Sprite,
            deliveryCapacity2Sprite;
        /// A NotSupportedError for a kind that has no sprite here.
        [[nodiscard]] Torvane::Ui::UiDataStorageNode* GetSprite(IdleUpgrade upgrade) const;
        static void Describe(Engine::RecordBuilder<UpgradeSprites>& record);
    };

    /// The sprite node of the upgrade kind; a NotSupportedError for a kind that has none.
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* GetUpgradeSprite(IdleUpgrade upgrade) const {
        // Saves callers from reaching into the record and adds no check of its own.
        return upgradeSprites.GetSprite(upgrade);
    }
    /// The first ornament sprite named `id`, or null.
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* GetOrnamentSprite(const std::string& id) const;
    // Takes a zero-based position in worldSpriteList. A negative or too large number throws
    // std::out_of_range, where an unknown ornament id gives null.
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* GetWorldSprite(int world) const;
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* GetZoneSprite(int zone) const;

    // Currency bars.
    NodeRef<Torvane::Ui::UiDataStorageNodeNumberCountText> currencyText;
    // A string value node, whereas hardCurrencyPrefixString and aircrewPrefixString below are raw
    // text nodes, so code written for this one does not fit those.
    NodeRef<Torvane::Ui::UiDataStorageNodeStringValue> currencyPrefixString;
    NodeRef<Torvane::Ui::UiDataStorageNodeNumberCountText> hardCurrencyText;
    NodeRef<UiDataStorageNodeBounce> currencyBounce, hardCurrencyBounce;
    RawText textAircrew;
    Toggle selectorAircrew;
    Toggle bannerSelector;
    NodeRef<UiDataStorageNodeSelectorIdleMenuState> menuStateSelector;

    // Menu buttons and their looks.
    Button closeMenuButton, settingsButton, genericMenu1Button, genericMenu2Button, worldMapMenuButton,
        dispatchButton, dailyRewardMenuButton, managementMenuButton, prestigeMenuButton,
        customizationMenuButton, modifierMenuButton, achievementsMenuButton;
    Toggle selectorUIButtons, uAButtonsActiveSelector, worldMapButtonActiveSelector,
        dispatchButtonActiveSelector, customizationButtonActiveSelector, achievementsMenuActiveSelector,
        achievementsUnclaimedSelector;
    Enable enableBuildBadge;
    NumberText buildBadgeNumber;
    NodeRef<Torvane::Ui::UiDataStorageNodeSelectorIndex> worldSelector;
    Toggle dominationRewardSelector;
    Text dominationRewardText;
    RawText warBonusTopMenuText;

    // Settings.
    NodeRef<UiDataStorageNodeSelectorIdleSettings> settingSelector;
    // The settings code wires these at setup except for gdprButton, which gets its handler only
    // when the advert manager's callback finds that GDPR or CCPA applies.
    Button soundButton, hapticButton, notificationsButton, languageButton, supportButton,
        supportSaveGameButton, discordButton, gdprButton;
    // The two notification toggles differ: showNotificationsSelector is set to true at setup,
    // while notificationsEnabledSelector follows the manager's setting after each press.
    Toggle soundEnabledSelector, hapticEnabledSelector, showNotificationsSelector,
        notificationsEnabledSelector;
    // This text is given a localisation key, such as the one for review_ccpa, while the raw text
    // below is given the words as they are, such as "CCPA".
    Text reviewGdprText;
    RawText gdprButtonText;
    // The name of its current state goes into the support e-mail's subject, so renaming a state
    // changes that text.
    NodeRef<Torvane::Ui::UiDataStorageNodeSelectorDevice> deviceSelector;
    NodeRef<UiDataStorageNodeIdleVersionText> versionText;
    List languageList;
    // This and languageCellButton name nodes inside the list's cell. SetupLanguage passes them to
    // FindNode to get the matching nodes of a cloned cell, and does not write to them directly.
    RawText languageCellText;
    Button languageCellButton;
    Button reviewButton;

    // Offline earnings and the campaign boost.
    Menu offlineReward;
    NumberText offlineMultiplierText;
    Text timeOfflineText, realTimeOfflineText;
    NodeRef<UiDataStorageNodeSelectorIdleOfflineState> offlineSelector;
    Button campaignButton;
    NodeRef<Torvane::Ui::UiDataStorageNodeCount> campaignTimeCount;
    Enable campaignBonusEnable, campaignAdvertEnable;

    // Popups and prompts.
    Text popupTitle;
    NodeRef<Torvane::Ui::UiDataStorageNodePrefab> popupPrefab;
    RawText saveGameName;
    Button saveGameLoadButton, saveGameOverwriteButton;
    Button speedUpDeliveryButton;
    NumberText speedUpCostText;
    Button buyAirCrewButton;
    NumberText airCrewCostText;

    // Flying currency.
    NodeRef<Torvane::Ui::UiDataStorageNodePrefab> softCurrencyEarnEffectPrefab;
    NodeRef<Torvane::Ui::UiDataStorageNodeTransform> earnSoftCurrencyUiTransform;
    List earnSoftCurrencyUiList, earnHardCurrencyUiList, earnBonusCurrencyUiList;

    // Bound by the panel scene only.
    RawText hardCurrencyPrefixString, aircrewPrefixString;
    List bottomMenuList, sideMenu1List, sideMenu2List, ornamentMenuList, worldMenuList, zoneMenuList;
    Button menuButton;
    Text menuButtonTitle, menuButtonSubtitle, menuButtonLevelName;
    AnyNode menuButtonIcon;
    NumberText menuButtonLevel, menuButtonCost;
    Enable menuButtonEnable;
    NodeRef<Torvane::Ui::UiDataStorageNodeParticlePrefab> menuButtonPressEffect;
    NodeRef<UiDataStorageNodeSelectorIdleMenu> topRightSelector;
    Button multiplierAdvertButton, boostAdvertButton, rewardAdvertButton, upgradeMenu1Button,
        upgradeMenu2Button, ornamentsMenuButton, worldsMenuButton, zonesMenuButton, bounceAdvertButton;
    // Typed as the plain base node, so code that uses them has only the base interface unless it
    // casts. A field that needs more has to be declared with its exact type.
    AnyNode ornamentUpgradeEffectDelay, bounceAdvertSelector, multiplierAdvertLayoutElement,
        multiplierAdvertDuration, multiplierTimerLayoutElement, multiplierTimer, boostAdvertLayoutElement,
        boostProgress, earnList, levelUpProgress, xpBoostAnimation, moneyBoostAnimation;
    NodeRef<UiDataStorageNodeBounce> worldsMenuButtonBounce, zonesMenuButtonBounce, aircrewBounce;
    Text multiplierAdvertRewardText, multiplierAdvertTimerRewardText, levelText;
    NodeRef<Torvane::Ui::UiDataStorageNodeTransform> earnTransform, earnHardCurrencyUiTransform,
        earnBonusCurrencyUiTransform;
    NodeRef<UiDataStorageNodeSelectorIdleSocialMediaSettings> socialMediaSelector;
    Button privacyButton, facebookButton, twitterButton, instagramButton, levelUpButton;
    Toggle levelUpSelector, upgradeMenu1ActiveSelector, upgradeMenu2ActiveSelector,
        ornamentsMenuActiveSelector, worldsMenuActiveSelector, zonesMenuActiveSelector,
        prestigeButtonActiveSelector, warBonusTopMenuSelector;
    NumberText levelMultiplierText, productValueText, achievementsUnclaimedText, boostMultiplierText;
    NodeRef<Torvane::Ui::UiDataStorageNodeSelectorIndex> nextWorldSelector;
    NumberText nextWorldLevel;
    Text nextWorldName;
    NodeRef<Torvane::Ui::UiDataStorageNodeCell> languageCell;
    // The same record as offlineReward, so code written for a Menu can serve all three popups.
    Menu levelUp, reward;
    UpgradeSprites upgradeSprites;
    // Ornaments are found by identifier, worlds and zones by index. Reordering the last two lists
    // changes which sprite a number gives, while reordering the first matters only for duplicate
    // identifiers.
    std::vector<AnyNode> ornamentSpriteList, worldSpriteList, zoneSpriteList;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenu>& type);
};

/// The HUD's shared looks: the daily-video button and whether daily rewards exist.
class UiDataPanelIdleMainMenuShared : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelIdleMainMenuShared, Torvane::Ui::UiDataStorageNodePanel)
public:
    // Written out as full Engine::Ref types because the aliases of UiDataPanelIdleMainMenu are
    // nested in that class and not in scope here.
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> dailyRVSlideAnimSelector,
        dailyRVNotifyAnimSelector;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable> usingDailyRewardsEnable;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenuShared>& type);
};

/// The survey dialog.
class UiDataPanelIdleMainMenuSurvey : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelIdleMainMenuSurvey, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> surveyTitleText, surveyBodyText, surveyButtonText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> surveyRewardText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> surveyButton;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenuSurvey>& type);
};

/// The daily spin wheel's nodes: the HUD button, the wheel with one cell per segment, and the prize.
class UiDataPanelIdleMainMenuSpin : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelIdleMainMenuSpin, Torvane::Ui::UiDataStorageNodePanel)
public:
    // Repeats an alias of the main panel, since neither class derives from the other.
    template <typename T>
    using NodeRef = Engine::Ref<T>;
    using Button = NodeRef<Torvane::Ui::UiDataStorageNodeButton>;
    using Float = NodeRef<Torvane::Ui::UiDataStorageNodeFloatValue>;

    Button menuButton, button, collectButton, rewardedButton;
    Button closeButton, backdropButton; // the wheel's way out, shut while it turns
    NodeRef<Torvane::Ui::UiDataStorageNodeEnable> enabled, badgeEnabled;
    // A node and not a plain float, like segmentAngle below. Both are in degrees, so 90 is a
    // quarter turn and 360 a full one.
    Float rotation; // degrees, the wheel's turn
    // Holds the segments' cells. The fields from segmentAngle to segmentWon belong to the cell and
    // have a counterpart per segment, unlike count or prizeIcon, of which the panel has one.
    NodeRef<Torvane::Ui::UiDataStorageNodeList> list;
    // One segment's nodes, of the list's cell.
    Float segmentAngle; // degrees, where the segment sits on the wheel
    NodeRef<Torvane::Ui::UiDataStorageNodeText> text;
    NodeRef<Torvane::Ui::UiDataStorageNodeRawText> value;
    NodeRef<Torvane::Ui::UiDataStorageNodeImage> icon, background;
    NodeRef<Torvane::Ui::UiDataStorageNodeEnable> segmentWon;
    // The panel's own.
    NodeRef<Torvane::Ui::UiDataStorageNodeNumberText> count, rewardedMultiplier;
    NodeRef<Torvane::Ui::UiDataStorageNodeText> infoText, prizeName;
    // Raw text here, while the main panel's field of the same name is a whole Menu record.
    NodeRef<Torvane::Ui::UiDataStorageNodeRawText> reward;
    NodeRef<Torvane::Ui::UiDataStorageNodeImage> prizeIcon;
    NodeRef<Torvane::Ui::UiDataStorageNodeSelectorToggle> buttonSelector, multipliedSelector;
    NodeRef<Torvane::Ui::UiDataStorageNodeParticlePrefab> collectEffect;
    // Plays the part of Menu::collectEffectDelay, but as a field of this panel, which does not use
    // the Menu record.
    Float collectEffectDelay; // seconds
    /// The turn's easings, one drawn for each spin: from 0 to 1 over the turn's time as 0 to 1; a
    /// value above 1 overshoots the prize and comes back.
    std::vector<Engine::AnimationCurve> curveList;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenuSpin>& type);
};

} // namespace Template
