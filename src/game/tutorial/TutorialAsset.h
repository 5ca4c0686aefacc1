#pragma once

#include "engine/content/Node.h"
#include "engine/types/TypeInfo.h"

namespace Engine {
class DataAsset;
}

namespace Game::Tutorial {

/// Reads a step, condition or action where content lists one: either the name of an asset file
/// (shared by every list that names it) or the asset written in place as a mapping with `class:` and
/// its fields, which makes an asset of its own. The class must derive from `base`; without one
/// the asset is of class `base`.
Engine::DataAsset* ReadTutorialAsset(const Engine::Content::Node& node, Engine::ReadContext& context,
                                     const Engine::TypeInfo& base);

} // namespace Game::Tutorial
