#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class Application;
class GraphicsDevice;
class Resources;
} // namespace Engine

namespace App {

/// Renders one model of the content folder to a PNG: four views around it, or, when a clip is named,
/// four frames of that clip. A model is found by its name alone when it lies in "models/".
void PreviewModel(Engine::Resources& resources, Engine::GraphicsDevice& device, const std::string& name,
                  const std::filesystem::path& file, const std::string& clip = {});

/// Renders one sprite of the content folder ("sprites/coin", or "coin") at 48, 96 and 192 pixels, on a
/// light and on a dark ground, to a PNG.
void PreviewSprite(Engine::Resources& resources, const std::string& name, const std::filesystem::path& file);

/// Renders one template of the content folder, copied into the world: a 3D one on a plinth from the
/// game's camera angle, a screen one laid out on a 1080 x 1920 screen. The copy is gone afterwards.
void PreviewTemplate(Engine::Application& app, Engine::GraphicsDevice& device, const std::string& name,
                     const std::filesystem::path& file);

/// Whichever of the three `name` is: a model, a sprite or a template.
void Preview(Engine::Application& app, Engine::GraphicsDevice& device, const std::string& name,
             const std::filesystem::path& file, const std::string& clip = {});

} // namespace App
