/*
 * Moves amounts of either currency in two steps: construction adds the amount to the pending
 * balance, and Release takes it out again and adds it to the live one. The base class does the
 * arithmetic through four virtual accessors, which the two derived classes route to the manager's
 * soft or hard balances. Changes chain through their links, and each is settled in its own
 * currency.
 */
#include "idle/manager/IdleDeferredChange.h"

#include <utility>

namespace Template {

using DeferredChange = IdleTemplateGameManager::DeferredChange;
using DeferredCurrencyChange = IdleTemplateGameManager::DeferredCurrencyChange;
using DeferredHardCurrencyChange = IdleTemplateGameManager::DeferredHardCurrencyChange;

DeferredChange::DeferredChange(IdleTemplateGameManager& manager, double amount)
    : manager(&manager), amount(amount) {}

// The link must not be null. Members initialise in declaration order, so the manager is read
// through the pointer before it is moved away.
DeferredChange::DeferredChange(std::shared_ptr<DeferredChange> link, double amount)
    : manager(&link->Manager()), amount(amount), link(std::move(link)) {}

void DeferredChange::Defer() { SetDeferredValue(DeferredValue() + amount); }

double DeferredChange::LinkedAmount() const { return link ? amount + link->LinkedAmount() : amount; }

void DeferredChange::Release() {
    for (DeferredChange* change = this; change; change = change->link.get()) {
        change->SetDeferredValue(change->DeferredValue() - change->amount);
        change->SetValue(change->Value() + change->amount);
        // With 100 live and 30 pending from this change, the balances end at 130 and 0. Zeroing
        // the amount keeps a second call from paying again.
        change->amount = 0;
    }
}

DeferredCurrencyChange::DeferredCurrencyChange(IdleTemplateGameManager& manager, double amount)
    : DeferredChange(manager, amount) {
    // Runs here because the balance accessors are still pure virtual while the base constructor
    // runs.
    Defer();
}

DeferredCurrencyChange::DeferredCurrencyChange(std::shared_ptr<DeferredChange> link, double amount)
    : DeferredChange(std::move(link), amount) {
    Defer();
}

double DeferredCurrencyChange::Value() const { return Manager().Currency(); }
void DeferredCurrencyChange::SetValue(double value) { Manager().SetCurrency(value); }
double DeferredCurrencyChange::DeferredValue() const { return Manager().DeferredCurrency(); }
void DeferredCurrencyChange::SetDeferredValue(double value) { Manager().SetDeferredCurrency(value); }

DeferredHardCurrencyChange::DeferredHardCurrencyChange(IdleTemplateGameManager& manager, double amount)
    : DeferredChange(manager, amount) {
    Defer();
}

DeferredHardCurrencyChange::DeferredHardCurrencyChange(std::shared_ptr<DeferredChange> link, double amount)
    : DeferredChange(std::move(link), amount) {
    Defer();
}

double DeferredHardCurrencyChange::Value() const { return Manager().HardCurrency(); }
void DeferredHardCurrencyChange::SetValue(double value) { Manager().SetHardCurrency(value); }
double DeferredHardCurrencyChange::DeferredValue() const { return Manager().DeferredHardCurrency(); }
void DeferredHardCurrencyChange::SetDeferredValue(double value) { Manager().SetDeferredHardCurrency(value); }

} // namespace Template
