/*
 * Keeps currency balances in the saved game and tells listeners when one changes. `SetCurrency`
 * compares with the stored balance, writes, then raises `CurrencyHasChanged`. Each registered
 * action is one subscription to that event, filtered by currency id, and `currencyChangeActionMap`
 * remembers the subscription so that it can be removed.
 */
#include "template/wallet/PurchaseManager.h"

#include "data/json/JsonContract.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/save/TemplateSaveGameManager.h"

VANTREL_REGISTER(Template::PurchaseManager)

namespace Template {

namespace {

/// The last part of a qualified name: "Template::CurrencyType" is "CurrencyType".
std::string ShortName(const std::string& name) {
    const std::size_t colons = name.rfind("::");
    const std::size_t dot = name.rfind('.');
    std::size_t start = 0;
    if (colons != std::string::npos)
        start = colons + 2;
    // The later separator wins: in "A.B::C" the colons give 5 and the dot 2, leaving "C".
    if (dot != std::string::npos && dot + 1 > start)
        start = dot + 1;
    return name.substr(start);
}

} // namespace

// The result becomes part of the save key, so renaming a registered enumeration or value detaches
// its stored balance.
std::string PurchaseManager::EnumId(const std::type_info& type, std::int64_t value) {
    return ShortName(Torvane::Detail::EnumerationName(type)) + "." +
           Torvane::Detail::EnumerationValueName(type, value);
}

Torvane::SaveGameManager& PurchaseManager::SaveGameManager() const {
    return TemplateSaveGameManager::Of(*this);
}

void PurchaseManager::OnInitialise() {
    Manager::OnInitialise();
    currencyChangeActionMap.clear();
}

void PurchaseManager::OnShutdown() {
    for (const auto& [action, subscription] : currencyChangeActionMap)
        CurrencyHasChanged.Unsubscribe(subscription);
    currencyChangeActionMap.clear();
    Manager::OnShutdown();
}

double PurchaseManager::GetCurrency(const std::string& id, double defaultValue) {
    return SaveGameManager().GetOrSetDouble(CurrencyBalanceKey(id), defaultValue);
}

void PurchaseManager::SetCurrency(const std::string& id, double value) {
    // A missing balance is created as 0 here: a first set to 50 reports 0 to 50, a first set to 0
    // raises nothing.
    const double old = GetCurrency(id, 0);
    if (old == value)
        return;
    // Stored before the event, so a listener reading the balance gets the new value.
    SaveGameManager().SetDouble(CurrencyBalanceKey(id), value);
    CurrencyHasChanged.Invoke(id, old, value);
}

void PurchaseManager::RegisterCurrencyChangedAction(const std::string& id, const CurrencyAction& action) {
    if (!action || !*action)
        throw Engine::ArgumentError("Action cannot be null (Parameter 'action')");
    // The key is the address alone, so one action cannot serve two currencies at once.
    if (currencyChangeActionMap.contains(action.get()))
        throw Engine::DuplicateKeyError("An item with the same key has already been added");
    // The subscription does not keep the action alive; once its owners drop it, changes are
    // ignored.
    const std::weak_ptr<const std::function<void(double, double)>> weak = action;
    currencyChangeActionMap[action.get()] =
        CurrencyHasChanged.Subscribe(Token(), [weak, id](const std::string& changed, double from, double to) {
            if (changed != id)
                return;
            if (const auto held = weak.lock())
                (*held)(from, to);
        });
}

void PurchaseManager::UnregisterCurrencyChangedAction(const CurrencyAction& action) {
    const auto found = currencyChangeActionMap.find(action.get());
    if (found == currencyChangeActionMap.end())
        return;
    CurrencyHasChanged.Unsubscribe(found->second);
    currencyChangeActionMap.erase(found);
}

} // namespace Template
