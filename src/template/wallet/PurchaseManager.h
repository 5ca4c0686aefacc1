#pragma once

#include "core/managers/Manager.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Torvane {
class SaveGameManager;
}

namespace Template {

/// The currency wallet: one balance per currency, a double in the saved game under
/// "PurchaseManager_Currency_" + the currency's id, and an event for every change. Balances have no
/// bounds: callers decide what a balance may become. Nothing here saves; the next save does.
class PurchaseManager : public Torvane::Manager {
    VANTREL_TYPE(PurchaseManager, Torvane::Manager)
public:
    /// A listener of one currency, held by the caller: the same pointer unregisters it.
    using CurrencyAction = std::shared_ptr<const std::function<void(double from, double to)>>;

    static constexpr const char* CurrencyKeyPrefix = "PurchaseManager_Currency_";

    /// "Type.Value", from the enumeration's registered names ("CurrencyType.Soft"); a value without a
    /// name gives its number.
    template <typename E>
    requires std::is_enum_v<E>
    [[nodiscard]] static std::string GetEnumId(E value) {
        return EnumId(typeid(E), static_cast<std::int64_t>(value));
    }
    [[nodiscard]] static std::string EnumId(const std::type_info& type, std::int64_t value);
    [[nodiscard]] static std::string CurrencyBalanceKey(const std::string& id) {
        return CurrencyKeyPrefix + id;
    }

    /// The balance; one that was never set is created with `defaultValue`.
    double GetCurrency(const std::string& id, double defaultValue);
    template <typename E>
    requires std::is_enum_v<E>
    double GetCurrency(E currency, double defaultValue) {
        return GetCurrency(GetEnumId(currency), defaultValue);
    }
    /// Writes `value` and raises `CurrencyHasChanged` (id, old, new) unless it equals the balance.
    void SetCurrency(const std::string& id, double value);
    template <typename E>
    requires std::is_enum_v<E>
    void SetCurrency(E currency, double value) { SetCurrency(GetEnumId(currency), value); }

    /// Calls `action` with (from, to) for changes of that currency only. A null action fails with
    /// ArgumentError; one already registered with DuplicateKeyError.
    template <typename E>
    requires std::is_enum_v<E>
    void RegisterCurrencyChangedAction(E currency, const CurrencyAction& action) {
        RegisterCurrencyChangedAction(GetEnumId(currency), action);
    }
    void RegisterCurrencyChangedAction(const std::string& id, const CurrencyAction& action);
    void UnregisterCurrencyChangedAction(const CurrencyAction& action);

    /// Every change of every currency: (id, from, to).
    Engine::Event<const std::string&, double, double> CurrencyHasChanged;

    void OnInitialise() override;
    void OnShutdown() override;

protected:
    [[nodiscard]] virtual Torvane::SaveGameManager& SaveGameManager() const;

private:
    std::map<const void*, Engine::SubscriptionId> currencyChangeActionMap;
};

} // namespace Template
