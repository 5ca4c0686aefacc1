#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// How a surface is drawn, with named numbers and colours that reach its shader's uniforms of the
/// same names ("Tint", "Emission", "Alpha", ...). Copies are independent: change a copy for one object.
class Material {
public:
    enum class Shading { Lit, Unlit };

    explicit Material(std::string name = "Lit", Shading shading = Shading::Lit)
        : name(std::move(name)), shading(shading) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] Shading GetShading() const { return shading; }
    /// Transparent surfaces are drawn after the rest, furthest first, and blended.
    [[nodiscard]] bool Transparent() const { return transparent; }
    void SetTransparent(bool value) { transparent = value; }

    void SetFloat(std::string_view key, float value);
    void SetColour(std::string_view key, glm::vec4 value);
    /// The value set under `key`, or `fallback`.
    [[nodiscard]] float Float(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] glm::vec4 Colour(std::string_view key, glm::vec4 fallback = glm::vec4(1.0f)) const;
    [[nodiscard]] const std::vector<std::pair<std::string, float>>& Floats() const { return floats; }
    [[nodiscard]] const std::vector<std::pair<std::string, glm::vec4>>& Colours() const { return colours; }

private:
    std::string name;
    Shading shading;
    bool transparent = false;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, glm::vec4>> colours;
};

} // namespace Engine
