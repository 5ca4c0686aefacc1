#pragma once

#include "core/managers/Manager.h"
#include "data/rows/DataStorageNode.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <optional>

namespace Torvane {
class DataStorage;
class SaveGameManager;
} // namespace Torvane

namespace Template {

/// The tuning of the piggy bank: the single row of the sheet "Piggy Bank".
class MetaDataStorageIdlePiggyBank : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(MetaDataStorageIdlePiggyBank, Torvane::MetaDataStorageNode)
public:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdlePiggyBank>& type);
    [[nodiscard]] std::string GetDisplayName(int, const std::vector<DataStorageNode*>&) const override {
        return "Piggy Bank";
    }

    double initialPiggyBankCurrency = 0;
    double piggyBankCap = 0;
    // Authored for the events that fill the bank; nothing here reads them.
    double areaUnlocked = 0;
    double scUpgrade = 0;
    double hcUpgrade = 0;
    double adWatched = 0;
};

/// What the piggy bank needs of its initialiser: the template's tuning rows.
class ITemplateMetaData {
public:
    virtual ~ITemplateMetaData() = default;
    [[nodiscard]] virtual Torvane::DataStorage* TemplateMetaData() const = 0;
};

/// An amount that fills up to a cap, kept in the saved game under `AmountKey`.
class TemplatePiggyBankManager : public Torvane::Manager {
    VANTREL_TYPE(TemplatePiggyBankManager, Torvane::Manager)
public:
    static constexpr const char* AmountKey = "PiggyBankManager__Amount";

    /// Loaded from the saved game at first use, then kept.
    [[nodiscard]] double PiggyBank();
    /// Caps the amount, raising `PiggyBankFull` with what did not fit, then `PiggyBankHasChanged`
    /// and a write when the held amount changed.
    void SetPiggyBank(double value);
    [[nodiscard]] bool IsPiggyBankFull() { return PiggyBank() == Data().piggyBankCap; }
    [[nodiscard]] double GetStartingAmount() const { return Data().initialPiggyBankCurrency; }

    [[nodiscard]] MetaDataStorageIdlePiggyBank* PiggyBankData() const { return piggyBankData.Get(); }
    void SetPiggyBankData(MetaDataStorageIdlePiggyBank* data) { piggyBankData = Engine::Ref(data); }

    Engine::Event<double, double> PiggyBankHasChanged; // old, new
    Engine::Event<double> PiggyBankFull;               // the part that did not fit

    void OnInitialise() override;

private:
    [[nodiscard]] const MetaDataStorageIdlePiggyBank& Data() const;

    Engine::Ref<MetaDataStorageIdlePiggyBank> piggyBankData;
    std::optional<double> piggyBank;
};

} // namespace Template
