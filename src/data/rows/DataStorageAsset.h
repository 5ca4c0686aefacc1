#pragma once

#include "core/execution/EngineDataObject.h"
#include "core/util/BitField.h"
#include "data/rows/DataStorageNode.h"
#include "engine/base/Errors.h"
#include "engine/content/Node.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class ReadContext;
}

namespace Torvane {

/// The sheets of an asset, written as a mapping from row class to sheet file, in order:
/// `sheets: {MetaDataStorageIdleUpgrade: tables/idle/upgrades}`. Each sheet is one CSV file.
struct SheetList {
    struct Sheet {
        std::string rowClass;
        std::string name; // the content name of the CSV file, without extension
        Engine::Content::Location where;
    };
    std::vector<Sheet> sheets;
};

void ReadValue(SheetList& value, const Engine::Content::Node& node, Engine::ReadContext& context);

/// The rows of one import, grouped under the name of their row class in the order the sheets are
/// listed. Queries go by class and return the rows entry by entry, in sheet order.
class DataStorageAsset : public EngineDataObject {
    VANTREL_TYPE(DataStorageAsset, EngineDataObject)
public:
    using NodeList = std::vector<Engine::Ref<DataStorageNode>>;

    /// The serialised form of the map: one entry per row class.
    struct Entry {
        std::string key;
        NodeList value;
    };

    static constexpr const char* LogCategory = "Torvane.DataStorageAsset";

    /// Reads the listed sheets into entries, then builds the map from them.
    void OnLoaded() override;
    /// Writes the map back into entries, leaving out row classes without rows.
    virtual void OnBeforeSerialize();
    /// Builds the map from the entries, skipping empty ones; a row class entered twice is a
    /// DuplicateKeyError and the earlier entry stays.
    virtual void OnAfterDeserialize();
    /// The row base class this kind of asset holds.
    [[nodiscard]] virtual const Engine::TypeInfo& BaseNodeType() const {
        return DataStorageNode::StaticType();
    }
    [[nodiscard]] virtual std::vector<std::string> NamePrefixList() const { return {"DataStorage"}; }

    /// Every row of every entry, in map order; a new list.
    [[nodiscard]] std::vector<DataStorageNode*> GetDataStorage() const;
    /// Every row that is a T (its class or a subclass), entry by entry; a new list.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetDataStorage() const {
        std::vector<T*> result;
        for (const Entry& entry : nodeMap)
            for (const Engine::Ref<DataStorageNode>& row : entry.value)
                if (auto* match = dynamic_cast<T*>(row.Get()))
                    result.push_back(match);
        return result;
    }
    /// The stored list under T's class name exactly (no subclasses): changing it changes the asset.
    /// Without one, an empty list that belongs to nobody.
    template <typename T>
    [[nodiscard]] NodeList& GetSpecificDataStorage() {
        return GetSpecificDataStorage(T::StaticType().Name());
    }
    NodeList& GetSpecificDataStorage(const std::string& rowClass);
    /// Every row as a T; an InvalidOperationError on the first that is not one.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetDataStorageList() const {
        return CastAll<T>(GetDataStorage());
    }

    /// Destroys every row and then the asset. The map still answers, with rows that are gone.
    void Unload();
    /// Tells editor tools that a row was edited.
    void OnEditorNodeChanged(DataStorageNode& row);
    [[nodiscard]] const std::vector<std::string>& DataStorageTypes() const { return dataStorageTypeList; }

    [[nodiscard]] std::vector<Entry>& MapEntryList() { return mapEntryList; }
    [[nodiscard]] std::vector<std::string> MapKeys() const;
    [[nodiscard]] bool HasOriginalNodeAssetList() const { return originalNodeAssetList.has_value(); }

    Engine::Event<DataStorageNode&> editorNodeChanged;
    /// The row classes an editor's row list shows, one bit each; the game never filters rows by it.
    BitField filterBitFieldMask{32};

protected:
    template <typename T>
    [[nodiscard]] static std::vector<T*> CastAll(const std::vector<DataStorageNode*>& rows) {
        std::vector<T*> result;
        result.reserve(rows.size());
        for (DataStorageNode* row : rows) {
            auto* match = dynamic_cast<T*>(row);
            if (!match)
                throw Engine::InvalidOperationError("Unable to cast a row of class " + row->Type().Name() +
                                                    " to " + T::StaticType().Name());
            result.push_back(match);
        }
        return result;
    }

private:
    static void Describe(Engine::TypeBuilder<DataStorageAsset>& type);
    void ReadSheets();

    SheetList sheets;
    std::vector<std::string> dataStorageTypeList;
    std::vector<Entry> mapEntryList;
    std::vector<Entry> nodeMap; // in insertion order
    std::unordered_map<std::string, std::size_t> nodeIndex;
    std::optional<NodeList> originalNodeAssetList;
    NodeList unstoredList;
};

class ApplicationDataStorageAsset : public DataStorageAsset {
    VANTREL_TYPE(ApplicationDataStorageAsset, DataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return ApplicationDataStorageNode::StaticType();
    }
};

class MetaDataStorageAsset : public DataStorageAsset {
    VANTREL_TYPE(MetaDataStorageAsset, DataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return MetaDataStorageNode::StaticType();
    }
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "MetaDataStorage"};
    }
};

class ConfigurationDataStorageAsset : public DataStorageAsset {
    VANTREL_TYPE(ConfigurationDataStorageAsset, DataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return ConfigurationDataStorageNode::StaticType();
    }
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "ConfigurationDataStorage"};
    }
    /// The rows stored under T's class name exactly, each as a T.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetConfigurationDataStorageList() {
        std::vector<DataStorageNode*> rows;
        for (const Engine::Ref<DataStorageNode>& row : GetSpecificDataStorage<T>())
            if (DataStorageNode* live = row.Get())
                rows.push_back(live);
        return CastAll<T>(rows);
    }
};

} // namespace Torvane
