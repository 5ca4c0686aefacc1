#pragma once

#include "idle/manager/IdleTemplateGameManager.h"

#include <memory>

namespace Template {

/// A pending amount of one currency: stored in the pending balance at construction, so that an
/// offered reward survives a crash, and moved into the live balance by `Release`.
class IdleTemplateGameManager::DeferredChange {
public:
    virtual ~DeferredChange() = default;
    DeferredChange(const DeferredChange&) = delete;
    DeferredChange& operator=(const DeferredChange&) = delete;

    [[nodiscard]] IdleTemplateGameManager& Manager() const { return *manager; }
    [[nodiscard]] double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    [[nodiscard]] const std::shared_ptr<DeferredChange>& Link() const { return link; }
    /// This amount and those of every linked change.
    [[nodiscard]] double LinkedAmount() const;
    /// Pays this change and every linked one; a released chain moves nothing.
    void Release();

    [[nodiscard]] virtual double Value() const = 0;
    virtual void SetValue(double value) = 0;
    [[nodiscard]] virtual double DeferredValue() const = 0;
    virtual void SetDeferredValue(double value) = 0;

protected:
    DeferredChange(IdleTemplateGameManager& manager, double amount);
    DeferredChange(std::shared_ptr<DeferredChange> link, double amount);
    /// The constructors' last step: the amount goes into the pending balance.
    void Defer();

private:
    IdleTemplateGameManager* manager;
    double amount;
    std::shared_ptr<DeferredChange> link;
};

/// A pending change of the soft currency.
class IdleTemplateGameManager::DeferredCurrencyChange final : public DeferredChange {
public:
    DeferredCurrencyChange(IdleTemplateGameManager& manager, double amount);
    DeferredCurrencyChange(std::shared_ptr<DeferredChange> link, double amount);
    [[nodiscard]] double Value() const override;
    void SetValue(double value) override;
    [[nodiscard]] double DeferredValue() const override;
    void SetDeferredValue(double value) override;
};

/// A pending change of the hard currency.
class IdleTemplateGameManager::DeferredHardCurrencyChange final : public DeferredChange {
public:
    DeferredHardCurrencyChange(IdleTemplateGameManager& manager, double amount);
    DeferredHardCurrencyChange(std::shared_ptr<DeferredChange> link, double amount);
    [[nodiscard]] double Value() const override;
    void SetValue(double value) override;
    [[nodiscard]] double DeferredValue() const override;
    void SetDeferredValue(double value) override;
};

} // namespace Template
