#pragma once

#include "engine/base/Event.h"
#include "engine/object/DataAsset.h"

#include <string>

namespace Engine {
class Object;
}

namespace Torvane {

/// Where the game's tables are kept as sheets before they are imported into rows: the document and
/// its master sheet. An editor tool listens for `FetchSheetCalled` and does the fetching; the game
/// itself never fetches.
class GoogleSheetsDataStorageAsset : public Engine::DataAsset {
    VANTREL_TYPE(GoogleSheetsDataStorageAsset, Engine::DataAsset)
public:
    /// Asks the listening tool to fetch the sheets for `requester`; nothing happens without one.
    void FetchSheet(Engine::Object* requester);

    std::string sheetId;
    std::string masterSheetGid;
    bool busy = false;
    bool allowFetch = false;
    Engine::Event<Engine::Object*> FetchSheetCalled;

    static void Describe(Engine::TypeBuilder<GoogleSheetsDataStorageAsset>& type);
};

/// Shows a field of the asset as a link to its sheet; `Gid` when the field names one sheet of it.
struct GoogleSheetsUrlAttribute {
    explicit GoogleSheetsUrlAttribute(bool gid) : Gid(gid) {}
    const bool Gid;
};

} // namespace Torvane
