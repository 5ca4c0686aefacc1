/*
 * Builds the error shared by single-row queries, and describes and registers the storage classes.
 */
#include "data/rows/DataStorage.h"

#include "engine/types/Register.h"

namespace Torvane {

// Returns the error for the caller to throw. Two rows of class Foo give "There must be exactly 1:
// Foo data entry (currently 2)"; no rows give "(currently 0)".
Engine::InvalidOperationError DataStorage::ExactlyOneError(const std::string& rowClass, std::size_t count) {
    return Engine::InvalidOperationError("There must be exactly 1: " + rowClass + " data entry (currently " +
                                         std::to_string(count) + ")");
}

void DataStorage::Describe(Engine::TypeBuilder<DataStorage>& type) {
    type.Field("asset", &DataStorage::asset);
}

void MetaDataStorage::Describe(Engine::TypeBuilder<MetaDataStorage>& type) {
    type.Field("assetHash", &MetaDataStorage::assetHash);
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::DataStorage)
VANTREL_REGISTER(Torvane::ApplicationDataStorage)
VANTREL_REGISTER(Torvane::MetaDataStorage)
VANTREL_REGISTER(Torvane::ConfigurationDataStorage)
