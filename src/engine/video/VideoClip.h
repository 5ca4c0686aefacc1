#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

/// An Ogg Theora video held in memory, shared by every player that shows it.
class VideoClip final : public Object {
    VANTREL_TYPE(VideoClip, Object)
public:
    /// A clip of the run's object table. The bytes are checked only when a player prepares it.
    static VideoClip& Create(std::string name, std::vector<std::uint8_t> bytes);
    /// The file's bytes as a clip; throws Engine::IoError when it cannot be read.
    static VideoClip& FromFile(const std::filesystem::path& path);

    [[nodiscard]] const std::shared_ptr<const std::vector<std::uint8_t>>& Bytes() const { return bytes; }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

} // namespace Engine
