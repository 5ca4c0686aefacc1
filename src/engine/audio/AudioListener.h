#pragma once

#include <glm/vec3.hpp>

namespace Engine {

/// The ears of the game: one per device. Its volume scales everything that plays; its pose is
/// where spatial sources are heard from (x right, y up, z forward).
class AudioListener {
public:
    /// Amplitude factor 0..1 over every source; 1 by default.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);

    [[nodiscard]] const glm::vec3& Position() const { return position; }
    void SetPosition(const glm::vec3& value) { position = value; }
    [[nodiscard]] const glm::vec3& Forward() const { return forward; }
    [[nodiscard]] const glm::vec3& Up() const { return up; }
    void SetOrientation(const glm::vec3& newForward, const glm::vec3& newUp);

private:
    float volume = 1.0f;
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

} // namespace Engine
