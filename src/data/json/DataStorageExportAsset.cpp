/*
 * Describes two fields to the type system, turns the stored path text into an optional path, and
 * passes the indentation setting to an action installed from outside, doing nothing when none is
 * installed.
 */
#include "data/json/DataStorageExportAsset.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::DataStorageExportAsset)

namespace Torvane {

void DataStorageExportAsset::Describe(Engine::TypeBuilder<DataStorageExportAsset>& type) {
    type.Field("tempExportPath", &DataStorageExportAsset::tempExportPath)
        .Field("indented", &DataStorageExportAsset::indented);
}

std::optional<SystemPath> DataStorageExportAsset::ExportPath() const {
    if (tempExportPath.empty())
        return std::nullopt;
    return SystemPath(tempExportPath);
}

void DataStorageExportAsset::Export() const {
    if (exportAction)
        exportAction(indented);
}

} // namespace Torvane
