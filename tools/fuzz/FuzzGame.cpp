/*
 * Gives the fuzz targets their disk and game setup. The scratch path and the content path are each
 * worked out on first use and kept for the process, while the data folder and the settings are
 * made anew on every call.
 */
#include "FuzzGame.h"

#include "app/ContentLocator.h"
#include "engine/base/Errors.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/text/Font.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace Fuzz {

namespace {

std::filesystem::path MakeScratchFolder() {
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a mutable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw Engine::IoError("cannot make a scratch folder");
    return pattern;
}

} // namespace

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = MakeScratchFolder();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

App::LaunchSettings Settings(const std::filesystem::path& data) {
    static const std::filesystem::path content = [] {
        // Targets launch the game for every input: its pictures and glyphs are drawn only once.
        Engine::SpriteAtlas::KeepSvgRasters();
        Engine::FontCache::KeepGlyphFields();
        const auto found = App::FindContent(App::ExecutablePath());
        if (!found)
            throw Engine::IoError("the game's content folder cannot be found beside the program");
        return *found;
    }();
    // Outside the static on purpose: a target may delete its data folder between inputs.
    std::filesystem::create_directories(data);
    App::LaunchSettings settings;
    settings.contentRoot = content;
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data);
    settings.locale = "en_US";
    return settings;
}

void Play(App::GameHost& host, double seconds) {
    // A part frame counts as a whole one: 2.0 / 60 runs two frames, 0.02 also two, 0 none.
    for (double played = 0; played < seconds; played += 1.0 / 60)
        host.App().RunFrame(1.0 / 60);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // Truncating leaves no tail of a longer earlier input, and the temporary stream closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace Fuzz
