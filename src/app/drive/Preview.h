#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class GraphicsDevice;
class Resources;
} // namespace Engine

namespace App {

/// Renders one model of the content folder to a PNG: four views around it, or, when a clip is named,
/// four frames of that clip. A model is found by its name alone when it lies in "models/".
void PreviewModel(Engine::Resources& resources, Engine::GraphicsDevice& device, const std::string& name,
                  const std::filesystem::path& file, const std::string& clip = {});

} // namespace App
