#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/menus/GameMenu.h"
#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}
namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class AdPowerUp;
class GameMenu;
class RVCrate;
class RVFerry;
class RVHelicopter;
class RVVehicle;

/// The world offers: five kinds of boost, each offered now and then as a button with a countdown
/// or as a vehicle that comes into the base, paid for with a rewarded advert. The offer clock is
/// game time that stands still during adverts and while the tutorial runs.
class AdsController : public Engine::Component {
    VANTREL_TYPE(AdsController, Engine::Component)
public:
    using Kind = Template::MetaDataStorageIdleRewardedVideo::VideoType;
    static constexpr int KindCount = 5;

    /// One kind's schedule: when it next appears and until when it counts as busy.
    class Offer {
    public:
        Offer(AdsController& controller, Template::MetaDataStorageIdleRewardedVideo& row,
              std::string placement, Kind kind);
        [[nodiscard]] bool Active() const;
        [[nodiscard]] bool OnOffer() const;
        [[nodiscard]] bool CanShow() const;
        [[nodiscard]] bool CanOffer() const;
        [[nodiscard]] bool AdAvailable() const;
        void GenerateOfferTime();
        /// Due at `t`, lockout or not.
        void SetOfferTime(float t);
        void ExtendOffer(float seconds);
        void Reset();
        [[nodiscard]] float OfferDuration() const;
        [[nodiscard]] float EffectDuration() const;
        [[nodiscard]] float Multiplier() const;

        AdsController* adsController;
        float nextOfferTime = 0;
        Template::MetaDataStorageIdleRewardedVideo* rvData;
        std::string placementTag;
        Kind Type;
        float LastActiveTime = 0;
    };

    void OnCreated() override;
    void Update() override;

    void Setup(Template::IdleTemplateGameManager& manager, RVHelicopter* helicopter, RVFerry* ferry,
               RVCrate* crate);
    void Reset();
    /// An offer button was pressed: its popup opens and its time stops.
    void OnButtonPressed(AdPowerUp& button);
    /// A tap on a vehicle: the helicopter's and the crate's open their offer; the ferry's nothing.
    void OnRVVehicleTap(RVVehicle& vehicle);
    /// The popup's watch button.
    void OnDisplayAd();
    /// The popup was closed without watching.
    void OnCancelAd();
    /// The offline-earnings button's press: the campaign-boost offer.
    void OnOfflineCampaign();
    /// A grant without an advert; a ferry still in the world is waited for.
    void ForcePowerUp(Kind kind, float value);
    /// A queue reports a crowd; only the entrance's counts, for the express check-in offer.
    void OnQueueBusy(Template::AreaId area, int admitted, int freeSpaces);
    void OnHelicopterArrived();
    void OnCrateArrived();
    void HideFerryPowerUp();
    /// Hides a button; for a running effect also ends the effect, for the helicopter and crate sends
    /// the vehicle away.
    void Hide(AdPowerUp& button);
    void ActivatePowerUp(Kind kind, std::optional<float> overrideValue);

    [[nodiscard]] float TotalTime() const { return totalTime; }
    void SetTotalTime(float value) { totalTime = value; }
    [[nodiscard]] Template::IdleTemplateGameManager* GameManager() const { return gameManager; }
    [[nodiscard]] Offer* GetOffer(Kind kind);
    [[nodiscard]] AdPowerUp* OfferButton(Kind kind) const;
    [[nodiscard]] AdPowerUp* ActiveButton(Kind kind) const;
    [[nodiscard]] AdPowerUp* LastPowerUpShown() const;
    [[nodiscard]] RVHelicopter* Helicopter() const;
    [[nodiscard]] RVFerry* Ferry() const;
    [[nodiscard]] RVCrate* Crate() const;
    [[nodiscard]] bool ForcedFerryWaiting() const { return !pendingFerries.empty(); }

private:
    static void Describe(Engine::TypeBuilder<AdsController>& type);
    static constexpr const char* PendingFerriesKey = "AdsController_PendingFerries";
    static constexpr std::string_view OfferLoad = "offer"; // a stored ferry with the offer's own load
    using ButtonList = std::vector<Engine::Ref<AdPowerUp>>;
    void Show(Kind kind, ButtonList& list, float duration, bool effectTimer, bool showValue);
    [[nodiscard]] static AdPowerUp* Find(const ButtonList& list, Kind kind);
    [[nodiscard]] static bool Contains(const ButtonList& list, const AdPowerUp& button);
    static void MoveToFront(ButtonList& list, AdPowerUp& button);
    static void MoveToBack(ButtonList& list, AdPowerUp& button);
    /// Slides a stack into place; true while an entry still moves.
    static bool Stack(ButtonList& list, float deltaTime);
    /// The buttons that the open menu's sheet would cut across fade out until it goes.
    void TuckUnderMenu(const ButtonList& list) const;
    /// The top of the open menu's sheet, in the world units of the overlay canvases; none without one.
    [[nodiscard]] std::optional<float> MenuSheetTop() const;
    void EndEffect(Kind kind);
    void OnAdvertEnded();
    void ActivateWhenFree(Kind kind, std::optional<float> value);
    [[nodiscard]] std::vector<std::optional<float>> SavedPendingFerries() const;
    void StorePendingFerries();
    void BindPopup();

    Template::IdleTemplateGameManager* gameManager = nullptr;
    std::vector<std::string> placementTags;
    Engine::Ref<Engine::Transform> offlineEarningsButton;
    ButtonList powerupButtons;
    ButtonList activePowerups;
    Engine::Ref<RVHelicopter> helicopter;
    Engine::Ref<RVFerry> extraVisitorsCarrier;
    Engine::Ref<RVCrate> crateSoft;
    bool refreshPositions = false;
    std::map<Kind, Offer> offers;
    Engine::Ref<AdPowerUp> lastPowerUpShown;
    float totalTime = 0;
    std::vector<std::optional<float>> pendingFerries; // forced ferries waiting for the ferry to be free
    bool advertPlaying = false;
    Engine::Ref<GameMenu> boundPopup;
};

} // namespace Game
