#pragma once

#include "engine/content/Node.h"
#include "engine/render/Model.h"

namespace Engine {

/// Builds a model from its content tree: `parts` (a list of shapes and groups) and optional `clips`.
/// A malformed tree is a FormatError that names the file, line and key.
[[nodiscard]] Model LoadModel(const Content::Node& root);

} // namespace Engine
