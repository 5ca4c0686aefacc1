#pragma once

#include "app/GameHost.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

/// What the fuzz targets share: a scratch folder of their own, the settings of a headless game on a
/// data folder, and game time played on the manual clock.
namespace Fuzz {

/// A fresh folder for this process, under the system's temporary folder, removed at exit.
[[nodiscard]] const std::filesystem::path& ScratchFolder();

/// A headless game on `data` (made when missing), in English, with the content beside the program.
/// The first call makes every later launch of the process reuse the pictures and glyphs drawn.
[[nodiscard]] App::LaunchSettings Settings(const std::filesystem::path& data);

/// Plays `seconds` of game time, a sixtieth of a second a frame.
void Play(App::GameHost& host, double seconds);

[[nodiscard]] inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void WriteFile(const std::filesystem::path& path, const std::string& text);

} // namespace Fuzz
