/*
 * Builds clips from bytes or a file and hands them to the running application's object table,
 * which owns them. Nothing here looks at the format, so even an empty file becomes a clip and
 * fails only when a decoder reads it.
 */
#include "engine/video/VideoClip.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/ObjectTable.h"
#include "engine/types/Register.h"

#include <fstream>
#include <iterator>

VANTREL_REGISTER(Engine::VideoClip)

namespace Engine {

VideoClip& VideoClip::Create(std::string name, std::vector<std::uint8_t> bytes) {
    auto& clip =
        static_cast<VideoClip&>(*Application::Current().Objects().Adopt(std::make_unique<VideoClip>()));
    clip.SetName(std::move(name));
    // The bytes are const and shared, so a decoder can hold them beyond the clip's own life.
    clip.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return clip;
}

VideoClip& VideoClip::FromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw IoError("video: cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets only the eof and fail bits; bad means the read itself
    // failed.
    if (file.bad())
        throw IoError("video: cannot read " + path.string());
    return Create(path.stem().string(), std::move(bytes));
}

} // namespace Engine
