/*
 * Parses YAML from a string or a file into the node tree that LoadModel takes, and finds the
 * content directory: VANTREL_CONTENT_DIR if it is set, otherwise "content" in the source tree.
 */
#pragma once

#include "engine/content/YamlReader.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace RenderTests {

// The name takes the place of a file path in error messages.
inline Engine::Content::Node ParseYaml(const std::string& text, const std::string& name = "test.yaml") {
    return Engine::Content::YamlReader::Parse(text, std::make_shared<const std::string>(name));
}

inline Engine::Content::Node ReadYaml(const std::filesystem::path& file) {
    return Engine::Content::YamlReader::Read(file);
}

inline std::filesystem::path ContentDir() {
    const char* dir = std::getenv("VANTREL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
}

} // namespace RenderTests
