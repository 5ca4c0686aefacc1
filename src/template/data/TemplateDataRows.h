#pragma once

#include "data/localisation/LocalisationDataStorage.h"
#include "data/rows/DataStorage.h"
#include "data/rows/DataStorageAsset.h"
#include "data/rows/DataStorageNode.h"

namespace Template {

/// The base of the template's own rows (segments and region tiers).
class MetaDataStorageNodeTemplate : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(MetaDataStorageNodeTemplate, Torvane::MetaDataStorageNode)
};

/// The asset of the template's own tables.
class MetaDataStorageTemplateAsset : public Torvane::DataStorageAsset {
    VANTREL_TYPE(MetaDataStorageTemplateAsset, Torvane::DataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return Torvane::MetaDataStorageNode::StaticType();
    }
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "MetaDataStorageTemplate"};
    }
};

/// The storage of the template's own tables, which the template initialiser holds.
class MetaDataStorageTemplate : public Torvane::MetaDataStorage {
    VANTREL_TYPE(MetaDataStorageTemplate, Torvane::MetaDataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return MetaDataStorageTemplateAsset::StaticType();
    }
};

// The rows of the localisation tables, one class per sheet (the sheet is the file's name).
#define VANTREL_TEMPLATE_LOCALISATION_ROW(Name)                                                              \
    class Name : public Torvane::LocalisationDataStorageNode {                                               \
        VANTREL_TYPE(Name, Torvane::LocalisationDataStorageNode)                                             \
    };
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationAchievements)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationBuildings)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationChangelog)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationClasses)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationFTUE)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationGdpr)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationIdle)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationLoading)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationLocalNotifications)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationModifiers)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationNotifications)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationShared)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationTemplate)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationVideoRewards)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationWorlds)
VANTREL_TEMPLATE_LOCALISATION_ROW(LocalisationZones)
#undef VANTREL_TEMPLATE_LOCALISATION_ROW

} // namespace Template
