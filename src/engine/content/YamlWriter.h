#pragma once

#include "engine/content/Node.h"

#include <string>

namespace Engine::Content {

/// Writes a Node tree as block-style YAML that reads back to the same tree: keys keep their order,
/// quoted scalars stay quoted, and any text that would read differently plain is quoted.
class YamlWriter {
public:
    [[nodiscard]] static std::string Write(const Node& node);
};

} // namespace Engine::Content
