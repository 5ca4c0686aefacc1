#pragma once

#include "core/util/VersionNumber.h"
#include "data/rows/DataStorage.h"
#include "data/rows/DataStorageAsset.h"
#include "data/rows/DataStorageNode.h"

#include <string>
#include <vector>

namespace Template {

/// One entry of the changelog: the version that brought the changes, and the changes as rich text.
class MetaDataStorageNodeChangelog : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(MetaDataStorageNodeChangelog, Torvane::MetaDataStorageNode)
public:
    /// Parsed on each read; an ArgumentError when the text is not integers joined by ".".
    [[nodiscard]] Torvane::VersionNumber Version() const { return Torvane::VersionNumber(version); }
    [[nodiscard]] const std::string& Changes() const { return changes; }
    /// The version alone, or the version and " [" the changes "]" cut to 20 characters and "..."
    /// when they are longer than 23.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    std::string version;
    std::string changes;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageNodeChangelog>& type);
};

/// The asset of changelog rows.
class MetaDataStorageChangelogAsset : public Torvane::MetaDataStorageAsset {
    VANTREL_TYPE(MetaDataStorageChangelogAsset, Torvane::MetaDataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return MetaDataStorageNodeChangelog::StaticType();
    }
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "MetaDataStorageChangelog"};
    }
};

/// The component that carries the changelog asset ("metadata_changelog").
class MetaDataStorageChangelog : public Torvane::MetaDataStorage {
    VANTREL_TYPE(MetaDataStorageChangelog, Torvane::MetaDataStorage)
public:
    static constexpr const char* ResourceName = "metadata_changelog";
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return MetaDataStorageChangelogAsset::StaticType();
    }
};

/// The changelog's entries newer than `previous` and not newer than `current`, highest first, as the
/// message box shows them; false when there are none.
bool FormatChangelog(const std::vector<MetaDataStorageNodeChangelog*>& rows,
                     const Torvane::VersionNumber& previous, const Torvane::VersionNumber& current,
                     std::string& text);

} // namespace Template
