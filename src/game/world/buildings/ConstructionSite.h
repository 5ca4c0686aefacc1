#pragma once

namespace Game {

/// Anything built over time that a construction overlay counts down: a training building or a hangar.
class ConstructionSite {
public:
    /// Seconds since the construction started.
    [[nodiscard]] virtual double currentBuildTime() const = 0;
    /// Seconds the whole construction takes.
    [[nodiscard]] virtual double TotalBuildTime() const = 0;

protected:
    ~ConstructionSite() = default;
};

} // namespace Game
