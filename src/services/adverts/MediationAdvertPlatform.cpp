/*
 * Turns advert calls into mediation service calls, and the service's reports back into callbacks
 * and events. RequestAd stores the caller's callbacks before it asks for a load; OnLoaded or
 * OnLoadFailed takes that record out again, and a successful load marks the type as loaded.
 * DisplayAd uses up that mark and stores a display record, which OnHidden or OnDisplayFailed ends.
 * Banners have no display record: SelectBanner gives each screen position its own unit, and a
 * loaded banner counts as displayed. Reports about a unit must pass CheckUnit before they touch
 * any state.
 */
#include "services/adverts/MediationAdvertPlatform.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Torvane::Utilities::Adverts {

namespace {

using Platform::AdvertFormat;
using Platform::ScreenPosition;

// Gives the advert type under which the request, loaded and display state is kept. No format maps
// to OfferWall, so no report can refer to one. A value outside the enum matches no case and
// reaches the throw.
AdType TypeOf(AdvertFormat format) {
    switch (format) {
    case AdvertFormat::Interstitial:
        return AdType::Interstitial;
    case AdvertFormat::Rewarded:
        return AdType::VideoReward;
    case AdvertFormat::Banner:
        return AdType::Banner;
    }
    throw Engine::ArgumentError("Unknown advert format");
}

/// The analytics kind of the same name.
Analytics::AdvertType AnalyticsTypeOf(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return Analytics::AdvertType::Interstitial;
    case AdType::OfferWall:
        return Analytics::AdvertType::OfferWall;
    case AdType::VideoReward:
        return Analytics::AdvertType::VideoReward;
    case AdType::Banner:
        return Analytics::AdvertType::Banner;
    }
    throw Engine::ArgumentError("Unknown advert type");
}

// Cuts the text at each comma and keeps empty pieces and spaces: "a,,b" gives "a", "" and "b". The
// result has at least one piece, because the text after the last comma is always added; empty text
// gives one empty piece.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The next search starts just past the comma found: in "ab,c" the comma is at 2, the piece is
    // substr(0, 2) and start becomes 3.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

const char* PositionName(ScreenPosition position) {
    switch (position) {
    case ScreenPosition::TopLeft:
        return "TopLeft";
    case ScreenPosition::TopCentre:
        return "TopCenter";
    case ScreenPosition::TopRight:
        return "TopRight";
    case ScreenPosition::CentreLeft:
        return "CenterLeft";
    case ScreenPosition::Centred:
        return "Centered";
    case ScreenPosition::CentreRight:
        return "CenterRight";
    case ScreenPosition::BottomLeft:
        return "BottomLeft";
    case ScreenPosition::BottomCentre:
        return "BottomCenter";
    case ScreenPosition::BottomRight:
        return "BottomRight";
    }
    // This text goes into an error message, so a value outside the enum gives a word here instead
    // of raising a different exception.
    return "Unknown";
}

} // namespace

MediationAdvertPlatform::MediationAdvertPlatform(std::shared_ptr<Platform::IAdvertMediation> service,
                                                 std::string key)
    : sdk(std::move(service)), sdkKey(std::move(key)) {
    // A null service ends construction here, so the destructor and the other methods can use sdk
    // without testing it.
    if (!sdk)
        throw Engine::ArgumentError("MediationAdvertPlatform needs a mediation service");
}

// The service is shared and may outlive this object, which registered itself as a plain pointer;
// clearing the listener keeps later reports from reaching a destroyed object.
MediationAdvertPlatform::~MediationAdvertPlatform() { sdk->SetListener(nullptr); }

bool MediationAdvertPlatform::Initialise(AdvertManager&, const std::string&, const std::string&,
                                         const std::string& bannerId, const std::string& interstitialId,
                                         const std::string& rewardedId,
                                         std::function<void(bool)> onInitialised) {
    // Collected in a local map, so a duplicate unit throws before any member has changed.
    std::map<AdType, std::vector<std::string>> units;
    for (const auto& [type, list] :
         {std::pair{AdType::Banner, &bannerId}, std::pair{AdType::Interstitial, &interstitialId},
          std::pair{AdType::VideoReward, &rewardedId}}) {
        // An empty list leaves its type out of the map, and IsAdOfTypeSupported is then false for
        // it.
        if (list->empty())
            continue;
        std::vector<std::string> pieces = Split(*list);
        // The set drops repeats, so a smaller size means a duplicate: "u1,u2,u1" gives 2 against 3
        // and throws. Each list is checked by itself.
        if (std::set<std::string>(pieces.begin(), pieces.end()).size() < pieces.size())
            throw Engine::InvalidOperationError("Ad units are not unique");
        units[type] = std::move(pieces);
    }
    // Returning here leaves the service untouched and onInitialised uncalled.
    if (units.empty())
        return false;
    unitMap = std::move(units);
    // The listener and the callback are in place before the service starts, so a report made
    // during its Initialise call finds both. The true returned below means only that the start was
    // asked for; Initialised() changes when OnInitialised arrives.
    sdk->SetListener(this);
    onInitialisedOnce = std::move(onInitialised);
    sdk->Initialise(sdkKey);
    return true;
}

std::optional<bool> MediationAdvertPlatform::GdprApplicable() const {
    if (!initialised)
        throw Engine::InvalidOperationError("Not yet initialised");
    return sdk->ConsentDialogApplies();
}

// An early call is remembered in a flag, and OnInitialised opens the debugger later; several early
// calls open it once.
void MediationAdvertPlatform::ShowDebugger() {
    if (initialised)
        sdk->ShowMediationDebugger();
    else
        debuggerOnInitialised = true;
}

// The first unit must not be empty, as FirstUnit hands it to the service: ",r2" makes a type
// unsupported although a second unit follows. front() has an element because Split returns at
// least one piece.
bool MediationAdvertPlatform::IsAdOfTypeSupported(AdType adType) const {
    const auto found = unitMap.find(adType);
    return found != unitMap.end() && !found->second.front().empty();
}

// A loaded banner counts as displayed even while it is hidden; HidingAdOfType tells the two states
// apart.
bool MediationAdvertPlatform::DisplayingAdOfType(AdType adType) const {
    return adType == AdType::Banner ? HasAdOfType(AdType::Banner) : displayMap.contains(adType);
}

std::string MediationAdvertPlatform::RequestError(AdType type, const char* reason) const {
    return "RequestAd: Advert of type: " + NameOf(type) + reason;
}

// Starts a load whose callbacks run from OnLoaded or OnLoadFailed. A type can have one request at
// a time, and a loaded interstitial or rewarded video must be used up by DisplayAd before the next
// request. The checks throw before any state changes.
void MediationAdvertPlatform::RequestAd(AdType adType, Callback complete, ErrorCallback failed) {
    if (!initialised)
        throw Engine::InvalidOperationError("RequestAd: Platform has not been initialised");
    if (!IsAdOfTypeSupported(adType))
        throw Engine::InvalidOperationError(
            RequestError(adType, ": is not supported (No AdUnitID specified)"));
    if (IsAdOfTypeRequested(adType))
        throw Engine::InvalidOperationError(RequestError(adType, ": is already being requested"));
    if (HasAdOfType(adType))
        throw Engine::InvalidOperationError(RequestError(adType, ": is already loaded"));
    if (DisplayingAdOfType(adType))
        throw Engine::InvalidOperationError(RequestError(adType, ": is currently being displayed"));
    // Stored before the load starts: if the service answers within the call, RequestComplete must
    // already find the record, or it would ignore the load.
    requestMap.insert_or_assign(adType, PlatformRequestAction(std::move(complete), std::move(failed)));
    // Interstitials and rewarded videos use only the first unit of their list, while banners can
    // use several, one for each position.
    if (adType == AdType::Interstitial)
        sdk->Load(AdvertFormat::Interstitial, FirstUnit(adType));
    else if (adType == AdType::VideoReward)
        sdk->Load(AdvertFormat::Rewarded, FirstUnit(adType));
    else if (adType == AdType::Banner)
        SelectBanner(currentBannerPosition);
}

// Shows a loaded interstitial or rewarded video. The outcome arrives later through the display
// record: visible changes from OnDisplayed and OnHidden, then watched or cancelled once hidden, or
// an error from OnDisplayFailed.
void MediationAdvertPlatform::DisplayAd(AdType adType, VisibleCallback visible, Callback adFullyWatched,
                                        Callback userCancelled, ErrorCallback completionError,
                                        RewardCallback rewardGiven, const std::string& placement) {
    if (adType == AdType::Banner)
        throw Engine::InvalidOperationError(
            "DisplayAd should not be called for banners as they are automatically displayed");
    if (DisplayingAdOfType(adType))
        throw Engine::InvalidOperationError("Ad of type: " + NameOf(adType) + ": is already being displayed");
    // erase returns how many entries it removed, so this line both tests for a loaded advert and
    // uses it up: one load allows one display.
    if (!loadedSet.erase(adType))
        throw Engine::InvalidOperationError("Ad type of: " + NameOf(adType) + ": has not been loaded");
    AvailabilityEvent.Invoke(adType, false);
    // The last argument asks for a reward with rewarded videos only. One hidden without a reward
    // ends as cancelled, while a hidden interstitial ends as watched.
    displayMap.insert_or_assign(adType,
                                PlatformDisplayAction(std::move(visible), std::move(adFullyWatched),
                                                      std::move(userCancelled), std::move(completionError),
                                                      std::move(rewardGiven), adType == AdType::VideoReward));
    if (adType == AdType::VideoReward)
        sdk->Show(AdvertFormat::Rewarded, FirstUnit(adType), placement);
    else if (adType == AdType::Interstitial)
        sdk->Show(AdvertFormat::Interstitial, FirstUnit(adType), placement);
    else
        throw Engine::NotSupportedError("Advert of type: " + NameOf(adType) + ": is not yet implemented");
}

void MediationAdvertPlatform::HideAd(AdType adType, bool hidden) {
    if (adType != AdType::Banner)
        throw Engine::InvalidOperationError("Only Banner adverts can be shown/hidden");
    if (!HasAdOfType(AdType::Banner))
        throw Engine::InvalidOperationError("There is no advert of type: " + NameOf(adType) + ": loaded");
    // Asking for the state the banner is already in does nothing, so the service is called only on
    // a change.
    if (hidden && !bannerHidden)
        HideBanner();
    else if (!hidden && bannerHidden)
        ShowBanner();
}

// Null means that no unit has been created at this position yet. The pointer refers to the string
// inside the map and holds as long as that entry does.
const std::string* MediationAdvertPlatform::BannerUnitAt(ScreenPosition position) const {
    const auto found = bannerPositionUnitMap.find(position);
    return found == bannerPositionUnitMap.end() ? nullptr : &found->second;
}

void MediationAdvertPlatform::HideBanner() {
    if (!HasAdOfType(AdType::Banner))
        return;
    // SelectBanner reads this flag too, so a banner moved while hidden stays hidden at its new
    // position.
    bannerHidden = true;
    if (const std::string* unit = BannerUnitAt(currentBannerPosition))
        sdk->HideBanner(*unit);
}

void MediationAdvertPlatform::ShowBanner() {
    if (!HasAdOfType(AdType::Banner))
        return;
    // Cleared before SelectBanner can run, because that method shows the unit only when the flag
    // is false.
    bannerHidden = false;
    if (const std::string* unit = BannerUnitAt(currentBannerPosition))
        sdk->ShowBanner(*unit);
    else
        SelectBanner(currentBannerPosition);
}

// Moves the banner by hiding the unit at the old position and showing the one at the new, created
// on first use. With units "b1,b2", the bottom takes b1 and the top takes b2; going back to the
// bottom reuses b1, and a third position throws because no unit is left.
void MediationAdvertPlatform::SelectBanner(ScreenPosition position) {
    if (initialised) {
        if (const std::string* current = BannerUnitAt(currentBannerPosition))
            sdk->HideBanner(*current);
        if (!BannerUnitAt(position)) {
            const std::string* free = nullptr;
            // Takes the first unit in configuration order that no position holds. Assignments are
            // never undone, so the number of units limits how many different positions can be
            // used.
            for (const std::string& unit : unitMap.at(AdType::Banner)) {
                bool assigned = false;
                for (const auto& [where, used] : bannerPositionUnitMap)
                    assigned = assigned || used == unit;
                if (!assigned) {
                    free = &unit;
                    break;
                }
            }
            if (!free)
                throw Engine::InvalidOperationError(
                    std::string("Not enough banner units to switch to position: ") + PositionName(position));
            bannerPositionUnitMap[position] = *free;
            sdk->CreateBanner(*free, position);
            // A placement set while the current position had no unit goes to this new one;
            // exchange empties it, so units created later do not receive it as well.
            if (!defaultBannerPlacement.empty())
                sdk->SetBannerPlacement(*free, std::exchange(defaultBannerPlacement, {}));
        }
        // The position has a unit by now, found earlier or assigned just above, so the lookup is
        // not null.
        if (!bannerHidden)
            sdk->ShowBanner(*BannerUnitAt(position));
    }
    // Before initialisation this is the only effect: the choice is remembered, and the first
    // banner request creates its unit there.
    currentBannerPosition = position;
}

ScreenPosition MediationAdvertPlatform::ScreenPositionOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::Bottom:
        return ScreenPosition::BottomCentre;
    case BannerPosition::Top:
        return ScreenPosition::TopCentre;
    case BannerPosition::BottomLeft:
        return ScreenPosition::BottomLeft;
    case BannerPosition::BottomRight:
        return ScreenPosition::BottomRight;
    case BannerPosition::TopLeft:
        return ScreenPosition::TopLeft;
    case BannerPosition::TopRight:
        return ScreenPosition::TopRight;
    case BannerPosition::Center:
        return ScreenPosition::Centred;
    }
    throw Engine::ArgumentError("Unknown banner position");
}

BannerPosition MediationAdvertPlatform::BannerPositionOf(ScreenPosition position) {
    switch (position) {
    case ScreenPosition::TopLeft:
        return BannerPosition::TopLeft;
    case ScreenPosition::TopCentre:
        return BannerPosition::Top;
    case ScreenPosition::TopRight:
        return BannerPosition::TopRight;
    // The three centre positions share one answer, so CentreLeft becomes Center, which
    // ScreenPositionOf turns into Centred. Positions that ScreenPositionOf itself returns survive
    // the round trip.
    case ScreenPosition::Centred:
    case ScreenPosition::CentreLeft:
    case ScreenPosition::CentreRight:
        return BannerPosition::Center;
    case ScreenPosition::BottomLeft:
        return BannerPosition::BottomLeft;
    case ScreenPosition::BottomCentre:
        return BannerPosition::Bottom;
    case ScreenPosition::BottomRight:
        return BannerPosition::BottomRight;
    }
    throw Engine::ArgumentError("Unknown banner position");
}

BannerPosition MediationAdvertPlatform::GetBannerPosition() const {
    return BannerPositionOf(currentBannerPosition);
}

void MediationAdvertPlatform::SetBannerPosition(BannerPosition position) {
    const ScreenPosition mapped = ScreenPositionOf(position);
    // Choosing the current position again is skipped, which spares hiding and showing the same
    // unit.
    if (mapped != currentBannerPosition)
        SelectBanner(mapped);
}

void MediationAdvertPlatform::SetBannerPlacement(const std::string& placement) {
    if (const std::string* unit = BannerUnitAt(currentBannerPosition)) {
        // The unit gets the new placement directly, so an older stored one is dropped before it
        // can reach a unit created later.
        defaultBannerPlacement.clear();
        sdk->SetBannerPlacement(*unit, placement);
    } else {
        defaultBannerPlacement = placement;
    }
}

// The service's reports.

void MediationAdvertPlatform::CheckUnit(AdType type, const std::string& unit) const {
    // Rejects a report whose type has no configured units or whose unit is not in that type's
    // list. The exception leaves through the reporting call, before the handler has changed
    // anything.
    const auto found = unitMap.find(type);
    if (found == unitMap.end())
        throw Engine::InvalidOperationError("Received unexpected event: AdType: " + NameOf(type) +
                                            ": Unit: " + unit);
    if (std::find(found->second.begin(), found->second.end(), unit) == found->second.end())
        throw Engine::InvalidOperationError(
            fmt::format("Received event for the wrong ad unit: AdType: {}: Unit: {}Expected Unit: {}",
                        NameOf(type), unit, fmt::join(found->second, ",")));
}

bool MediationAdvertPlatform::RequestComplete(AdType type) {
    const auto found = requestMap.find(type);
    if (found == requestMap.end())
        return false;
    // The record is moved out and erased before its callback runs, so the callback can change the
    // request state without destroying the record in use. The type is already marked as loaded by
    // then, which lets the callback call DisplayAd.
    const PlatformRequestAction record = std::move(found->second);
    requestMap.erase(found);
    loadedSet.insert(type);
    record.CallComplete();
    AvailabilityEvent.Invoke(type, true);
    return true;
}

void MediationAdvertPlatform::RequestFailed(AdType type, const std::string& error) {
    const auto found = requestMap.find(type);
    if (found == requestMap.end())
        return;
    // With the record gone first, the failure callback can call RequestAd for the same type again;
    // otherwise that call would throw as already requested.
    const PlatformRequestAction record = std::move(found->second);
    requestMap.erase(found);
    record.CallFailed(error);
}

bool MediationAdvertPlatform::DisplayVisible(AdType type, bool visible) {
    const auto found = displayMap.find(type);
    if (found == displayMap.end())
        return false;
    // The record stays in the map, as one display reports both true and false before it ends.
    found->second.CallVisible(visible);
    return true;
}

void MediationAdvertPlatform::DisplayComplete(AdType type) {
    const auto found = displayMap.find(type);
    if (found == displayMap.end())
        return;
    // Taken out before the callback, so the type no longer counts as displayed and the callback
    // can already request the next advert.
    const PlatformDisplayAction record = std::move(found->second);
    displayMap.erase(found);
    record.CallComplete();
}

void MediationAdvertPlatform::DisplayError(AdType type, const std::string& error) {
    const auto found = displayMap.find(type);
    if (found == displayMap.end())
        return;
    // A failed display ends without DisplayComplete. DisplayAd has used up the load, so another
    // attempt needs a new RequestAd.
    const PlatformDisplayAction record = std::move(found->second);
    displayMap.erase(found);
    record.CallError(error);
}

void MediationAdvertPlatform::OnInitialised() {
    if (initialised)
        return;
    // Set before the callback runs, so that the callback can call RequestAd at once. A repeated
    // report stops at the test above.
    initialised = true;
    if (std::exchange(debuggerOnInitialised, false))
        sdk->ShowMediationDebugger();
    if (const auto callback = std::exchange(onInitialisedOnce, {}))
        callback(true);
}

void MediationAdvertPlatform::OnLoaded(AdvertFormat format, const std::string& unit) {
    const AdType type = TypeOf(format);
    CheckUnit(type, unit);
    // A load that matches no request changes no state and raises no availability event, but a
    // banner load still announces the height below.
    RequestComplete(type);
    if (type == AdType::Banner)
        BannerHeightEvent.Invoke(BannerHeight());
}

void MediationAdvertPlatform::OnLoadFailed(AdvertFormat format, const std::string& unit,
                                           const std::string& error) {
    const AdType type = TypeOf(format);
    CheckUnit(type, unit);
    RequestFailed(type, error);
}

void MediationAdvertPlatform::OnDisplayed(AdvertFormat format, const std::string& unit) {
    const AdType type = TypeOf(format);
    CheckUnit(type, unit);
    DisplayVisible(type, true);
}

void MediationAdvertPlatform::OnDisplayFailed(AdvertFormat format, const std::string& unit,
                                              const std::string& error) {
    const AdType type = TypeOf(format);
    CheckUnit(type, unit);
    DisplayError(type, error);
}

void MediationAdvertPlatform::OnHidden(AdvertFormat format, const std::string& unit) {
    const AdType type = TypeOf(format);
    CheckUnit(type, unit);
    // The caller hears that the advert is gone before it hears watched or cancelled. A reward
    // counts only if it came earlier: reward then hidden gives watched, hidden alone gives
    // cancelled.
    if (DisplayVisible(type, false))
        DisplayComplete(type);
}

void MediationAdvertPlatform::OnClicked(AdvertFormat format, const Platform::AdvertImpression& impression) {
    const AdType type = TypeOf(format);
    CheckUnit(type, impression.unit);
    // Banner clicks are passed on without a further test; clicks on other types count only while
    // their display record exists.
    if (type == AdType::Banner || DisplayingAdOfType(type))
        ClickedEvent.Invoke(type, impression.placement);
}

void MediationAdvertPlatform::OnRewardReceived(const std::string& unit, const std::string& label,
                                               double amount) {
    CheckUnit(AdType::VideoReward, unit);
    // A reward with no display under way is dropped. Otherwise the record also remembers it for
    // the choice made when the video is hidden.
    if (const auto found = displayMap.find(AdType::VideoReward); found != displayMap.end())
        found->second.CallRewardGiven(label, amount);
}

void MediationAdvertPlatform::OnRevenuePaid(AdvertFormat format,
                                            const Platform::AdvertImpression& impression) {
    const AdType type = TypeOf(format);
    CheckUnit(type, impression.unit);
    // No display record is needed, so revenue reported after an advert was hidden is still passed
    // on.
    Analytics::RevenueData revenue(AnalyticsTypeOf(type), RevenuePlatformName, RevenueCurrency,
                                   impression.revenue);
    revenue.adUnitId = impression.unit;
    revenue.networkName = impression.networkName;
    revenue.placementName = impression.placement;
    RevenueEvent.Invoke(revenue);
}

} // namespace Torvane::Utilities::Adverts
