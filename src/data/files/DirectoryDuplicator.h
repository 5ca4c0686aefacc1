#pragma once

#include "engine/object/Component.h"

namespace Torvane {

/// A mark in content for tools that copy folders of objects; it does nothing while the game runs.
class DirectoryDuplicator final : public Engine::Component {
    VANTREL_TYPE(DirectoryDuplicator, Engine::Component)
public:
    bool duplicateSelf = false;

private:
    static void Describe(Engine::TypeBuilder<DirectoryDuplicator>& type);
};

} // namespace Torvane
