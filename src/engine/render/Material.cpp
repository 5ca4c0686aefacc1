/*
 * Keeps a material's named numbers and colours in two plain lists, which the setters and getters
 * search from the front through one shared pair of templates. Keys match exactly, case included.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

template <typename T>
void Put(std::vector<std::pair<std::string, T>>& list, std::string_view key, T value) {
    // Replacing in place keeps one entry a key, in the order first set: "Alpha", "Tint", then
    // "Alpha" again leaves two entries.
    for (auto& [name, present] : list)
        if (name == key) {
            present = value;
            return;
        }
    list.emplace_back(std::string(key), value);
}

template <typename T>
T Get(const std::vector<std::pair<std::string, T>>& list, std::string_view key, T fallback) {
    for (const auto& [name, value] : list)
        if (name == key)
            return value;
    return fallback;
}

} // namespace

void Material::SetFloat(std::string_view key, float value) { Put(floats, key, value); }
void Material::SetColour(std::string_view key, glm::vec4 value) { Put(colours, key, value); }
float Material::Float(std::string_view key, float fallback) const { return Get(floats, key, fallback); }
glm::vec4 Material::Colour(std::string_view key, glm::vec4 fallback) const {
    return Get(colours, key, fallback);
}

} // namespace Engine
