#include "core/config/GoogleSheetsDataStorageAsset.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::GoogleSheetsDataStorageAsset)

namespace Torvane {

void GoogleSheetsDataStorageAsset::FetchSheet(Engine::Object* requester) {
    if (!FetchSheetCalled.Empty())
        FetchSheetCalled.Invoke(requester);
}

void GoogleSheetsDataStorageAsset::Describe(Engine::TypeBuilder<GoogleSheetsDataStorageAsset>& type) {
    type.Field("sheetId", &GoogleSheetsDataStorageAsset::sheetId)
        .Field("masterSheetGid", &GoogleSheetsDataStorageAsset::masterSheetGid)
        .Field("busy", &GoogleSheetsDataStorageAsset::busy)
        .Field("allowFetch", &GoogleSheetsDataStorageAsset::allowFetch);
}

} // namespace Torvane
