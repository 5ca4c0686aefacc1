#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {
class Application;
class Material;
} // namespace Engine

namespace Torvane::Ui {

/// The base materials that special images share, made once per application and looked up by name.
class WidgetMaterials {
public:
    static WidgetMaterials& Of(Engine::Application& app);

    /// The shared material of this name, made the first time it is asked for.
    [[nodiscard]] std::shared_ptr<Engine::Material> Get(const std::string& name);
    /// How many base materials were made, so that tests can see that each was made once.
    [[nodiscard]] int MadeCount() const { return made; }

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::Material>> byName;
    int made = 0;
};

} // namespace Torvane::Ui
