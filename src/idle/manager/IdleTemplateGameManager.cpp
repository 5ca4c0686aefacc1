/*
 * Caches the economy's data rows and the player's balances, and reports balance changes to
 * listeners and analytics. A live balance makes a round trip: the setter hands the value to the
 * wallet, the wallet's notice calls back here, and that callback updates the cache before raising
 * the event. The currency actions must therefore be registered before a balance already read is
 * changed, or its cache keeps the old number. Pending balances bypass the wallet and go straight
 * to cache and save store until they are paid in. Awards add to a live balance and then log a
 * source event.
 */
#include "idle/manager/IdleTemplateGameManager.h"

#include "data/device/HapticFeedback.h"
#include "data/rows/DataStorage.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "idle/initialiser/IdleTemplateInitialiser.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/wallet/PurchaseManager.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <execinfo.h>
#include <fmt/format.h>

VANTREL_REGISTER(Template::IdleTemplateGameManager)
VANTREL_ENUM(Template::IdleTemplateGameManager::AreaUnlockState, CanUnlock, PreviousLocked, TooExpensive)

namespace Template {

namespace {

using Flow = TemplateAnalyticsManager::Flow;
using CurrencyType = BaseTemplateGameManager::CurrencyType;

/// The calling frames, one a line.
std::string StackTrace() {
    // At most 32 frames are captured; with a deeper stack the outermost callers are missing from
    // the text.
    void* frames[32];
    const int count = backtrace(frames, 32);
    // The names and the array that points to them share one allocated block, so the single free
    // below releases both. On failure the result is null: the loop condition then skips the names,
    // the trace stays empty and freeing null does nothing.
    char** names = backtrace_symbols(frames, count);
    std::string trace;
    for (int i = 0; names && i < count; ++i)
        trace += std::string(names[i]) + "\n";
    free(names);
    return trace;
}

} // namespace

IdleTemplateGameManager::IdleTemplateGameManager() { showUIButtons = true; }

IdleTemplateGameManager::~IdleTemplateGameManager() = default;

std::string IdleTemplateGameManager::DoubleText(double value) { return fmt::format("{}", value); }

// Accessors.

Torvane::MetaDataStorage& IdleTemplateGameManager::MetaDataStorage() const {
    // A storage handed in explicitly wins over the initialiser's copy, which wins over the
    // experiment's rows. Nothing is remembered here, so the choice is made again on each call; the
    // row caches below keep what was found the first time.
    if (Torvane::MetaDataStorage* storage = metaDataStorage.Get())
        return *storage;
    // The copy the idle initialiser prepared, else the experiment's own rows.
    if (IdleTemplateInitialiser* initialiser = Initialiser(); initialiser && initialiser->MetaDataStorage())
        return *initialiser->MetaDataStorage();
    // The cast gives null both when there is no initialiser and when it does not host an
    // experiment, and either case ends in the error below.
    if (auto* host = dynamic_cast<IIdleExperimentHost*>(GetInitialiser()))
        if (Torvane::MetaDataStorage* storage = host->CurrentExperiment().metaDataStorage.Get())
            return *storage;
    throw Engine::InvalidOperationError("The idle game manager has no data storage");
}

std::optional<Template::ExperimentMode> IdleTemplateGameManager::ExperimentMode() const {
    auto* host = dynamic_cast<IIdleExperimentHost*>(GetInitialiser());
    return host ? host->CurrentExperiment().Mode() : std::nullopt;
}

// The cached globals and row lists point into the storage used before, so they are dropped
// together with it and refilled on the next read. The area list stays because it is built from the
// enum, not from rows. References obtained earlier from WorldList or ZoneList must not be used
// after this call.
void IdleTemplateGameManager::SetMetaDataStorage(Torvane::MetaDataStorage* storage) {
    metaDataStorage = storage;
    cachedGlobals = nullptr;
    cachedWorldList.reset();
    cachedZoneList.reset();
    cachedHardCurrencyItemList.reset();
}

MetaDataStorageIdleGlobals& IdleTemplateGameManager::Globals() {
    // Looked up on first use, so a storage must be available by then; otherwise the error from
    // MetaDataStorage passes through to the caller.
    if (!cachedGlobals)
        cachedGlobals = &MetaDataStorage().GetSingleDataStorage<MetaDataStorageIdleGlobals>();
    return *cachedGlobals;
}

const std::vector<MetaDataStorageIdleWorld*>& IdleTemplateGameManager::WorldList() {
    if (!cachedWorldList)
        cachedWorldList = MetaDataStorage().GetDataStorage<MetaDataStorageIdleWorld>();
    return *cachedWorldList;
}

const std::vector<MetaDataStorageIdleZone*>& IdleTemplateGameManager::ZoneList() {
    if (!cachedZoneList)
        cachedZoneList = MetaDataStorage().GetDataStorage<MetaDataStorageIdleZone>();
    return *cachedZoneList;
}

const std::vector<AreaId>& IdleTemplateGameManager::AreaList() {
    if (!cachedAreaList) {
        // The optional must hold an empty vector before values can be appended. The loop relies on
        // the area ids being numbered from 0 without gaps up to AreaIdCount.
        cachedAreaList.emplace();
        for (int i = 0; i < AreaIdCount; ++i)
            cachedAreaList->push_back(static_cast<AreaId>(i));
    }
    return *cachedAreaList;
}

MetaDataStorageIdleWorld* IdleTemplateGameManager::GetWorld(int index) {
    const std::vector<MetaDataStorageIdleWorld*>& worlds = WorldList();
    // The size is converted to int so that the comparison is signed, and the index becomes
    // unsigned only after the negative test. With three worlds, 0 to 2 give a row while -1 and 3
    // give null.
    return index >= 0 && index < static_cast<int>(worlds.size()) ? worlds[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

MetaDataStorageIdleWorld& IdleTemplateGameManager::RequiredWorld(int index) {
    MetaDataStorageIdleWorld* world = GetWorld(index);
    if (!world)
        throw Engine::IndexOutOfRangeError("There is no world row " + std::to_string(index));
    return *world;
}

double IdleTemplateGameManager::GetStartingCurrency(int world) {
    return RequiredWorld(world).initialCurrency;
}
double IdleTemplateGameManager::GetStartingHardCurrency(int world) {
    return RequiredWorld(world).initialHardCurrency;
}
std::string IdleTemplateGameManager::GetWorldCurrencyPrefix(int world) {
    return RequiredWorld(world).currencyPrefix;
}
std::string IdleTemplateGameManager::GetWorldHardCurrencyPrefix(int world) {
    return RequiredWorld(world).hardCurrencyPrefix;
}
std::string IdleTemplateGameManager::GetWorldBonusCurrencyPrefix(int world) {
    return RequiredWorld(world).bonusCurrencyPrefix;
}

float IdleTemplateGameManager::CycleTime() { return Globals().cycleTime; }

int IdleTemplateGameManager::GetAircrewToHardCurrencyConversion(int count) {
    return count * Globals().hardCurrencyToAircrewRate;
}

int IdleTemplateGameManager::GetTimeToHardCurrencyConversion(int seconds) {
    // The division comes first and drops the remainder: at a rate of 3, 125 seconds give 12 * 3 =
    // 36, and anything under 10 seconds gives 0.
    return Globals().hardCurrenyToTimeRate * (seconds / 10);
}

// The idle manager's own steps with template behaviour.

bool IdleTemplateGameManager::HapticEnabled() { return SaveGameManager().GetBoolean(HapticKey, true); }

// On a change the device switch is set before the vibration, so the confirming pulse already
// follows the new setting. The last call also runs when the saved flag is unchanged, which brings
// the device in line with the save.
void IdleTemplateGameManager::SetHapticEnabled(bool enabled) {
    if (enabled != HapticEnabled()) {
        SaveGameManager().SetBoolean(HapticKey, enabled);
        Torvane::HapticFeedback::SetEnabled(enabled);
        Torvane::HapticFeedback::SelectionVibrate();
    }
    Torvane::HapticFeedback::SetEnabled(enabled);
}

bool IdleTemplateGameManager::AllowRequestAdvert(AdType adType) {
    return adType != AdType::Banner || SupportsBanners();
}

// These defaults are neutral: a factor of 1 and, for capacity, an offset of 0 leave the economy
// unscaled until a derived manager overrides them.
double IdleTemplateGameManager::GetGameCostMuliplier(IdleUpgrade, int, int) { return 1.0; }
double IdleTemplateGameManager::GetGameCostMuliplier(IdleUpgrade, const std::string&, int, int) {
    return 1.0;
}
double IdleTemplateGameManager::GetGameRateMuliplier(IdleUpgrade, int, int) { return 1.0; }
double IdleTemplateGameManager::GetGameValueMuliplier(IdleUpgrade, int, int) { return 1.0; }
double IdleTemplateGameManager::GetGameTimeMuliplier(IdleUpgrade, const std::string&, int, int) {
    return 1.0;
}
int IdleTemplateGameManager::GetGameCapacityModifier(IdleUpgrade, int, int) { return 0; }

// Currencies.

std::string IdleTemplateGameManager::GetCurrencyKey(int world) {
    // Balances are stored under these composed names, so changing a part or the separator would
    // leave existing saved values unread.
    return std::string(GameManagerKeyName) + "_" + SoftCurrencyKeyName + GetKeySuffix(world);
}
std::string IdleTemplateGameManager::GetHardCurrencyKey(int world) {
    return std::string(GameManagerKeyName) + "_" + HardCurrencyKeyName + GetKeySuffix(world);
}
std::string IdleTemplateGameManager::GetDeferredCurrencyKey(int world) {
    return std::string(GameManagerKeyName) + "_" + DeferredSoftCurrencyKeyName + GetKeySuffix(world);
}
std::string IdleTemplateGameManager::GetDeferredHardCurrencyKey(int world) {
    return std::string(GameManagerKeyName) + "_" + DeferredHardCurrencyKeyName + GetKeySuffix(world);
}

double IdleTemplateGameManager::Currency() {
    if (currency)
        return *currency;
    // The wallet is offered a default: the saved amount of world 0, or that world's starting
    // amount when nothing is saved. The starting amount is evaluated either way, so a missing
    // world row 0 throws even if a save exists.
    const double defaultValue = SaveGameManager().GetDouble(GetCurrencyKey(0), GetStartingCurrency(0));
    currency = PurchaseManager().GetCurrency(CurrencyType::Soft, defaultValue);
    return *currency;
}

void IdleTemplateGameManager::SetCurrency(double value) {
    // Only a cached balance can stop the call here; before the first read, the value goes to the
    // wallet even if it is the same.
    if (currency && *currency == value)
        return;
    if (value < 0) {
        // Without a cached balance the log shows the negative value as the previous one too. The
        // log is written before the value is raised to 0, so it keeps the real number.
        const double previous = currency.value_or(value);
        AnalyticsManager().LogDebugEvent("Currency went negative. Current currency = " + DoubleText(value) +
                                         " Previous currency =  " + DoubleText(previous) + " Stack Trace " +
                                         StackTrace());
        value = 0;
    }
    // The cache follows the wallet's notice, never this setter.
    PurchaseManager().SetCurrency(CurrencyType::Soft, value);
}

double IdleTemplateGameManager::HardCurrency() {
    if (hardCurrency)
        return *hardCurrency;
    const double defaultValue =
        SaveGameManager().GetDouble(GetHardCurrencyKey(0), GetStartingHardCurrency(0));
    double balance = PurchaseManager().GetCurrency(CurrencyType::Hard, defaultValue);
    // Cached before the merge because the merge changes the wallet: a listener that reads
    // HardCurrency during that change returns at the top instead of starting a second merge. The
    // assignment after the merge then stores the merged total.
    hardCurrency = balance;
    if (!SaveGameManager().GetBoolean(HardCurrencyPatchedKey, false))
        MergeWorldHardCurrencies(balance);
    hardCurrency = balance;
    return balance;
}

// Folds the separate hard balances of worlds 1 and up into the single one, and runs until its flag
// is saved. With 10 in the wallet and 3 and 4 under worlds 1 and 2, `balance` becomes 17 and both
// keys become 0. World 0 is left out because its amount was already the default for the wallet's
// balance.
void IdleTemplateGameManager::MergeWorldHardCurrencies(double& balance) {
    Torvane::SaveGameManager& save = SaveGameManager();
    for (int world = 1; world < WorldCount(); ++world) {
        const std::string key = GetHardCurrencyKey(world);
        balance += save.GetDouble(key, 0);
        // Emptying each key as it is added means a repeated pass would not count the same amount
        // twice.
        save.SetDouble(key, 0);
    }
    PurchaseManager().SetCurrency(CurrencyType::Hard, balance);
    save.SetBoolean(HardCurrencyPatchedKey, true);
}

void IdleTemplateGameManager::SetHardCurrency(double value) {
    if (!hardCurrency || *hardCurrency != value)
        PurchaseManager().SetCurrency(CurrencyType::Hard, value);
}

// Read from the save store once and then served from the cache, with 0 when nothing is pending.
double IdleTemplateGameManager::DeferredCurrency() {
    if (!deferredCurrency)
        deferredCurrency = SaveGameManager().GetDouble(GetDeferredCurrencyKey(0), 0);
    return *deferredCurrency;
}

void IdleTemplateGameManager::SetDeferredCurrency(double value) {
    if (deferredCurrency && *deferredCurrency == value)
        return;
    // Cache and save are written together here because no wallet notice follows for pending
    // amounts; no event is raised either.
    deferredCurrency = value;
    SaveGameManager().SetDouble(GetDeferredCurrencyKey(0), value);
}

double IdleTemplateGameManager::DeferredHardCurrency() {
    if (!deferredHardCurrency)
        deferredHardCurrency = SaveGameManager().GetDouble(GetDeferredHardCurrencyKey(0), 0);
    return *deferredHardCurrency;
}

void IdleTemplateGameManager::SetDeferredHardCurrency(double value) {
    if (deferredHardCurrency && *deferredHardCurrency == value)
        return;
    deferredHardCurrency = value;
    SaveGameManager().SetDouble(GetDeferredHardCurrencyKey(0), value);
}

// Each pending amount is added before it is cleared, since clearing first would lose it. With 100
// live and 25 pending, the balance becomes 125 and the pending amount 0. With nothing pending, the
// setters find their values unchanged and do nothing. No source event is logged here.
void IdleTemplateGameManager::ApplyDeferredCurrencies() {
    SetCurrency(Currency() + DeferredCurrency());
    SetDeferredCurrency(0);
    SetHardCurrency(HardCurrency() + DeferredHardCurrency());
    SetDeferredHardCurrency(0);
}

void IdleTemplateGameManager::OnPurchaseManagerSoftCurrencyChanged(double from, double to) {
    // The cache is updated before the event, so a listener that calls Currency sees the new
    // balance.
    currency = to;
    CurrencyHasChanged.Invoke(from, to);
}

void IdleTemplateGameManager::OnPurchaseManagerHardCurrencyChanged(double from, double to) {
    hardCurrency = to;
    HardCurrencyHasChanged.Invoke(from, to);
}

// The wallet identifies an action by its shared pointer, so the members keep the same pointers for
// unregistering. Both lambdas capture this manager and the destructor does not remove them, so
// UnregisterCurrencyActions must run before the manager is destroyed. It must also run before a
// second registration, which would overwrite the pointers needed to remove the first pair.
void IdleTemplateGameManager::RegisterCurrencyActions() {
    softCurrencyAction = std::make_shared<const std::function<void(double, double)>>(
        [this](double from, double to) { OnPurchaseManagerSoftCurrencyChanged(from, to); });
    hardCurrencyAction = std::make_shared<const std::function<void(double, double)>>(
        [this](double from, double to) { OnPurchaseManagerHardCurrencyChanged(from, to); });
    PurchaseManager().RegisterCurrencyChangedAction(CurrencyType::Soft, softCurrencyAction);
    PurchaseManager().RegisterCurrencyChangedAction(CurrencyType::Hard, hardCurrencyAction);
}

void IdleTemplateGameManager::UnregisterCurrencyActions() {
    // The null checks make this harmless before any registration, and the resets below make a
    // second call do nothing.
    if (softCurrencyAction)
        PurchaseManager().UnregisterCurrencyChangedAction(softCurrencyAction);
    if (hardCurrencyAction)
        PurchaseManager().UnregisterCurrencyChangedAction(hardCurrencyAction);
    softCurrencyAction.reset();
    hardCurrencyAction.reset();
}

// Awards.

int IdleTemplateGameManager::ParticleCount(double amount) {
    // The result stays between 1 and 5 for positive amounts: 0.4 gives 1, 3.9 gives 3 and 7 gives
    // 5. The negated test also sends NaN here, and it keeps large values away from the integer
    // conversion, which would be undefined for them.
    if (!(amount < 5)) // also what no integer holds
        return 5;
    return std::max(1, static_cast<int>(amount));
}

void IdleTemplateGameManager::AwardCurrency(double amount, const std::string& type, const std::string& id) {
    // FLT_TRUE_MIN is the smallest positive float, about 1.4e-45. Written as a negated comparison,
    // the test drops NaN as well as zero and negative amounts, so neither the balance nor
    // analytics sees them.
    if (!(amount > FLT_TRUE_MIN))
        return;
    SetCurrency(Currency() + amount);
    LogCurrencySource(type, id, amount);
}

void IdleTemplateGameManager::AwardHardCurrency(double amount, const std::string& type,
                                                const std::string& id) {
    if (!(amount > FLT_TRUE_MIN))
        return;
    SetHardCurrency(HardCurrency() + amount);
    LogHardCurrencySource(type, id, amount);
}

void IdleTemplateGameManager::AwardUICurrency(double amount, const std::string& type, const std::string& id,
                                              Position position) {
    // Repeated although AwardCurrency makes the same test, because that method does not report a
    // refusal. Without it, an amount of 0 would still fly one particle.
    if (!(amount > FLT_TRUE_MIN))
        return;
    AwardCurrency(amount, type, id);
    ShowSoftCurrencyUIEarnEffect.Invoke(ParticleCount(amount), position);
}

void IdleTemplateGameManager::AwardUIHardCurrency(double amount, const std::string& type,
                                                  const std::string& id, Position position) {
    if (!(amount > FLT_TRUE_MIN))
        return;
    AwardHardCurrency(amount, type, id);
    ShowHardCurrencyUIEarnEffect.Invoke(ParticleCount(amount), position);
}

void IdleTemplateGameManager::AwardUIBonusCurrency(double amount, Position position) {
    if (amount > 0)
        ShowBonusCurrencyUiEarnEffect.Invoke(ParticleCount(amount), position);
}

// Currency analytics.

void IdleTemplateGameManager::LogCurrencySource(const std::string& type, const std::string& id,
                                                double amount) {
    // Analytics receives a float, which holds about seven digits: 16,777,217 is reported as
    // 16,777,216. The balance itself remains a double.
    AnalyticsManager().LogResourceEvent(Flow::Source, type, id, static_cast<float>(amount), "SoftCurrency");
}

void IdleTemplateGameManager::LogCurrencySink(const std::string& type, const std::string& id, double cost) {
    // Sales income still in the batch is reported before the spending, so the event order shows
    // the money coming in first. The hard-currency sink needs no flush, since the batch holds soft
    // currency only.
    LogAccumulatedProduct();
    AnalyticsManager().LogResourceEvent(Flow::Sink, type, id, static_cast<float>(cost), "SoftCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySource(const std::string& type, const std::string& id,
                                                    double amount) {
    AnalyticsManager().LogResourceEvent(Flow::Source, type, id, static_cast<float>(amount), "HardCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySink(const std::string& type, const std::string& id,
                                                  double cost) {
    AnalyticsManager().LogResourceEvent(Flow::Sink, type, id, static_cast<float>(cost), "HardCurrency");
}

void IdleTemplateGameManager::AccumulateProduct(int count, double amount) {
    // Only the analytics batch grows here; no balance changes, so crediting the income is up to
    // the caller.
    accumulatedProduct += count;
    accumulatedCurrency += amount;
}

void IdleTemplateGameManager::LogAccumulatedProduct() {
    if (accumulatedProduct <= 0)
        return;
    // The product count travels as the event's id and the income as its amount: batches of 3 for
    // 30 and 2 for 25 become one event with id "5" and amount 55. The totals are cleared only
    // after they have been logged.
    LogCurrencySource("Product", std::to_string(accumulatedProduct), accumulatedCurrency);
    accumulatedProduct = 0;
    accumulatedCurrency = 0;
}

// The screen cover.

std::shared_ptr<IdleTemplateGameManager::ScreenCoveredHandle> IdleTemplateGameManager::SetScreenCovered() {
    // Each call creates a separate handle on this manager, so several parts of the interface can
    // hold covers at the same time.
    return std::make_shared<ScreenCoveredHandle>(*this);
}

} // namespace Template
