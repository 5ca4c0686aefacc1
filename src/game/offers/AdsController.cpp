/*
 * Schedules the advert offers, opens their popup, starts the advert and applies the reward. Update
 * drives this: for each kind's Offer it compares two times on the controller's own clock,
 * totalTime, and has Show put up a button in powerupButtons or first send the vehicle that carries
 * the offer. A press opens the popup, OnDisplayAd starts the advert, and its reward callback goes
 * through ActivateWhenFree to ActivatePowerUp, which shows a button in activePowerups. Hide takes
 * a button out of either stack and ends what belongs to it. Setup must run first, as it creates
 * the offers and enables Update.
 */
#include "game/offers/AdsController.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/VideoRewardPopup.h"
#include "game/offers/AdPowerUp.h"
#include "game/offers/RVVehicle.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

VANTREL_REGISTER(Game::AdsController)

namespace Game {

namespace {

using Kind = AdsController::Kind;

int KindIndex(Kind kind) { return static_cast<int>(kind); }

// Kinds whose vehicle brings the load before the offer is taken. The ferry is not among them,
// since it sets out only once its reward is granted.
bool IsCarried(Kind kind) { return kind == Kind::Helicopter || kind == Kind::CrateSoft; }

// Converting a double outside the range of int is undefined, so both ends are handled before the
// cast. The negated test also catches NaN, which `amount <= 0` would let through. 12.9 gives 12,
// and 5e9 gives the largest int.
int ClampedAmount(double amount) {
    if (!(amount > 0))
        return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(amount);
}

} // namespace

// ---- One kind's schedule ----

AdsController::Offer::Offer(AdsController& controller, Template::MetaDataStorageIdleRewardedVideo& row,
                            std::string placement, Kind kind)
    : adsController(&controller), rvData(&row), placementTag(std::move(placement)), Type(kind) {}

// For the ferry, helicopter and crate, active means that the vehicle is busy, which for the last
// two includes the time their offer waits to be taken. For the two timed kinds it means that the
// effect's button is still counting.
bool AdsController::Offer::Active() const {
    switch (Type) {
    case Kind::RecruitsCargo:
        return adsController->Ferry() && adsController->Ferry()->Busy();
    case Kind::Helicopter:
        return adsController->Helicopter() && adsController->Helicopter()->Busy();
    case Kind::CrateSoft:
        return adsController->Crate() && adsController->Crate()->Busy();
    case Kind::ActivitySpeedup:
    case Kind::ExpressCheckIn: {
        const AdPowerUp* button = adsController->ActiveButton(Type);
        return button && button->Active();
    }
    }
    throw Engine::ArgumentError("Wrong type");
}

// False for a busy helicopter or crate even while its offer button runs, because Active() already
// holds then.
bool AdsController::Offer::OnOffer() const {
    const AdPowerUp* button = adsController->OfferButton(Type);
    return !Active() && button && button->Active();
}

// The order of the two times is the state of the schedule. While LastActiveTime is not past
// nextOfferTime, an offer is planned and waits for the clock; once it is past, the kind is in its
// lockout and CanOffer decides.
bool AdsController::Offer::CanShow() const {
    const float now = adsController->TotalTime();
    return LastActiveTime <= nextOfferTime && nextOfferTime <= now;
}

// With LastActiveTime at 100 and a lockout of 60, this holds from 160. GenerateOfferTime may then
// plan 165, and CanShow takes over. If the offer shown then lasts 30 seconds, LastActiveTime
// becomes 195 and the next plan is made from 255.
bool AdsController::Offer::CanOffer() const {
    return nextOfferTime <= LastActiveTime &&
           adsController->TotalTime() - LastActiveTime >= static_cast<float>(rvData->lockout);
}

bool AdsController::Offer::AdAvailable() const {
    Template::IdleTemplateGameManager* manager = adsController->GameManager();
    return manager && manager->CanShowVideoReward(placementTag);
}

void AdsController::Offer::GenerateOfferTime() {
    const float now = adsController->TotalTime();
    nextOfferTime = adsController->App().GetRandom().Range(now, now + 8.0f);
}

// Setting LastActiveTime one second earlier puts the schedule in its planned state at once, so the
// lockout is skipped. A time of 50 gives 49 and 50, and CanShow holds when the clock reaches 50.
void AdsController::Offer::SetOfferTime(float t) {
    LastActiveTime = t - 1;
    nextOfferTime = t;
}

// LastActiveTime holds the offer's expected end while it is shown, so it has to move together with
// the button. Otherwise the lockout would begin before the button has gone.
void AdsController::Offer::ExtendOffer(float seconds) {
    LastActiveTime += seconds;
    if (AdPowerUp* button = adsController->OfferButton(Type))
        button->ExtendTime(seconds);
}

// An offer planned for a later time keeps that time; one whose time has passed waits the full
// lockout from now.
void AdsController::Offer::Reset() { LastActiveTime = adsController->TotalTime(); }

float AdsController::Offer::OfferDuration() const { return static_cast<float>(rvData->offerDuration); }
float AdsController::Offer::EffectDuration() const { return static_cast<float>(rvData->duration); }
float AdsController::Offer::Multiplier() const { return rvData->multiplier; }

// ---- The controller ----

void AdsController::OnOfflineCampaign() {
    if (gameManager)
        (void)gameManager->ShowCampaign();
}

void AdsController::Describe(Engine::TypeBuilder<AdsController>& type) {
    type.Field("placementTags", &AdsController::placementTags)
        .Field("offlineEarningsButton", &AdsController::offlineEarningsButton)
        .Field("powerupButtons", &AdsController::powerupButtons)
        .Field("activePowerups", &AdsController::activePowerups);
}

// Keeps Update from running until Setup has supplied the manager and the offers.
void AdsController::OnCreated() { SetEnabled(false); }

void AdsController::Setup(Template::IdleTemplateGameManager& manager, RVHelicopter* heli, RVFerry* ferry,
                          RVCrate* crate) {
    gameManager = &manager;
    helicopter = Engine::Ref<RVHelicopter>(heli);
    extraVisitorsCarrier = Engine::Ref<RVFerry>(ferry);
    crateSoft = Engine::Ref<RVCrate>(crate);
    for (const auto& list : {powerupButtons, activePowerups})
        for (const auto& button : list)
            if (AdPowerUp* live = button.Get()) {
                live->Setup(*this, &manager);
                live->SetVisible(false);
            }
    for (RVVehicle* vehicle : std::initializer_list<RVVehicle*>{heli, ferry, crate})
        if (vehicle)
            vehicle->Setup(manager);
    if (Engine::Transform* button = offlineEarningsButton.Get())
        button->GetSceneObject().SetActive(false);
    offers.clear();
    // One index serves as the kind's value, the number asked of the table and the position in
    // placementTags, so all three must keep the same order. A kind beyond the tags gets an empty
    // one.
    for (int index = 0; index < KindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        const std::string tag = static_cast<std::size_t>(index) < placementTags.size()
                                    ? placementTags[static_cast<std::size_t>(index)]
                                    : std::string();
        Offer& offer =
            offers.try_emplace(kind, *this, manager.GetRewardedVideoData(index), tag, kind).first->second;
        // The first offers are spread at random over 15 to 40 seconds of totalTime, so they do not
        // all come together. That clock stands still until the tutorials are done.
        offer.SetOfferTime(totalTime + static_cast<float>(App().GetRandom().Range(15, 40)));
    }
    pendingFerries = SavedPendingFerries();
    SetEnabled(true);
}

// Ferries granted while the ferry was busy are stored as they wait, as pending coins and gems are, so
// that closing the game before the ferry is free loses none: "12;offer" is a ferry of 12 recruits and
// then one with the offer's own load.
std::vector<std::optional<float>> AdsController::SavedPendingFerries() const {
    std::vector<std::optional<float>> saved;
    const std::string text = gameManager->SaveGameManager().GetString(PendingFerriesKey, "");
    for (std::size_t start = 0; start < text.size();) {
        // After the last separator find returns npos, which min turns into the length of the text;
        // the next start then lies past the end and stops the loop. In the example above, the
        // entries span 0 to 2 and 3 to 8.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = std::string_view(text).substr(start, end - start);
        float recruits = 0;
        if (entry == OfferLoad)
            saved.emplace_back();
        else if (Engine::TryParseFloat(entry, recruits) && recruits > 0)
            saved.emplace_back(recruits);
        start = end + 1;
    }
    return saved;
}

// Writes the whole queue anew, so it has to be called after each change to pendingFerries. A value
// that is not set is written as OfferLoad, which keeps it apart from a number of recruits.
void AdsController::StorePendingFerries() {
    if (!gameManager)
        return;
    std::string text;
    for (const std::optional<float>& recruits : pendingFerries)
        text +=
            (text.empty() ? "" : ";") + (recruits ? fmt::format("{}", *recruits) : std::string(OfferLoad));
    gameManager->SaveGameManager().SetString(PendingFerriesKey, text);
}

void AdsController::Reset() {
    for (ButtonList* list : {&powerupButtons, &activePowerups})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (AdPowerUp* live = it->Get()) {
                live->Deactivate();
                Hide(*live);
            }
    for (auto& [kind, offer] : offers)
        offer.Reset();
    // Ferries still owed stay owed: the restarted base's ferry, free again, brings them.
    if (RVFerry* ferry = Ferry())
        ferry->Reset();
    if (RVHelicopter* heli = Helicopter())
        heli->Reset();
    if (RVCrate* crate = Crate())
        crate->Reset();
}

RVHelicopter* AdsController::Helicopter() const { return helicopter.Get(); }
RVFerry* AdsController::Ferry() const { return extraVisitorsCarrier.Get(); }
RVCrate* AdsController::Crate() const { return crateSoft.Get(); }
AdPowerUp* AdsController::LastPowerUpShown() const { return lastPowerUpShown.Get(); }

// Null for a kind without an offer, as for all of them before Setup. The pointer leads into the
// offers map and ends with the clear in Setup.
AdsController::Offer* AdsController::GetOffer(Kind kind) {
    const auto found = offers.find(kind);
    return found == offers.end() ? nullptr : &found->second;
}

AdPowerUp* AdsController::Find(const ButtonList& list, Kind kind) {
    for (const auto& button : list)
        if (AdPowerUp* live = button.Get(); live && live->OfferKind() == kind)
            return live;
    return nullptr;
}

AdPowerUp* AdsController::OfferButton(Kind kind) const { return Find(powerupButtons, kind); }
AdPowerUp* AdsController::ActiveButton(Kind kind) const { return Find(activePowerups, kind); }

bool AdsController::Contains(const ButtonList& list, const AdPowerUp& button) {
    return std::any_of(list.begin(), list.end(), [&](const auto& each) { return each.Get() == &button; });
}

// The rotation keeps the order of the others: moving C in A, B, C gives C, A, B. A button that is
// not in the list changes nothing.
void AdsController::MoveToFront(ButtonList& list, AdPowerUp& button) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.Get() == &button; });
    if (found != list.end())
        std::rotate(list.begin(), found, found + 1);
}

// The counterpart for hidden buttons: moving A in A, B, C gives B, C, A.
void AdsController::MoveToBack(ButtonList& list, AdPowerUp& button) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.Get() == &button; });
    if (found != list.end())
        std::rotate(found, found + 1, list.end());
}

// Places the visible buttons one below the other and tells whether one is still sliding. With
// heights of 100 the targets are 0, -100 and -200; a hidden button takes no room.
bool AdsController::Stack(ButtonList& list, float deltaTime) {
    bool moving = false;
    float y = 0;
    for (const auto& button : list) {
        AdPowerUp* live = button.Get();
        if (!live || !live->Visible())
            continue;
        Engine::RectTransform* rect = live->Container();
        if (!rect)
            continue;
        // SlideTo stands before `|| moving` so that it is called for each visible button. The
        // other way round, the first one still moving would keep those below it from sliding.
        moving = live->SlideTo({rect->AnchoredPosition().x, y}, deltaTime) || moving;
        y -= rect->GetRect().height;
    }
    return moving;
}

// The height of the sheet's upper edge in world space. It is empty without a menu, without a sheet
// or under a full-screen menu, and TuckUnderMenu then shows the buttons.
std::optional<float> AdsController::MenuSheetTop() const {
    const GameMenuController* menus = gameManager ? gameManager->GameMenuController() : nullptr;
    const GameMenu* menu = menus ? menus->CurrentMenu() : nullptr;
    const Engine::RectTransform* sheet = menu && !menu->IsFullScreen() ? menu->sheet.Get() : nullptr;
    if (!sheet)
        return std::nullopt;
    return sheet->GetWorldCorners()[1].y;
}

// A button half under the sheet reads as a fault, so it goes while the sheet covers its place; it
// keeps its place and its countdown meanwhile.
void AdsController::TuckUnderMenu(const ButtonList& list) const {
    const std::optional<float> sheetTop = MenuSheetTop();
    for (const auto& each : list) {
        AdPowerUp* button = each.Get();
        const Engine::RectTransform* rect = button ? button->Container() : nullptr;
        if (!rect)
            continue;
        // The button's lower edge must reach the sheet's upper edge, with half a unit allowed for
        // small differences. With the sheet at 400, an edge at 399.6 still counts as clear and one
        // at 399.4 does not.
        const bool clear = !sheetTop || rect->GetWorldCorners()[0].y >= *sheetTop - 0.5f;
        auto* group = button->GetComponent<Engine::CanvasGroup>();
        // The group is added only when a button is covered for the first time; one that has never
        // been covered needs no change.
        if (!group && clear)
            continue;
        if (!group)
            group = &button->GetSceneObject().AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(clear ? 1.0f : 0.0f);
        // Alpha alone would leave an unseen button that still takes presses. Visible() is not
        // touched, so Stack goes on reserving the place.
        group->SetBlocksRaycasts(clear);
    }
}

// The popup's watch button shows the advert; its own close cancels the offer.
void AdsController::BindPopup() {
    // Called after the popup is opened, because it looks for the popup among the cached menus.
    // Comparing with boundPopup keeps a second opening from subscribing again, which would start
    // the advert twice on one press; a newly made popup is bound afresh.
    auto* menus = gameManager ? gameManager->GameMenuController() : nullptr;
    GameMenu* popup = menus ? menus->CachedMenu(GameMenuKeys::VideoReward) : nullptr;
    if (!popup || popup == boundPopup.Get())
        return;
    boundPopup = Engine::Ref<GameMenu>(popup);
    if (Engine::Transform* watch = popup->GetTransform().Find("Dialog/Watch"))
        if (auto* button = watch->GetSceneObject().GetComponent<Engine::Button>())
            button->onClick.Subscribe(Token(), [this] { OnDisplayAd(); });
    if (Engine::Button* close = popup->closeButton.Get())
        close->onClick.Subscribe(Token(), [this] { OnCancelAd(); });
}

void AdsController::OnButtonPressed(AdPowerUp& button) {
    if (!gameManager)
        return;
    lastPowerUpShown = Engine::Ref<AdPowerUp>(&button);
    gameManager->OpenVideoRewardPopup(button);
    BindPopup();
    button.Pause();
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
}

void AdsController::OnRVVehicleTap(RVVehicle& vehicle) {
    if (!gameManager || !vehicle.IsArrived())
        return;
    // The button stays null for a vehicle that is neither the helicopter nor the crate, so a tap
    // on the ferry opens nothing.
    AdPowerUp* button = nullptr;
    if (&vehicle == Helicopter())
        button = OfferButton(Kind::Helicopter);
    else if (&vehicle == Crate())
        button = OfferButton(Kind::CrateSoft);
    if (!button || !button->Active())
        return;
    lastPowerUpShown = Engine::Ref<AdPowerUp>(button);
    gameManager->OpenVideoRewardPopup(*button);
    BindPopup();
}

void AdsController::OnDisplayAd() {
    AdPowerUp* button = lastPowerUpShown.Get();
    if (!gameManager || !button)
        return;
    const Kind kind = button->OfferKind();
    // Closed through the menu controller: the popup's own close would cancel the offer.
    if (auto* menus = gameManager->GameMenuController())
        menus->CloseMenu();
    // The callbacks run later, when the button or the controller may be gone. They hold Refs and
    // test them, not raw pointers.
    const Engine::Ref<AdPowerUp> pressed(button);
    const Engine::Ref<AdsController> self(this);
    const auto resume = [pressed] {
        if (AdPowerUp* live = pressed.Get(); live && !live->Animating && live->Active())
            live->Resume();
    };
    const std::string tag = static_cast<std::size_t>(KindIndex(kind)) < placementTags.size()
                                ? placementTags[static_cast<std::size_t>(KindIndex(kind))]
                                : std::string();
    const bool shown = gameManager->ShowVideoReward(
        Template::AdvertServedReason::Boost,
        [self, pressed, kind] {
            AdsController* live = self.Get();
            if (!live)
                return;
            live->OnAdvertEnded();
            // The pressed offer is spent: only its button goes, the vehicle stays to be paid.
            if (AdPowerUp* button = pressed.Get(); button && Contains(live->powerupButtons, *button)) {
                // Hide is not used here because it would send a busy helicopter or crate away
                // before ActivatePowerUp reads its amount.
                button->Deactivate();
                button->SetVisible(false);
                MoveToBack(live->powerupButtons, *button);
                live->refreshPositions = true;
            }
            live->ActivateWhenFree(kind, std::nullopt);
        },
        [self] {
            // This callback gives the offer up, as closing the popup does. The one after it keeps
            // the offer and lets the button's countdown go on.
            if (AdsController* live = self.Get()) {
                live->OnAdvertEnded();
                live->OnCancelAd();
            }
        },
        [self, resume] {
            if (AdsController* live = self.Get()) {
                live->OnAdvertEnded();
                if (auto* menus = live->gameManager->GameMenuController())
                    menus->CloseMenu();
                resume();
            }
        },
        tag);
    if (shown) {
        // A time scale of 0 stops the countdowns and the offer schedule, which both run on scaled
        // time. OnAdvertEnded sets it back, so each callback calls that before anything else it
        // does with the controller.
        advertPlaying = true;
        App().SetTimeScale(0);
    } else {
        resume();
    }
}

void AdsController::OnAdvertEnded() {
    advertPlaying = false;
    App().SetTimeScale(1);
}

void AdsController::OnCancelAd() {
    if (gameManager)
        if (auto* menus = gameManager->GameMenuController())
            menus->CloseMenu();
    AdPowerUp* button = lastPowerUpShown.Get();
    if (!button)
        return;
    // A refused helicopter or crate stays away longer, as its lockout starts only after the
    // effect's length. Refused at 200 with an effect of 60 and a lockout of 120, it can be planned
    // again from 380.
    if (IsCarried(button->OfferKind()))
        if (Offer* offer = GetOffer(button->OfferKind()))
            offer->LastActiveTime = totalTime + offer->EffectDuration();
    Hide(*button);
}

void AdsController::ForcePowerUp(Kind kind, float value) { ActivateWhenFree(kind, value); }

// A ferry still in the world cannot take a second load: the grant waits until it has left.
void AdsController::ActivateWhenFree(Kind kind, std::optional<float> value) {
    // A grant also waits when the ferry is free but others are queued, so that it does not
    // overtake them. Update sends the waiting ones in order.
    if (kind == Kind::RecruitsCargo && Ferry() && (Ferry()->Busy() || !pendingFerries.empty())) {
        pendingFerries.push_back(value);
        StorePendingFerries();
        return;
    }
    ActivatePowerUp(kind, value);
}

void AdsController::OnQueueBusy(Template::AreaId area, int, int) {
    if (area != Template::AreaId::Entrance)
        return;
    Offer* offer = GetOffer(Kind::ExpressCheckIn);
    if (!offer || offer->Active())
        return;
    // A busy entrance keeps a shown offer up for 30 seconds more. Otherwise the offer is planned
    // for this moment, past its lockout, and Update shows it if the other conditions hold.
    if (offer->OnOffer())
        offer->ExtendOffer(30);
    else
        offer->SetOfferTime(totalTime);
}

// The second half of an offer that Show began by sending the helicopter: with the vehicle busy,
// the same call now reaches the button. The crate works alike.
void AdsController::OnHelicopterArrived() {
    if (Offer* offer = GetOffer(Kind::Helicopter))
        Show(Kind::Helicopter, powerupButtons, offer->OfferDuration(), false, false);
}

void AdsController::OnCrateArrived() {
    if (Offer* offer = GetOffer(Kind::CrateSoft))
        Show(Kind::CrateSoft, powerupButtons, offer->OfferDuration(), false, false);
}

void AdsController::HideFerryPowerUp() {
    for (const auto& button : activePowerups)
        if (AdPowerUp* live = button.Get(); live && live->OfferKind() == Kind::RecruitsCargo)
            Hide(*live);
}

void AdsController::Show(Kind kind, ButtonList& list, float duration, bool effectTimer, bool showValue) {
    // An offer carried by a vehicle needs two calls. The first finds the carrier idle, sends it
    // and shows no button; the call made on its arrival finds it busy and goes on below. Without a
    // carrier the button shows at once.
    if (&list == &powerupButtons) {
        RVVehicle* carrier = kind == Kind::Helicopter  ? static_cast<RVVehicle*>(Helicopter())
                             : kind == Kind::CrateSoft ? static_cast<RVVehicle*>(Crate())
                                                       : nullptr;
        if (carrier && !carrier->Busy()) {
            carrier->Go();
            return;
        }
    }
    AdPowerUp* button = Find(list, kind);
    if (!button)
        return;
    double amount = 0;
    if (kind == Kind::RecruitsCargo && Ferry())
        amount = Ferry()->Amount();
    else if (kind == Kind::Helicopter && Helicopter())
        amount = Helicopter()->Amount();
    else if (kind == Kind::CrateSoft && Crate())
        amount = Crate()->Amount();
    button->Activate(duration, effectTimer, showValue, ClampedAmount(amount), kind != Kind::RecruitsCargo);
    MoveToFront(list, *button);
    // A hidden button still has the height of its former place, so it starts at the top of the
    // stack. One that is visible or animating slides there from where it is.
    if (!button->Visible() && !button->Animating)
        if (Engine::RectTransform* rect = button->Container())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    button->SetVisible(true);
    refreshPositions = true;
}

// Only the two timed effects change the buildings and need undoing; the other kinds have paid out
// their load by then.
void AdsController::EndEffect(Kind kind) {
    BuildingsController* buildings = gameManager ? gameManager->BuildingsController() : nullptr;
    if (!buildings)
        return;
    if (kind == Kind::ActivitySpeedup)
        buildings->SetSpeedupMultiplier(1);
    else if (kind == Kind::ExpressCheckIn)
        buildings->SetExpressCheckinEnabled(false);
}

void AdsController::Hide(AdPowerUp& button) {
    // Hiding the button also sends its vehicle away, whether the offer lapsed, was refused or has
    // shown its reward.
    if (button.OfferKind() == Kind::CrateSoft && Crate() && Crate()->Busy())
        Crate()->Leave();
    if (button.OfferKind() == Kind::Helicopter && Helicopter() && Helicopter()->Busy())
        Helicopter()->Leave();
    // The effect ends only when the button belongs to the running stack. Hiding an offer button of
    // the same kind must leave a running effect alone.
    ButtonList& list = Contains(activePowerups, button) ? activePowerups : powerupButtons;
    if (&list == &activePowerups)
        EndEffect(button.OfferKind());
    MoveToBack(list, button);
    button.SetVisible(false);
    refreshPositions = true;
}

void AdsController::ActivatePowerUp(Kind kind, std::optional<float> overrideValue) {
    Offer* offer = GetOffer(kind);
    if (!offer || !gameManager)
        return;
    // For the timed kinds the override is a number of seconds; for the ferry it is the load passed
    // to Go. The helicopter and the crate do not use it.
    const float duration = overrideValue ? *overrideValue : offer->EffectDuration();
    // Set ahead to the effect's end, so the lockout counts from there. At 300 with an effect of 60
    // and a lockout of 90, the next offer can be planned from 450.
    offer->LastActiveTime = totalTime + offer->EffectDuration();
    AdPowerUp* running = ActiveButton(kind);
    BuildingsController* buildings = gameManager->BuildingsController();
    switch (kind) {
    case Kind::RecruitsCargo: {
        // Go comes before Show, which reads the ferry's amount for the label.
        if (RVFerry* ferry = Ferry())
            ferry->Go(overrideValue);
        // More recruits bring the two timed offers forward. One already on offer stays longer, one
        // not shown is planned without regard to its lockout, and one whose effect is running is
        // left as it is. Check-in, for example, gains 55 seconds or is planned 45 seconds ahead.
        const auto push = [this](Kind other, float extend, float appear) {
            Offer* pushed = GetOffer(other);
            if (!pushed || pushed->Active())
                return;
            if (pushed->OnOffer())
                pushed->ExtendOffer(extend);
            else
                pushed->SetOfferTime(totalTime + appear);
        };
        push(Kind::ExpressCheckIn, 55, 45);
        push(Kind::ActivitySpeedup, 65, 55);
        Show(kind, activePowerups, offer->EffectDuration(), false, true);
        break;
    }
    case Kind::ActivitySpeedup:
        // A second grant adds its time to the running effect and does not restart it: 40 seconds
        // left and 60 granted make 100. This needs both the button and the buildings' multiplier
        // to be active; otherwise the effect is started anew.
        if (running && running->Active() && buildings && buildings->SpeedupMultiplier() > 1) {
            running->ExtendTime(duration);
            break;
        }
        if (buildings)
            buildings->SetSpeedupMultiplier(offer->Multiplier());
        Show(kind, activePowerups, duration, true, false);
        break;
    case Kind::ExpressCheckIn:
        if (running && running->Active() && buildings && buildings->GetExpressCheckinEnabled()) {
            running->ExtendTime(duration);
            break;
        }
        if (buildings)
            buildings->SetExpressCheckinEnabled(true);
        Show(kind, activePowerups, duration, true, false);
        break;
    case Kind::Helicopter:
        if (RVHelicopter* heli = Helicopter()) {
            // The amount is paid and shown before Leave, while the helicopter still holds the
            // offer.
            gameManager->AwardCurrency(heli->Amount(), "RV", "Helicopter");
            Show(kind, activePowerups, offer->EffectDuration(), false, true);
            heli->TriggerCollectVFX();
            heli->Leave();
        }
        // Replaces the time set above with a random one between half and the whole effect length,
        // so the helicopter's returns vary: 60 seconds gives 30 to 60.
        offer->LastActiveTime =
            totalTime + App().GetRandom().Range(0.5f * offer->EffectDuration(), offer->EffectDuration());
        break;
    case Kind::CrateSoft:
        // Unlike the helicopter, the crate is not sent off here. It leaves when the button showing
        // its value runs out and Hide finds it busy.
        if (RVCrate* crate = Crate()) {
            gameManager->AwardCurrency(crate->Amount(), "RV", "Crate");
            Show(kind, activePowerups, offer->EffectDuration(), false, true);
        }
        break;
    }
}

void AdsController::Update() {
    // Unscaled time lets the buttons go on sliding while the time scale is 0 during an advert.
    const auto unscaled = static_cast<float>(App().GetTime().unscaledDeltaTime);
    if (refreshPositions) {
        bool moving = Stack(powerupButtons, unscaled);
        // The running stack moves only once the offer stack has settled. While either is moving,
        // refreshPositions stays set and the next frame continues.
        if (!moving)
            moving = Stack(activePowerups, unscaled);
        refreshPositions = moving;
    }
    TuckUnderMenu(powerupButtons);
    TuckUnderMenu(activePowerups);
    if (!pendingFerries.empty() && Ferry() && !Ferry()->Busy()) {
        // The value is copied before erase removes it, and the shortened queue is saved before the
        // ferry goes, so the same grant is not paid again after a restart.
        const std::optional<float> value = pendingFerries.front();
        pendingFerries.erase(pendingFerries.begin());
        StorePendingFerries();
        ActivatePowerUp(Kind::RecruitsCargo, value);
    }
    // Nothing is offered until the tutorial is over: not while a phase runs, nor in the pause
    // before the next.
    if (!gameManager || gameManager->TutorialRunning() || !gameManager->AllTutorialsDone())
        return;
    const bool crateActive = GetOffer(Kind::CrateSoft) && GetOffer(Kind::CrateSoft)->Active();
    const bool helicopterActive = GetOffer(Kind::Helicopter) && GetOffer(Kind::Helicopter)->Active();
    for (auto& [kind, offer] : offers) {
        if (offer.Active())
            continue;
        if (offer.CanShow() && gameManager->GetIsRewardedVideoOfferApplicable(KindIndex(kind))) {
            // Keeps the crate and the helicopter from being offered over each other. A held offer
            // changes neither of its times, so CanShow stays true and it is tried again each
            // frame.
            const bool heldBack =
                (kind == Kind::CrateSoft && helicopterActive) || (kind == Kind::Helicopter && crateActive);
            if (offer.AdAvailable() && !heldBack) {
                // Entering the offer's end moves LastActiveTime past nextOfferTime. CanShow is
                // then false, and the offer is not shown again on the next frame.
                offer.LastActiveTime = totalTime + offer.OfferDuration();
                Show(kind, powerupButtons, offer.OfferDuration(), false, false);
            }
        } else if (offer.CanOffer()) {
            offer.GenerateOfferTime();
        }
    }
    // Reached only after the tutorial check above, so the offer clock does not run during the
    // tutorials. It counts scaled time and therefore also stops during an advert.
    totalTime += static_cast<float>(App().GetTime().deltaTime);
}

} // namespace Game

namespace Template {

// The number is cast to a kind without a range check. A value without an offer does nothing,
// because ActivatePowerUp finds no entry for it. The amount is seconds for the timed kinds and
// recruits for the ferry.
void IdleTemplateGameManager::ForcePowerUp(int kind, float amount) {
    if (auto* ads = AdsController())
        ads->ForcePowerUp(static_cast<::Game::AdsController::Kind>(kind), amount);
}

} // namespace Template
