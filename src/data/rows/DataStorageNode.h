#pragma once

#include "core/execution/EngineDataObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {
class Table;
}

namespace Torvane {

class DataStorageAsset;

/// One cell of a sheet that names no stored field of its row class.
struct SheetCell {
    const Engine::Content::Table& table;
    std::size_t row;
    std::string_view sheet;  // the sheet's name: the last part of its file name
    std::string_view column; // as the header writes it
    const std::string& text;
};

/// The base of every game-data row: a data asset whose class says which table it belongs to. Rows
/// are looked up by class, never by an identifier. A sheet's columns are the row class's stored
/// fields, whatever their case; an empty cell keeps the field's default.
class DataStorageNode : public EngineDataObject {
    VANTREL_TYPE(DataStorageNode, EngineDataObject)
public:
    /// The asset that owns the row.
    [[nodiscard]] DataStorageAsset* Asset() const;
    void SetAsset(DataStorageAsset* owner);

    [[nodiscard]] virtual bool NicifyDisplayName() const { return false; }
    [[nodiscard]] virtual std::string GetDisplayName(int index,
                                                     const std::vector<DataStorageNode*>& nodeList) const = 0;
    [[nodiscard]] virtual std::string StorageIdentifier() const = 0;
    /// A column that is no stored field: true when the row takes it. The base takes none, so an
    /// unknown column is an error naming the file, line and column.
    virtual bool ReadColumn(const SheetCell& cell) {
        (void)cell;
        return false;
    }
    /// After every cell of the row was read from the sheet of that name.
    virtual void OnRowRead(std::string_view sheet) { (void)sheet; }

private:
    Engine::Ref<DataStorageAsset> asset;
};

/// The row bases of the four families; each answers `StorageIdentifier` with its class's name.
class ApplicationDataStorageNode : public DataStorageNode {
    VANTREL_TYPE(ApplicationDataStorageNode, DataStorageNode)
public:
    [[nodiscard]] std::string StorageIdentifier() const override { return Type().Name(); }
};

class MetaDataStorageNode : public DataStorageNode {
    VANTREL_TYPE(MetaDataStorageNode, DataStorageNode)
public:
    [[nodiscard]] std::string StorageIdentifier() const override { return Type().Name(); }
};

class ConfigurationDataStorageNode : public DataStorageNode {
    VANTREL_TYPE(ConfigurationDataStorageNode, DataStorageNode)
public:
    [[nodiscard]] std::string StorageIdentifier() const override { return Type().Name(); }
};

class LocalisationDataStorageBaseNode : public DataStorageNode {
    VANTREL_TYPE(LocalisationDataStorageBaseNode, DataStorageNode)
public:
    [[nodiscard]] std::string StorageIdentifier() const override { return Type().Name(); }
};

} // namespace Torvane
