/*
 * Turns the CSV sheets listed in an asset into rows grouped by row class, and answers queries over
 * them. Loading runs from the sheet list to mapEntryList and from there to nodeMap, which the
 * queries read. nodeIndex maps a class name to its position in nodeMap, so the two must change
 * together. A separate list of the loaded rows tells Unload what to destroy.
 */
#include "data/rows/DataStorageAsset.h"

#include "data/rows/SheetReader.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"

namespace Torvane {

void ReadValue(SheetList& value, const Engine::Content::Node& node, Engine::ReadContext&) {
    if (!node.IsMapping())
        node.Fail("expected a mapping from row class to sheet, as 'RowClass: tables/sheet'");
    // Cleared first, so reading into a list already filled replaces it. The location of each sheet
    // is kept with it for the reader.
    value.sheets.clear();
    for (const auto& [rowClass, sheet] : node.Entries())
        value.sheets.push_back({rowClass, sheet.Text(), sheet.GetLocation()});
}

void DataStorageAsset::Describe(Engine::TypeBuilder<DataStorageAsset>& type) {
    type.Field("sheets", &DataStorageAsset::sheets)
        .Field("dataStorageTypeList", &DataStorageAsset::dataStorageTypeList);
}

// The order is fixed: the map is built from the entries that ReadSheets fills.
void DataStorageAsset::OnLoaded() {
    ReadSheets();
    OnAfterDeserialize();
}

void DataStorageAsset::ReadSheets() {
    mapEntryList.clear();
    for (const SheetList::Sheet& sheet : sheets.sheets) {
        Entry entry{sheet.rowClass, {}};
        for (DataStorageNode* row : SheetReader::ReadRows(sheet, BaseNodeType())) {
            row->SetAsset(this);
            entry.value.emplace_back(row);
        }
        // A sheet without rows still gets an entry here; OnAfterDeserialize leaves it out of the
        // map.
        mapEntryList.push_back(std::move(entry));
    }
}

void DataStorageAsset::OnBeforeSerialize() {
    mapEntryList.clear();
    for (const Entry& entry : nodeMap)
        if (!entry.value.empty())
            mapEntryList.push_back(entry);
}

void DataStorageAsset::OnAfterDeserialize() {
    nodeMap.clear();
    nodeIndex.clear();
    // Starts a new, present but empty list, so rows from an earlier build are not listed twice.
    originalNodeAssetList.emplace();
    for (const Entry& entry : mapEntryList) {
        if (entry.value.empty())
            continue;
        // The current size is the position the entry is about to take, so the index goes in before
        // the push. With entries A, an empty B and C, A gets 0 and C gets 1.
        if (!nodeIndex.emplace(entry.key, nodeMap.size()).second)
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                            entry.key);
        nodeMap.push_back(entry);
        originalNodeAssetList->insert(originalNodeAssetList->end(), entry.value.begin(), entry.value.end());
    }
}

std::vector<DataStorageNode*> DataStorageAsset::GetDataStorage() const {
    std::vector<DataStorageNode*> result;
    for (const Entry& entry : nodeMap)
        for (const Engine::Ref<DataStorageNode>& row : entry.value)
            if (DataStorageNode* live = row.Get())
                result.push_back(live);
    return result;
}

DataStorageAsset::NodeList& DataStorageAsset::GetSpecificDataStorage(const std::string& rowClass) {
    if (const auto found = nodeIndex.find(rowClass); found != nodeIndex.end())
        return nodeMap[found->second].value;
    // The fallback list is shared by all misses, so it is emptied each time; otherwise rows added
    // by one caller would show up for the next.
    unstoredList.clear();
    return unstoredList;
}

std::vector<std::string> DataStorageAsset::MapKeys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : nodeMap)
        keys.push_back(entry.key);
    return keys;
}

void DataStorageAsset::Unload() {
    Engine::Application& app = Engine::Application::Current();
    // Works from the rows recorded when the map was built, so a row since taken out of a list in
    // the map is destroyed too.
    if (originalNodeAssetList)
        for (const Engine::Ref<DataStorageNode>& row : *originalNodeAssetList)
            if (DataStorageNode* live = row.Get())
                app.Destroy(*live);
    app.Destroy(*this);
    originalNodeAssetList.reset();
}

void DataStorageAsset::OnEditorNodeChanged(DataStorageNode& row) {
    if (!editorNodeChanged.Empty())
        editorNodeChanged.Invoke(row);
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::DataStorageAsset)
VANTREL_REGISTER(Torvane::ApplicationDataStorageAsset)
VANTREL_REGISTER(Torvane::MetaDataStorageAsset)
VANTREL_REGISTER(Torvane::ConfigurationDataStorageAsset)
