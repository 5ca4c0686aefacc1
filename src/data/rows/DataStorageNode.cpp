/*
 * Links a row to the asset that holds it, and registers the row classes.
 */
#include "data/rows/DataStorageNode.h"

#include "data/rows/DataStorageAsset.h"
#include "engine/types/Register.h"

namespace Torvane {

// Null until SetAsset has run, which DataStorageAsset does for each row as it reads its sheets.
DataStorageAsset* DataStorageNode::Asset() const { return asset.Get(); }

void DataStorageNode::SetAsset(DataStorageAsset* owner) { asset = Engine::Ref<DataStorageAsset>(owner); }

} // namespace Torvane

VANTREL_REGISTER(Torvane::DataStorageNode)
VANTREL_REGISTER(Torvane::ApplicationDataStorageNode)
VANTREL_REGISTER(Torvane::MetaDataStorageNode)
VANTREL_REGISTER(Torvane::ConfigurationDataStorageNode)
VANTREL_REGISTER(Torvane::LocalisationDataStorageBaseNode)
