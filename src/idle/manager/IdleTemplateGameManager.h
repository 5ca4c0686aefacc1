#pragma once

#include "core/managers/Initialiser.h"
#include "data/rows/DataStorage.h"
#include "engine/base/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "idle/initialiser/IdleExperiment.h"
#include "idle/manager/IdleFeatures.h"
#include "idle/manager/IdleLevelTables.h"
#include "idle/manager/IdleSaveKeys.h"
#include "idle/manager/IdleWorldObjects.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/manager/BasicTemplateGameManager.h"
#include "template/wallet/PurchaseManager.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine
namespace Game {
class AdPowerUp;
class Hangar;
class WarManager;
struct BuildingTheme;
} // namespace Game

namespace Template {

class EarnEffect;
class IdleTemplateInitialiser;
class MetaDataStorageIdleAreasModifier;
class MetaDataStorageIdleDailyReward;
class MetaDataStorageIdleGlobals;
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleInput3Modifier;
class MetaDataStorageIdleModifier;
class MetaDataStorageIdleRewardedVideo;
class MetaDataStorageIdleSpin;
class MetaDataStorageIdleUpgrade;
class MetaDataStorageIdleWorld;
class MetaDataStorageIdleZone;

/// The manager that owns the idle economy: soft, hard and pending currency, upgrades priced from
/// per-level tables, unlocks of areas and zones, product sale and hard-currency items. The game's own
/// manager derives from it and fills the hooks through which it scales the economy.
///
/// Economy queries are computed afresh on every call from the stored levels, the tables built once
/// at initialisation and the modifier chain; events are raised before the operation returns.
class IdleTemplateGameManager : public BasicTemplateGameManager,
                                public IdleFeatures,
                                public IdleLevelTables,
                                public IdleSaveKeys,
                                public IdleWorldObjects {
    VANTREL_TYPE(IdleTemplateGameManager, BasicTemplateGameManager)
public:
    // Nested types.
    class DeferredChange;
    class DeferredCurrencyChange;
    class DeferredHardCurrencyChange;
    class ScreenCoveredHandle;
    class MainMenuPanel;

    enum class AreaUnlockState : std::int32_t { CanUnlock = 0, PreviousLocked = 1, TooExpensive = 2 };
    // The HUD's menus and layouts; their values are in IdleHudLayout.h.
    enum class MenuState : std::uint8_t;
    enum class OfflineState : std::uint8_t;
    enum class MenuLayout : std::uint32_t;
    enum class SettingsLayout : std::uint32_t;
    enum class SocialMediaSettingsLayout : std::uint32_t;

    using Position = glm::vec3; // a world position

    // Advert placements and notification channels.
    static constexpr const char* OfflineEarningsPlacement = "offline_earnings";
    static constexpr const char* CampaignPlacement = "ad_campaign";
    static constexpr const char* SpinMoreSpinsPlacement = "spin_more_spins";
    static constexpr const char* SpinMultiplierPlacement = "spin_multiplier";
    static constexpr const char* OfflineNotificationChannel = "offline";
    static constexpr const char* SpinNotificationChannel = "spin";
    static constexpr double MinimumOfflineNotificationTime = 14400.0; // seconds
    static constexpr double CampaignBonusAward = 5.0;
    static constexpr int CampaignDuration = 3600; // seconds
    static constexpr int MaximumCampaignCount = 6;
    static constexpr double CampaignBonusAwardLockout = 86400.0; // seconds

    IdleTemplateGameManager();
    ~IdleTemplateGameManager() override;

    // Overrides of the template's steps (bodies with the lifecycle and the advert placements).
    void OnQuitting() override;
    void OnInitialise() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;
    void OnAssetSceneLoaded(Torvane::IScene& scene, Torvane::IAssetHandle& parentHandle) override;
    void OnPause(bool paused) override;
    [[nodiscard]] std::string DebugInfoText() const override;
    [[nodiscard]] std::string GameManagerKey() const override { return GameManagerKeyName; }
    [[nodiscard]] float MaximumAdvertWaitTime() const override { return 1.0f; }
    [[nodiscard]] bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
    void SetupScene(Torvane::IScene* scene) override;
    void SetupNotifications() override;
    void OnAdvertManagerAdvertAvailable(AdType adType, bool available) override;
    [[nodiscard]] bool CanShowVideoReward(const std::string& placement) override;
    /// A banner request only when banners are supported; every other kind.
    [[nodiscard]] bool AllowRequestAdvert(AdType adType) override;
    bool ShowVideoReward(AdvertServedReason reason, std::function<void()> onComplete,
                         std::function<void()> onCancelled, std::function<void()> onFailed,
                         const std::string& placement) override;

    // The idle manager's own overridable steps.
    [[nodiscard]] virtual bool TutorialEnabled() const = 0;
    virtual void GameMenuHasClosed() {}
    [[nodiscard]] virtual bool GetIsRewardedVideoOfferApplicable(int kind) {
        (void)kind;
        return true;
    }
    /// A new pending soft change of the offline reward for that many seconds.
    [[nodiscard]] virtual std::shared_ptr<DeferredCurrencyChange> UpdateOfflineEarnings(double duration);
    /// The saved haptics flag, true by default; a new value is stored and plays a selection vibration.
    [[nodiscard]] virtual bool HapticEnabled();
    virtual void SetHapticEnabled(bool enabled);
    virtual void LogUnlockArea(const std::string& areaName) { (void)areaName; }
    /// Finds the game's controllers among the loaded scene's objects.
    virtual void LoadObjectsFromScene(const std::vector<Engine::SceneObject*>& sceneObjects);
    virtual void OnGraduate(::Game::Character& character) { (void)character; }
    /// Asks the buildings controller to refresh its data.
    virtual void RefreshData();
    /// Remembers the area's building and opens "Entrance" for the entrance, else "Building". False
    /// when no menu opens: the menus refuse while one slides.
    virtual bool OpenPanel(AreaId area, int userData);
    virtual void OpenVideoRewardPopup(::Game::AdPowerUp& powerUp);
    virtual void OpenRushConstructionPopUp(::Game::Building& building);
    virtual void HideVideoRewardPopup();
    virtual void OpenWarMenu() {}
    virtual void OpenDispatchMenu() {}
    /// Forgets the building and opens the named game menu; false when it does not open.
    virtual bool OpenPanel(const std::string& panelId, int userData);
    [[nodiscard]] virtual AreaUnlockState CanUnlockArea(const std::string& areaName, bool ignoreCost);
    [[nodiscard]] virtual double GetGameCostMuliplier(IdleUpgrade upgrade, int world, int zone);
    [[nodiscard]] virtual double GetGameCostMuliplier(IdleUpgrade upgrade, const std::string& extraId,
                                                      int world, int zone);
    [[nodiscard]] virtual double GetGameRateMuliplier(IdleUpgrade upgrade, int world, int zone);
    [[nodiscard]] virtual double GetGameValueMuliplier(IdleUpgrade upgrade, int world, int zone);
    [[nodiscard]] virtual double GetGameTimeMuliplier(IdleUpgrade upgrade, const std::string& extraId,
                                                      int world, int zone);
    [[nodiscard]] virtual int GetGameCapacityModifier(IdleUpgrade upgrade, int world, int zone);
    /// The runtime configuration has both a survey address and a survey key.
    [[nodiscard]] virtual bool SupportsSurvey();
    [[nodiscard]] virtual bool UsingDailyRewards() const { return !dailyRewardList.empty(); }
    /// Draws the daily reward slots.
    virtual void SetDaily();

    // Accessors.
    [[nodiscard]] IdleTemplateInitialiser* Initialiser() const;
    /// The rows of the chosen experiment: the storage handed in with `SetMetaDataStorage`, else the
    /// one the idle initialiser prepared for the player's experiment.
    [[nodiscard]] Torvane::MetaDataStorage& MetaDataStorage() const;
    /// The mode of the player's experiment; none for a control group or without an idle initialiser.
    [[nodiscard]] std::optional<Template::ExperimentMode> ExperimentMode() const;
    void SetMetaDataStorage(Torvane::MetaDataStorage* storage);
    [[nodiscard]] MetaDataStorageIdleGlobals& Globals();
    /// The initialiser's war manager, looked up once.
    template <typename T = ::Game::WarManager>
    [[nodiscard]] T* WarManager() {
        if (!cachedWarManager.template Get<T>())
            cachedWarManager.Set(GetInitialiser() ? GetInitialiser()->template GetManager<T>() : nullptr);
        return cachedWarManager.template Get<T>();
    }
    [[nodiscard]] const std::vector<MetaDataStorageIdleWorld*>& WorldList();
    [[nodiscard]] const std::vector<MetaDataStorageIdleZone*>& ZoneList();
    [[nodiscard]] int WorldCount() { return static_cast<int>(WorldList().size()); }
    [[nodiscard]] int ZoneCount() { return static_cast<int>(ZoneList().size()); }
    [[nodiscard]] bool HasZones() { return ZoneCount() > 1; }
    [[nodiscard]] const std::vector<AreaId>& AreaList();
    [[nodiscard]] int World() const { return 0; }
    [[nodiscard]] int Zone() const { return zone; }
    void SetZone(int value) { zone = value; }
    /// None when the index is not below `WorldCount`.
    [[nodiscard]] MetaDataStorageIdleWorld* GetWorld(int index);
    /// The world row, or an IndexOutOfRangeError.
    [[nodiscard]] MetaDataStorageIdleWorld& RequiredWorld(int index);
    [[nodiscard]] double GetStartingCurrency(int world);
    [[nodiscard]] double GetStartingHardCurrency(int world);
    [[nodiscard]] std::string GetWorldCurrencyPrefix(int world);
    [[nodiscard]] std::string GetWorldHardCurrencyPrefix(int world);
    [[nodiscard]] std::string GetWorldBonusCurrencyPrefix(int world);
    [[nodiscard]] float CycleTime();
    [[nodiscard]] int GetAircrewToHardCurrencyConversion(int count);
    /// Whole tens of seconds only: 19 s counts as one ten.
    [[nodiscard]] int GetTimeToHardCurrencyConversion(int seconds);
    void GameModifierChanged() { GameModifierHasChanged.Invoke(); }

    [[nodiscard]] bool WarMenuFirstOpen() const { return warMenuFirstOpen; }
    void SetWarMenuFirstOpen(bool value) { warMenuFirstOpen = value; }
    [[nodiscard]] const std::string& CurrentCharacterClass() const { return currentCharacterClass; }
    void SetCurrentCharacterClass(std::string value) { currentCharacterClass = std::move(value); }

    // Currencies.
    [[nodiscard]] double Currency();
    void SetCurrency(double value);
    [[nodiscard]] double HardCurrency();
    void SetHardCurrency(double value);
    [[nodiscard]] double DeferredCurrency();
    void SetDeferredCurrency(double value);
    [[nodiscard]] double DeferredHardCurrency();
    void SetDeferredHardCurrency(double value);
    /// Pays the pending balances into the live ones.
    void ApplyDeferredCurrencies();
    /// Positive amounts only; `type` and `id` name the source in analytics.
    void AwardCurrency(double amount, const std::string& type, const std::string& id);
    void AwardHardCurrency(double amount, const std::string& type, const std::string& id);
    /// As the plain awards, then the HUD's flying-currency effect from `position`.
    void AwardUICurrency(double amount, const std::string& type, const std::string& id, Position position);
    void AwardUIHardCurrency(double amount, const std::string& type, const std::string& id,
                             Position position);
    /// The effect only; no balance changes.
    void AwardUIBonusCurrency(double amount, Position position);
    void LogCurrencySource(const std::string& type, const std::string& id, double amount);
    /// Flushes the product batch first.
    void LogCurrencySink(const std::string& type, const std::string& id, double cost);
    void LogHardCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySink(const std::string& type, const std::string& id, double cost);
    void AccumulateProduct(int count, double amount);
    /// One "Product" source event for everything sold since the last flush.
    void LogAccumulatedProduct();
    [[nodiscard]] std::string GetCurrencyKey(int world);
    [[nodiscard]] std::string GetHardCurrencyKey(int world);
    [[nodiscard]] std::string GetDeferredCurrencyKey(int world);
    [[nodiscard]] std::string GetDeferredHardCurrencyKey(int world);
    void OnPurchaseManagerSoftCurrencyChanged(double from, double to);
    void OnPurchaseManagerHardCurrencyChanged(double from, double to);
    /// Covers the screen until the handle is disposed; overlapping covers count as one.
    [[nodiscard]] std::shared_ptr<ScreenCoveredHandle> SetScreenCovered();

    // Upgrade tables, levels and save keys.
    /// Builds every table; once, before anything reads them.
    void SetupData();
    /// The offer rows by video type (advert placements).
    void SetupRewardedVideoData();
    /// The daily reward rows (daily rewards).
    void SetupDailyRewards();
    /// Registers one upgrade kind from the rows of class T.
    template <typename T>
    void AddUpgrade(IdleUpgrade kind) {
        AddUpgradeRows(kind, CollectRows<T, MetaDataStorageIdleUpgrade>());
    }
    template <typename T>
    [[nodiscard]] bool HasData() const;
    [[nodiscard]] const UpgradeTuple& GetUpgradeTuple(IdleUpgrade kind, int level);
    [[nodiscard]] int GetUpgradeLevel(IdleUpgrade kind);
    [[nodiscard]] int GetUpgradeLevel(IdleUpgrade kind, int world, int zone);
    [[nodiscard]] int GetUpgradeLevel(IdleUpgrade kind, AreaId area);
    /// Capped by the plain maximum of the kind, not the area's.
    [[nodiscard]] int GetUpgradeLevel(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] int GetUpgradeLevel(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    [[nodiscard]] int GetMaximumUpgradeLevel(IdleUpgrade kind) const;
    [[nodiscard]] int GetMaximumUpgradeLevel(IdleUpgrade kind, const std::string& extraId) const;
    [[nodiscard]] int GetAreaProessingCapacityCap(IdleUpgrade kind, const std::string& areaName) const;
    [[nodiscard]] int GetGatesCap() const;
    void ResetUpgrade(IdleUpgrade kind);
    void ResetUpgradeLevel(IdleUpgrade kind, int world, int zone);
    void ResetUpgrade(IdleUpgrade kind, AreaId area);
    void ResetUpgrade(IdleUpgrade kind, const std::string& extraId);
    void ResetUpgradeLevel(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    void ResetBuildingUnlocked(AreaId area);
    [[nodiscard]] double GetUpgradeLevelDisplay(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade kind);
    [[nodiscard]] std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade kind, int world,
                                                                        int zone);
    [[nodiscard]] std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade kind,
                                                                        const std::string& extraId);
    [[nodiscard]] std::optional<std::string>
    GetUpgradeLevelDisplayName(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    /// "0.00" in the device's number format, or none.
    [[nodiscard]] std::optional<std::string> GetUpgradeLevelDisplayMultiplier(IdleUpgrade kind,
                                                                              const std::string& extraId);
    [[nodiscard]] double GetUpgradeLevelDisplayMultiplierDouble(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] std::optional<Milestones> GetMilestones(IdleUpgrade kind, AreaId area);
    [[nodiscard]] std::optional<Milestones> GetMilestones(IdleUpgrade kind, const std::string& areaName);
    [[nodiscard]] std::optional<Milestones> GetMilestones(IdleUpgrade kind, const std::string& areaName,
                                                          int level);
    [[nodiscard]] std::optional<Milestones> GetMilestones(IdleUpgrade kind, AreaId area, int level);
    /// The translation of "loc_idle_level_prefix_" + the kind; false when there is none.
    bool GetUpgradeSubtitle(IdleUpgrade kind, std::string& subtitle);
    [[nodiscard]] MetaDataStorageIdleAreasModifier& GetArea(AreaId area) const;
    [[nodiscard]] MetaDataStorageIdleAreasModifier& GetArea(const std::string& areaName) const;
    [[nodiscard]] std::vector<MetaDataStorageIdleAreasModifier*> GetAreaValues() const;
    [[nodiscard]] std::vector<std::string> GetAreas() const;
    [[nodiscard]] MetaDataStorageIdleInput3Modifier* GetGateModifier(const std::string& areaName) const;
    [[nodiscard]] MetaDataStorageIdleInput3Modifier& GetGateModifier(int index) const;
    [[nodiscard]] std::string GetKeySuffix(int world);
    [[nodiscard]] std::string GetWorldKey(const std::string& id, int world);
    [[nodiscard]] std::string GetWorldKey(const std::string& id, const std::string& extraId, int world);
    [[nodiscard]] std::string GetWorldZoneKey(const std::string& id, int world, int zone);
    [[nodiscard]] std::string GetWorldZoneKey(const std::string& id, const std::string& extraId, int world,
                                              int zone);
    [[nodiscard]] std::string GetUpgradeLevelKey(IdleUpgrade kind, int world, int zone);
    [[nodiscard]] std::string GetUpgradeLevelKey(IdleUpgrade kind, AreaId area, int world, int zone);
    [[nodiscard]] std::string GetUpgradeLevelKey(IdleUpgrade kind, const std::string& extraId, int world,
                                                 int zone);
    [[nodiscard]] std::string GetZoneUnlockedKey(int zone, int world);
    [[nodiscard]] std::string GetAreaUnlockedKey(AreaId area, int world);
    [[nodiscard]] std::string GetAreaUnlockedKey(const std::string& areaName, int world);
    [[nodiscard]] std::string GetAreaUnlockedTimeKey(AreaId area, int world);
    [[nodiscard]] std::string GetAreaUnlockedTimeKey(const std::string& areaName, int world);

    // Prices, rates, times, capacities and values.
    [[nodiscard]] double GetUpgradeCost(IdleUpgrade kind);
    [[nodiscard]] double GetUpgradeCost(IdleUpgrade kind, int world, int zone);
    [[nodiscard]] double GetUpgradeCost(IdleUpgrade kind, AreaId area);
    [[nodiscard]] double GetUpgradeCost(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] double GetUpgradeCost(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    /// The level after `requiredLevel`, in world 0 and the current zone, with the item factor and no
    /// area factor.
    [[nodiscard]] double GetUpgradeCost(IdleUpgrade kind, const std::string& extraId, int requiredLevel);
    [[nodiscard]] double GetRate(IdleUpgrade kind, AreaId area);
    [[nodiscard]] double GetRate(IdleUpgrade kind, AreaId area, int world, int zone);
    [[nodiscard]] double GetTime(IdleUpgrade kind);
    [[nodiscard]] double GetTime(IdleUpgrade kind, int world, int zone);
    [[nodiscard]] double GetTime(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] double GetTime(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    [[nodiscard]] int GetCapacity(IdleUpgrade kind);
    [[nodiscard]] int GetCapacity(IdleUpgrade kind, int world, int zone);
    [[nodiscard]] int GetCapacity(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] int GetCapacity(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    /// The smaller of the two per-extra-id capacities.
    [[nodiscard]] int GetCapacity(IdleUpgrade firstKind, IdleUpgrade secondKind, const std::string& extraId,
                                  int world, int zone);
    [[nodiscard]] int GetNextLevelCapacity(IdleUpgrade kind);
    [[nodiscard]] int GetAreaProcessingCapacity(IdleUpgrade kind, AreaId area);
    [[nodiscard]] double GetProductValue(const std::string& areaName);
    [[nodiscard]] double GetProductValue(const std::string& areaName, int zone);
    [[nodiscard]] double GetVolume(IdleUpgrade rateKind, AreaId area, IdleUpgrade firstCapacityKind,
                                   IdleUpgrade secondCapacityKind, int world, int zone);
    [[nodiscard]] double GetYield(AreaId area, int zone);
    [[nodiscard]] double Yield();
    /// Recruits the bus brings in that many seconds.
    [[nodiscard]] double GetInputVolume(double duration);
    [[nodiscard]] double GetAreaCostModifier(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] double GetAreaValueModifier(IdleUpgrade kind, const std::string& extraId);
    [[nodiscard]] double GetAreaValueModifier(IdleUpgrade kind, AreaId area);
    [[nodiscard]] static double GetModifierRateMuliplier(IdleUpgrade kind,
                                                         const MetaDataStorageIdleModifier& record);
    [[nodiscard]] static double GetModifierCostMuliplier(IdleUpgrade kind,
                                                         const MetaDataStorageIdleModifier& record);
    [[nodiscard]] static double GetModifierValueMuliplier(IdleUpgrade kind,
                                                          const MetaDataStorageIdleModifier& record);
    [[nodiscard]] double GetWorldRateMuliplier(IdleUpgrade kind, int world);
    [[nodiscard]] double GetWorldCostMuliplier(IdleUpgrade kind, int world);
    [[nodiscard]] double GetWorldValueMuliplier(IdleUpgrade kind, int world);
    [[nodiscard]] double GetZoneRateMuliplier(IdleUpgrade kind, int zone);
    [[nodiscard]] double GetZoneCostMuliplier(IdleUpgrade kind, int zone);
    [[nodiscard]] double GetZoneValueMuliplier(IdleUpgrade kind, int zone);
    /// False and none while there are fewer than two zone rows.
    bool GetZone(int index, MetaDataStorageIdleZone*& row);
    [[nodiscard]] MetaDataStorageIdleZone& GetZone(int index);
    [[nodiscard]] static IdleModifier GetCostModifier(IdleUpgrade kind) {
        return Template::GetCostModifier(kind);
    }
    [[nodiscard]] static IdleModifier GetValueModifier(IdleUpgrade kind) {
        return Template::GetValueModifier(kind);
    }
    [[nodiscard]] static double Minimum(double a, double b) { return b < a ? b : a; }

    // Buying an upgrade.
    void Upgrade(IdleUpgrade kind);
    void Upgrade(IdleUpgrade kind, int world, int zone);
    void Upgrade(IdleUpgrade kind, const std::string& extraId);
    void Upgrade(IdleUpgrade kind, const std::string& extraId, int world, int zone);
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, bool ignoreCost);
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, int world, int zone, bool ignoreCost);
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, AreaId area, bool ignoreCost);
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, const std::string& extraId, bool ignoreCost);
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, const std::string& extraId, int world, int zone,
                                  bool ignoreCost);
    [[nodiscard]] bool CanUpgrade(const std::vector<IdleUpgrade>& kinds, const std::string& extraId,
                                  int world, int zone);
    // A text literal converts to bool before it converts to a string: these take literals as extra
    // ids, and a literal with no cost flag is refused rather than read as the flag.
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, const char* extraId, bool ignoreCost) {
        return CanUpgrade(kind, std::string(extraId), ignoreCost);
    }
    [[nodiscard]] bool CanUpgrade(IdleUpgrade kind, const char* extraId, int world, int zone,
                                  bool ignoreCost) {
        return CanUpgrade(kind, std::string(extraId), world, zone, ignoreCost);
    }
    bool CanUpgrade(IdleUpgrade kind, const char* extraId) = delete;

    // Unlocking areas and zones, selecting worlds and zones.
    [[nodiscard]] bool GetAreaUnlocked(AreaId area);
    [[nodiscard]] bool GetAreaUnlocked(const std::string& areaName);
    [[nodiscard]] double GetAreaUnlockCost(const std::string& areaName);
    void UnlockArea(const std::string& areaName);
    void DebugUnlockArea(const std::string& areaName);
    /// Sets a level to the nearest whole `fraction` of its maximum, unpaid and unlogged, and raises
    /// the level's event: the debug switches' way of filling a base.
    void DebugUpgrade(IdleUpgrade kind, int world, int zone, float fraction);
    void DebugUpgrade(IdleUpgrade kind, const std::string& extraId, int world, int zone, float fraction);
    [[nodiscard]] double GetAreaBuildTime(AreaId area);
    [[nodiscard]] int GetAreaBuildRushCost(AreaId area);
    [[nodiscard]] bool GetZoneUnlocked(int zone);
    [[nodiscard]] double GetZoneUnlockCost(int zone);
    [[nodiscard]] int GetZoneUnlockLevel(int zone);
    [[nodiscard]] bool CanUnlockZone(int zone, bool ignoreCost);
    void UnlockZone(int zone);
    void SelectZone(int zone);
    [[nodiscard]] bool GetWorldUnlocked(int world) const {
        (void)world;
        return true;
    }
    [[nodiscard]] int GetWorldUnlockLevel(int world);
    void SelectWorld(int world);

    // Product sale and area navigation.
    void ProcessProduct(AreaId area, ::Game::Character* character, int count, Engine::Object* reference,
                        int zone);
    [[nodiscard]] MetaDataStorageIdleAreasModifier* GetLastArea();
    [[nodiscard]] ::Game::Building& GetNextBuilding(::Game::Building& current);
    [[nodiscard]] ::Game::Building& GetPreviousBuilding(::Game::Building& current);
    [[nodiscard]] ::Game::BuildingTheme GetBuildingTheme(AreaId area) const;
    [[nodiscard]] ::Game::BuildingTheme GetBuildingTheme(const std::string& themeName) const;

    // Hard-currency items.
    [[nodiscard]] const std::vector<MetaDataStorageIdleHardCurrencyItem*>& HardCurrencyItemList();
    [[nodiscard]] static std::string
    GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item);
    [[nodiscard]] int GetHardCurrencyItemLevel(const MetaDataStorageIdleHardCurrencyItem& item);
    [[nodiscard]] double GetHardCurrencyItemUpgradeCost(const MetaDataStorageIdleHardCurrencyItem& item);
    [[nodiscard]] double GetHardCurrencyItemMultiplier(const MetaDataStorageIdleHardCurrencyItem& item);
    [[nodiscard]] double GetHardCurrencyItemOffset(const MetaDataStorageIdleHardCurrencyItem& item);
    void UpgradeHardCurrencyItem(const MetaDataStorageIdleHardCurrencyItem& item);
    /// The test of whether one slot of an item names a target.
    using SlotTest = bool (*)(const MetaDataStorageIdleHardCurrencyItem& item, const void* target);
    [[nodiscard]] double GetHardCurrencyMultiplier(IdleUpgrade kind);
    [[nodiscard]] double GetHardCurrencyMultiplier(IdleModifier modifier);
    [[nodiscard]] double GetHardCurrencyMultiplier(const std::string& identifier);
    [[nodiscard]] int GetHardCurrencyOffset(IdleUpgrade kind);
    [[nodiscard]] double GetHardCurrencyOffset(const std::string& identifier);
    [[nodiscard]] double GetHardCurrencyMultiplier(SlotTest slot1, SlotTest slot2, const void* target);
    [[nodiscard]] int GetHardCurrencyOffset(SlotTest slot1, SlotTest slot2, const void* target);
    [[nodiscard]] double GetHardCurrencyRateMultiplier(IdleUpgrade kind) {
        return GetHardCurrencyMultiplier(kind);
    }
    [[nodiscard]] int GetHardCurrencyCapacityOffset(IdleUpgrade kind) { return GetHardCurrencyOffset(kind); }
    [[nodiscard]] double GetHardCurrencyCostMultiplier(IdleUpgrade kind) {
        return GetHardCurrencyMultiplier(GetCostModifier(kind));
    }
    [[nodiscard]] double GetHardCurrencyValueMultiplier(IdleUpgrade kind) {
        return GetHardCurrencyMultiplier(GetValueModifier(kind));
    }

    // Daily rewards and buffs: the chest buffs' factors, applied with the gem items' (bodies with the
    // daily rewards).
    [[nodiscard]] double GetDailyRewardMultiplier(IdleModifier modifier);
    [[nodiscard]] double GetDailyRewardMultiplier(IdleUpgrade kind);
    [[nodiscard]] double GetDailyRewardMultiplier(const std::string& identifier);
    [[nodiscard]] int GetDailyRewardOffset(IdleUpgrade kind);
    [[nodiscard]] double GetDailyRewardOffset(const std::string& identifier);

    // ---- Daily rewards: the ten slots of a day, their values, the chest draw ----
    static constexpr int DailyRewardSlotCount = 10;
    /// Loads today's slots from their stored ids, or draws new ones on a new day.
    void SetupDailyRewardValues();
    /// Forgets the slots and draws new ones.
    void ResetDailyRewards();
    /// Prices the coin slots afresh at the current economy; the others take the first stored value.
    void RefreshDailyRewardValues();
    [[nodiscard]] bool HasDailyRewardValuesBeenSetUp() const { return !dailyChosenRewardList.empty(); }
    [[nodiscard]] int GetDailyRewardCount() const { return static_cast<int>(dailyChosenRewardList.size()); }
    /// The chosen row at 0-based `index`; null for an empty slot or an index outside the list.
    [[nodiscard]] MetaDataStorageIdleDailyReward* GetDailyRewardAtIndex(int index) const;
    /// The stored value of the 1-based `slot` in world 0.
    [[nodiscard]] double GetDailyRewardValueAtIndex(int slot);
    [[nodiscard]] static std::string GetDailyRewardIdKey(int slot);
    [[nodiscard]] static std::string GetDailyRewardValueKey(int slot, int world);
    /// The local date's day of the year of the last draw (1 to 366); 0 before the first.
    [[nodiscard]] int GetDailyDaySaved();
    /// The local date's day of the year now.
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] int GetDailyVideosWatched();
    void SetDailyVideosWatched(int count);
    /// The HUD's daily-video notice: while the button is not sliding, whether videos are left today.
    void CheckDailyNotification();
    void CheckDailyNotify() { CheckDailyNotification(); }
    /// A reward of the chest at daily cell `index` that the buff rules allow, each with equal chance;
    /// null when none is allowed.
    [[nodiscard]] MetaDataStorageIdleDailyReward* GetRandomChestReward(int index);
    void LogDesignAnalytics(const std::vector<std::optional<std::string>>& eventData);
    /// The walking speed's factor: the gem items' and an active buff's.
    [[nodiscard]] double WalkSpeedMultiplier();

private:
    [[nodiscard]] MetaDataStorageIdleDailyReward* DrawDailySlot(int slot);
    /// A gem reward among the three slots before `slot`.
    [[nodiscard]] bool GemsAmongPrevious(int slot) const;
    /// The row's family is among the chosen slots that count for `slot`.
    [[nodiscard]] bool FamilyChosen(const MetaDataStorageIdleDailyReward& row, int slot) const;
    /// What the slot pays: the offline reward of its seconds for coins, else its own number.
    [[nodiscard]] double DailySlotValue(const MetaDataStorageIdleDailyReward& row);

public:
    // ---- End of the daily rewards ----

    // ---- Survey, review and community prompts (bodies in idle/social) ----
    /// Tries the survey, then the community invitation or the review, on this occasion.
    void ShowSocialDialog();
    /// Whether the survey prompt took this occasion.
    bool ShowSurveyDialog();
    bool ShowJoinDiscord();
    /// A balance first reaching 1,000, 1,000,000 and so on from below tries the prompts.
    void OnCurrencyChangedReview(double from, double to);
    /// Listens for the survey service's link back, which pays the survey reward once.
    void SetupSurveyReward();
    /// The token a completed survey's link carries: the player id under the survey key, in hex; none
    /// when the key is not 32 characters.
    [[nodiscard]] static std::optional<std::string> SurveyToken(const std::string& playerId,
                                                                const std::string& key);
    /// Pays the survey once for a link of host "survey", path "/complete" and the player's token.
    bool OnSurveyDeepLink(const std::string& link);
    /// Sets up the device's rate-this-app prompt once: the store page, its texts, and conditions
    /// that are all met at once, since the game decides when to ask.
    void InitialiseRateApp();
    /// Shows the rate-this-app prompt now, whatever its conditions: the player said yes in the game.
    void ShowRatePrompt();
    [[nodiscard]] int ReviewLastSeenDay();
    void SetReviewLastSeenDay(int day);
    [[nodiscard]] int SurveyLastSeenDay();
    void SetSurveyLastSeenDay(int day);
    [[nodiscard]] int SurveySeenCount();
    void SetSurveySeenCount(int count);
    [[nodiscard]] bool SurveyRewardGiven();
    void SetSurveyRewardGiven(bool given);
    [[nodiscard]] bool SeenJoinDiscord();
    void SetSeenJoinDiscord(bool seen);

    // ---- Daily spin wheel and world power-ups (bodies in idle/spin and game/offers) ----
    /// The wheel's segments in table order, read on every call.
    [[nodiscard]] std::vector<MetaDataStorageIdleSpin*> SpinList() const;
    [[nodiscard]] int SpinDay();
    void SetSpinDay(int day);
    /// Spins left today; the first read of a new local day resets them to the day's free spins.
    [[nodiscard]] int DailySpinCount();
    void SetDailySpinCount(int count);
    [[nodiscard]] bool SpinAdvertAvailable() { return CanShowVideoReward(SpinMoreSpinsPlacement); }
    [[nodiscard]] bool SpinMultiplierAdvertAvailable() { return CanShowVideoReward(SpinMultiplierPlacement); }
    void RegisterSpinAdvertButton() { RegisterVideoRewardButton(SpinMoreSpinsPlacement); }
    /// A video for one more spin, or (`multiplier`) for a multiplied prize; `onFailed`, when given,
    /// also runs on cancellation and when no video could be shown.
    void SpinAdvert(std::function<void()> onComplete, std::function<void()> onFailed, bool multiplier);
    /// Tomorrow's reminder, 24 hours after today's first launch, and the offer to enable reminders.
    void ScheduleSpinReminder();
    /// A world power-up without an advert: recruits for the ferry (0), seconds of the speed-up (1)
    /// or of the express check-in (2).
    void ForcePowerUp(int kind, float amount);

    // ---- Menu openers, camera flights and debug values ----
    /// Layer of the colliders the camera flies to.
    static constexpr int FocusLayer = 14;
    static constexpr float FocusDuration = 1.0f; // seconds of a camera flight
    /// Flies the camera to the area's building; `complete` runs on arrival. Nothing happens for a
    /// building without a collider on the focus layer, or while a flight runs.
    void FocusOnBuilding(AreaId area, bool showReview, std::function<void()> complete);
    void DebugMoney(double value) { SetCurrency(value); }
    void DebugHardMoney(double value) { SetHardCurrency(value); }
    /// Whether the HUD's settings button takes presses; the tutorial uses it.
    void SetSettingsButtonEnabled(bool enabled);
    [[nodiscard]] bool ShowUIButtons() const { return showUIButtons; }
    /// Shows or hides the HUD's advert-offer buttons.
    void SetShowUIButtons(bool show);
    void OpenGetStarsPopup();
    /// The HUD's gem prompts of the airfield (for the current hangar when none is given).
    void OpenSpeedUpDeliveryPopup(::Game::Hangar* hangar);
    void OpenBuyAircrewPopup();
    /// The HUD's generic popup with `content` as its body; whether it showed.
    bool ShowPopup(const std::string& title, Engine::SceneObject* content, std::function<void()> onClose);
    /// The HUD's world-map button comes on.
    void ActivateWarButton();
    /// The HUD's campaign offer; whether it showed.
    bool ShowCampaign();
    void DebugForceCampaignDialog() { (void)ShowCampaign(); }
    /// The social prompt as a player who has been away and never joined the community sees it.
    void DebugForceDiscordDialog();
    /// The social prompt as a player who has joined the community and was never asked for a review.
    void DebugForceReviewDialog();
    /// The survey prompt, without its conditions.
    void DebugShowSurveyDialog();
    /// Registers the switches under "Idle/" with the scene's debug manager.
    void RegisterDebugOptions();
    void UnregisterDebugOptions();

private:
    void DebugUpgradeOption(const std::string& value);
    std::vector<std::string> debugOptionNames;

public:
    // ---- End of the menu openers ----

    // ---- Idle life: start, calendar, settings, offline earnings, advert placements, campaign ----
    static constexpr const char* MainMenuPanelName = "uiscene_idle";
    static constexpr double AutosaveInterval = 30.0; // seconds of play between two saves
    static constexpr int SessionTimeoutSeconds = 60;

    /// Whole days since 1970 on the device's local clock; changes at local midnight.
    [[nodiscard]] int CurrentDay() const;
    [[nodiscard]] int FirstLaunchDay();
    void SetFirstLaunchDay(int day);
    [[nodiscard]] int DaysPlayed() { return CurrentDay() - FirstLaunchDay(); }
    [[nodiscard]] int SessionDay();
    void SetSessionDay(int day);
    [[nodiscard]] int DailySessionCount();
    void SetDailySessionCount(int count);
    [[nodiscard]] double DailyLaunchTime();
    void SetDailyLaunchTime(double time);
    [[nodiscard]] bool PlayTutorial();
    void SetPlayTutorial(bool play);
    [[nodiscard]] bool FirstSession() const;
    [[nodiscard]] bool IsFirstBoot();
    /// Ticks (100 ns since 1 January of year 1); 0 while `IsFirstBoot`.
    [[nodiscard]] std::int64_t FirstBootDate();
    void SetFirstBootDate(std::int64_t ticks);
    void SkipTutorial();
    /// Changes nothing for an unsupported code or the current language.
    void SetLanguage(const std::string& languageCode);
    [[nodiscard]] std::string Localise(const std::string& localeId, const std::string& sheet);
    void SetInputEnabled(bool enable);
    [[nodiscard]] bool GetInputEnabled() const { return InputEnabled; }
    /// Walking speed of every character not queueing for the entrance: the gem items' and a buff's.
    void ApplyWalkSpeed();
    /// The manager's per-frame step: the template's, then the periodic save.
    Torvane::UpdateState OnUpdate() override;

    /// Whether a tutorial runs now; the game's manager answers from its tutorial controller.
    [[nodiscard]] virtual bool TutorialRunning() const { return false; }
    /// Whether every phase of the tutorial is finished; true where there is none.
    [[nodiscard]] virtual bool AllTutorialsDone() const { return true; }

    // Chest buffs of the daily rewards.
    [[nodiscard]] std::string ChestBuff1();
    void SetChestBuff1(const std::string& id);
    [[nodiscard]] std::string ChestBuff2();
    void SetChestBuff2(const std::string& id);
    /// Epoch seconds the buff began; 0 while the slot is free.
    [[nodiscard]] int ChestBuff1StartEpoch();
    void SetChestBuff1StartEpoch(int seconds);
    [[nodiscard]] int ChestBuff2StartEpoch();
    void SetChestBuff2StartEpoch(int seconds);
    void InvokeBuffChanged() { DailyBuffHasChanged.Invoke(); }
    [[nodiscard]] MetaDataStorageIdleDailyReward* GetDailyRewardWithID(const std::string& id) const;
    /// A currency reward always; a buff only into a free slot and never of the active buff's kind.
    [[nodiscard]] bool IsDailyBuffAvailable(const MetaDataStorageIdleDailyReward& reward);
    [[nodiscard]] double GetDailyRewardRateMultiplier(IdleUpgrade kind) {
        return GetDailyRewardMultiplier(kind);
    }
    [[nodiscard]] double GetDailyRewardValueMultiplier(IdleUpgrade kind) {
        return GetDailyRewardMultiplier(GetValueModifier(kind));
    }
    [[nodiscard]] double GetDailyRewardCostMultiplier(IdleUpgrade kind) {
        return GetDailyRewardMultiplier(GetCostModifier(kind));
    }
    [[nodiscard]] int GetDailyRewardCapacityOffset(IdleUpgrade kind) { return GetDailyRewardOffset(kind); }
    /// From here on a changed buff re-applies the walking speed and refreshes the world's values.
    void SetupSplitSceneDailyRewards();

    // Offline earnings.
    [[nodiscard]] double OfflineTime();
    void SetOfflineTime(double time);
    [[nodiscard]] double OfflineUptime();
    void SetOfflineUptime(double uptime);
    [[nodiscard]] bool HasBeenOffline();
    void SetHasBeenOffline(bool value);
    [[nodiscard]] double GetOnlineTime() const { return OnlineTime; }
    void SetOnlineTime(double time) { OnlineTime = time; }
    [[nodiscard]] double GetOnlineUptime() const { return OnlineUptime; }
    void SetOnlineUptime(double uptime) { OnlineUptime = uptime; }
    /// The monotonic clock now, seconds since the device booted.
    [[nodiscard]] double Uptime() const;
    [[nodiscard]] int MaximumOfflineTime();
    [[nodiscard]] int MaximumCampaignOfflineTime() { return MaximumOfflineTime() + CampaignOfflineTime(); }
    /// Counts the session and grants the earnings of the time away; at launch and every resume.
    void Online();
    /// Soft currency earned in `duration` seconds; changes nothing.
    [[nodiscard]] double GetOfflineReward(int duration);
    [[nodiscard]] double MaximumOfflineReward();
    /// While set, offline rewards are credited at once.
    void DisableOffline(bool disable) { offlineDisabled = disable; }
    /// Whether the launch's `Online` has run; until then the offline clocks are left alone.
    [[nodiscard]] bool OnlineAtLaunch() const { return onlineAtLaunch; }
    /// Stores the offline clocks now and saves the game; the periodic save and the pause use it.
    void StoreOfflineClocks();
    [[nodiscard]] int DebugOffline();
    [[nodiscard]] double DebugTimeTotal() const { return RealEpochSeconds(); }
    [[nodiscard]] double DebugTimeOffline() { return OnlineTime - OfflineTime(); }
    [[nodiscard]] double DebugTimeSinceOffline() { return RealEpochSeconds() - OfflineTime(); }
    [[nodiscard]] double DebugTimeSinceOnline() const { return RealEpochSeconds() - OnlineTime; }
    [[nodiscard]] double DebugUptimeTotal() const { return Uptime(); }
    [[nodiscard]] double DebugUptimeOffline() { return OnlineUptime - OfflineUptime(); }
    [[nodiscard]] double DebugUptimeSinceOffline() { return Uptime() - OfflineUptime(); }
    [[nodiscard]] double DebugUptimeSinceOnline() const { return Uptime() - OnlineUptime; }

    // Advert placements and the campaign boost.
    [[nodiscard]] bool OfflineEarningsAdvertAvailable() {
        return CanShowVideoReward(OfflineEarningsPlacement);
    }
    [[nodiscard]] bool CampaignAdvertAvailable() { return CanShowVideoReward(CampaignPlacement); }
    [[nodiscard]] double OfflineAdvertMultiplier();
    /// The offline multiplier video: `onComplete` (success, the change to release).
    void OfflineRewardAdvert(std::shared_ptr<DeferredCurrencyChange> reward,
                             std::function<void(bool, std::shared_ptr<DeferredChange>)> onComplete);
    void CampaignAdvert(std::function<void(bool)> onComplete);
    bool ShowOpportunityAdvert(std::function<void()> completeAction, std::function<void()> cancelledAction,
                               std::function<void()> failedAction, const std::string& placement);
    [[nodiscard]] double GetOpportunityShownTime() const { return OpportunityShownTime; }
    void SetOpportunityShownTime(double time) { OpportunityShownTime = time; }
    [[nodiscard]] MetaDataStorageIdleRewardedVideo& GetRewardedVideoData(int type);
    [[nodiscard]] double CampaignEndTime();
    void SetCampaignEndTime(double time);
    [[nodiscard]] double CampaignBonusAwardTime();
    void SetCampaignBonusAwardTime(double time);
    [[nodiscard]] int CampaignOfflineTime();
    void SetCampaignOfflineTime(int seconds);
    [[nodiscard]] int CampaignTimeRemaining() const;
    [[nodiscard]] int CampaignCount() const { return (CampaignTimeRemaining() + 3599) / 3600; }
    [[nodiscard]] bool CampaignBonusAvailable();
    [[nodiscard]] double MaximumCampaignEndTime() const { return RealEpochSeconds() + 21600.0; }
    void OnVideoRewardAvailabilityChange(bool available);

private:
    void OnPauseOffline(bool paused);
    void ScheduleOfflineNotification();
    void UpdateCampaignOfflineTime();
    /// The gap of the last return in whole seconds: monotonic within one boot, else the wall clock.
    [[nodiscard]] int OfflineGap();
    void CountSession(int gap);
    void GrantOffline(int duration, int gap);
    void FinishCampaign(bool success, const std::function<void(bool)>& onComplete);
    void SetupSceneSteps(Torvane::IScene* scene);
    void SetupTutorial();
    void SubscribeInterstitialTriggers();
    void SubscribeEarnTransform();
    /// The row of the first taken buff slot that `matches`; null when no taken slot matches.
    [[nodiscard]] const MetaDataStorageIdleDailyReward*
    ActiveBuff(const std::function<bool(const MetaDataStorageIdleDailyReward&)>& matches);
    void OnDailyBuffChanged();

    bool onlineAtLaunch = false;
    double autosaveTimer = 0; // seconds of play since the last save
    Engine::SubscriptionId videoRewardAvailabilitySubscription = 0;
    Engine::SubscriptionId currencyReviewSubscription = 0;
    Engine::SubscriptionId itemLevelSubscription = 0;
    Engine::SubscriptionId dailyBuffSubscription = 0;
    Engine::SubscriptionId menuStateSubscription = 0;

public:
    // ---- Main-menu HUD ----
    /// Loads the HUD panel under the asset phase's handle; once loaded it is kept and set up.
    void LoadMainMenu(Torvane::IAssetHandle& parentHandle);
    /// The HUD, once its panel has loaded.
    [[nodiscard]] MainMenuPanel* MainMenu() const { return mainMenuPanel.get(); }
    /// A coin has arrived: back to the pool, and the soft-currency display bounces.
    void EarnEffectComplete(EarnEffect& effect);
    // ---- End of the main-menu HUD ----

    // Events.
    Engine::Event<double, double> CurrencyHasChanged;     // old, new soft balance
    Engine::Event<double, double> HardCurrencyHasChanged; // old, new hard balance
    Engine::Event<IdleUpgrade, int> UpgradeHasChangedLevel;
    Engine::Event<IdleUpgrade, const std::string&, int> AreaUpgradeHasChangedLevel; // kind, extra id, level
    Engine::Event<const MetaDataStorageIdleHardCurrencyItem&, int> HardCurrencyItemHasChangedLevel;
    Engine::Event<int, int> WorldHasChanged; // old, new world
    Engine::Event<int, int> ZoneHasChanged;  // old, new zone
    Engine::Event<int> ZoneHasUnlocked;
    Engine::Event<const std::string&> AreaHasUnlocked;
    Engine::Event<> GameModifierHasChanged;
    Engine::Event<int, double, Engine::Object*> ProductHasProcessed; // count, value of one, reference
    Engine::Event<int, Position> ShowSoftCurrencyUIEarnEffect;       // particle count, world position
    Engine::Event<int, Position> ShowHardCurrencyUIEarnEffect;
    Engine::Event<int, Position> ShowBonusCurrencyUiEarnEffect;
    Engine::Event<bool> UiHasCoveredScreen;
    /// Capped seconds priced, the pending reward, the whole gap and the cap, all in seconds.
    Engine::Event<int, std::shared_ptr<DeferredCurrencyChange>, int, int> OfflineHasEnded;
    Engine::Event<bool> OfflineEarningsAvailabilityHasChanged;
    Engine::Event<bool> CampaignAvailabilityHasChanged;
    Engine::Event<bool> SpinAvailabilityHasChanged;
    Engine::Event<bool> SpinMultiplierAvailabilityHasChanged;
    Engine::Event<MenuState> CurrentMenuStateHasChanged; // the state that was left
    Engine::Event<> LanguageHasChanged;
    Engine::Event<std::shared_ptr<DeferredHardCurrencyChange>> SurveyRewardHasCompleted;
    Engine::Event<> DailyBuffHasChanged;

protected:
    /// Every row of class T that is also a `Base`, in table order.
    template <typename T, typename Base>
    [[nodiscard]] std::vector<Base*> CollectRows() const;
    void AddUpgradeRows(IdleUpgrade kind, const std::vector<MetaDataStorageIdleUpgrade*>& rows);
    /// The level stored under `key`, capped at `maximum`; the stored value stays.
    [[nodiscard]] int ReadLevel(const std::string& key, int maximum);
    [[nodiscard]] double ProductCurveValue(const MetaDataStorageIdleAreasModifier& area, int level) const;
    [[nodiscard]] double PremiumMultiplierValue(int level) const;
    void RaiseCurrencyChanged(double from, double to) { CurrencyHasChanged.Invoke(from, to); }
    [[nodiscard]] static int ParticleCount(double amount);
    /// The shortest text that reads back as the same double: how failure and analytics texts show it.
    [[nodiscard]] static std::string DoubleText(double value);

    // Fields, in the order of the class frame.
    std::shared_ptr<MainMenuPanel> mainMenuPanel;
    std::optional<double> currency, hardCurrency, deferredCurrency, deferredHardCurrency; // read caches
    int accumulatedProduct = 0;     // products sold since the last flush
    double accumulatedCurrency = 0; // what they earned
    bool offlineDisabled = false;
    bool skipTutorial = false;
    std::map<int, MetaDataStorageIdleRewardedVideo*> rewardedVideoMap; // by video type
    double OpportunityShownTime = 0; // when an advert opportunity was last shown
    double OnlineTime = 0;           // wall-clock seconds at the last return from offline
    double OnlineUptime = 0;         // monotonic seconds at that return
    Engine::Ref<MetaDataStorageIdleGlobals> cachedGlobals;
    DeclaredRef<::Game::WarManager> cachedWarManager;
    std::optional<std::vector<MetaDataStorageIdleWorld*>> cachedWorldList;
    std::optional<std::vector<MetaDataStorageIdleZone*>> cachedZoneList;
    std::optional<std::vector<MetaDataStorageIdleHardCurrencyItem*>> cachedHardCurrencyItemList;
    std::optional<std::vector<AreaId>> cachedAreaList;
    bool warMenuFirstOpen = false;
    std::string currentCharacterClass;
    bool firstBoot = false;
    bool InputEnabled = false;
    std::shared_ptr<SoundMute> soundEnabledMute;
    bool showUIButtons = true;
    int zone = 0; // the current zone; 0 at every start
    std::vector<MetaDataStorageIdleDailyReward*> dailyRewardList;
    std::vector<MetaDataStorageIdleDailyReward*> dailyChosenRewardList;

    /// The wallet's notices of the two balances; from initialisation to shutdown.
    void RegisterCurrencyActions();
    void UnregisterCurrencyActions();

private:
    void MergeWorldHardCurrencies(double& balance);
    [[nodiscard]] double CheckedCost(const UpgradeTuple& key) const;
    /// The gem items' and the chest buffs' factor on a target, always applied together.
    [[nodiscard]] double ItemMultiplier(IdleUpgrade kind);
    [[nodiscard]] double ItemMultiplier(IdleModifier modifier);
    [[nodiscard]] int ItemOffset(IdleUpgrade kind);
    [[nodiscard]] int CapacityAt(IdleUpgrade kind, int level, int world, int zone);
    [[nodiscard]] MetaDataStorageIdleInput3Modifier& RequiredGate(const std::string& gateName) const;
    [[nodiscard]] std::vector<::Game::Building*> UnlockedBuildings();
    [[nodiscard]] static ::Game::BuildingTheme RequiredTheme(const ::Game::BuildingTheme* theme);
    void LogUpgradeAnalytics(IdleUpgrade kind, int level, double cost, CurrencyType currencyType);
    /// The template's advert rules may show an interstitial after a purchase or an unlock.
    void ShowUpgradeInterstitial();

    Engine::Ref<Torvane::MetaDataStorage> metaDataStorage;
    int screenCoveredCount = 0; // live screen-covered handles
    friend class ScreenCoveredHandle;
    PurchaseManager::CurrencyAction softCurrencyAction;
    PurchaseManager::CurrencyAction hardCurrencyAction;
};

template <typename T, typename Base>
std::vector<Base*> IdleTemplateGameManager::CollectRows() const {
    std::vector<Base*> rows;
    for (T* row : MetaDataStorage().template GetDataStorage<T>())
        rows.push_back(row);
    return rows;
}

template <typename T>
bool IdleTemplateGameManager::HasData() const {
    return MetaDataStorage().template HasDataStorage<T>();
}

} // namespace Template

// The nested types, each in a file of its own.
#include "idle/manager/IdleDeferredChange.h"
#include "idle/manager/IdleHudLayout.h"
#include "idle/manager/IdleScreenCoveredHandle.h"
