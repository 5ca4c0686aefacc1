/*
 * Registers the component type with the engine and describes its `duplicateSelf` field under that
 * name.
 */
#include "data/files/DirectoryDuplicator.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::DirectoryDuplicator)

namespace Torvane {

void DirectoryDuplicator::Describe(Engine::TypeBuilder<DirectoryDuplicator>& type) {
    type.Field("duplicateSelf", &DirectoryDuplicator::duplicateSelf);
}

} // namespace Torvane
