/*
 * Loads one amount from the saved game, caps it on assignment and writes it back when it changes.
 * OnInitialise finds the tuning row, which Data hands to the other methods. SetPiggyBank starts
 * from PiggyBank, so the saved amount is loaded before it is compared or replaced.
 */
#include "template/wallet/TemplatePiggyBankManager.h"

#include "core/managers/Initialiser.h"
#include "data/rows/DataStorage.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/save/TemplateSaveGameManager.h"

VANTREL_REGISTER(Template::MetaDataStorageIdlePiggyBank)
VANTREL_REGISTER(Template::TemplatePiggyBankManager)

namespace Template {

void MetaDataStorageIdlePiggyBank::Describe(Engine::TypeBuilder<MetaDataStorageIdlePiggyBank>& type) {
    type.Field("initialPiggyBankCurrency", &MetaDataStorageIdlePiggyBank::initialPiggyBankCurrency)
        .Field("piggyBankCap", &MetaDataStorageIdlePiggyBank::piggyBankCap)
        .Field("areaUnlocked", &MetaDataStorageIdlePiggyBank::areaUnlocked)
        .Field("scUpgrade", &MetaDataStorageIdlePiggyBank::scUpgrade)
        .Field("hcUpgrade", &MetaDataStorageIdlePiggyBank::hcUpgrade)
        .Field("adWatched", &MetaDataStorageIdlePiggyBank::adWatched);
}

void TemplatePiggyBankManager::OnInitialise() {
    Manager::OnInitialise();
    // When the initialiser offers no tuning rows, the reference keeps what it had, and Data throws
    // on first use unless SetPiggyBankData has supplied a row.
    if (const auto* host = dynamic_cast<const ITemplateMetaData*>(GetInitialiser()))
        if (Torvane::DataStorage* storage = host->TemplateMetaData())
            piggyBankData = Engine::Ref(&storage->GetSingleDataStorage<MetaDataStorageIdlePiggyBank>());
}

const MetaDataStorageIdlePiggyBank& TemplatePiggyBankManager::Data() const {
    if (const MetaDataStorageIdlePiggyBank* data = piggyBankData.Get())
        return *data;
    throw Engine::InvalidOperationError("The piggy bank has no tuning row");
}

double TemplatePiggyBankManager::PiggyBank() {
    // The fallback amount is evaluated before the lookup, so the tuning row is needed even when an
    // amount is saved.
    if (!piggyBank)
        piggyBank = TemplateSaveGameManager::Of(*this).GetDouble(AmountKey, Data().initialPiggyBankCurrency);
    return *piggyBank;
}

void TemplatePiggyBankManager::SetPiggyBank(double value) {
    const double current = PiggyBank();
    if (value == current)
        return;
    const double cap = Data().piggyBankCap;
    piggyBank = value;
    // With a cap of 100 and 90 held, setting 130 holds 100, reports 30 as overflow, then announces
    // 90 to 100 and saves. Setting 130 again only reports the 30.
    if (value > cap) {
        piggyBank = cap;
        PiggyBankFull.Invoke(value - cap);
    }
    if (*piggyBank == current)
        return;
    PiggyBankHasChanged.Invoke(current, *piggyBank);
    TemplateSaveGameManager::Of(*this).SetDouble(AmountKey, *piggyBank);
}

} // namespace Template
