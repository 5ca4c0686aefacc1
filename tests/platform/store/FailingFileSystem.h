#pragma once

#include "engine/base/Errors.h"
#include "platform/store/FileSystem.h"

#include <string>
#include <vector>

namespace PlatformTest {

/// The real file system, except that the call numbered `failAt` (from 1) fails. A failing write may
/// first leave half its bytes, as a full disk or a power cut does. After a crash every later call
/// fails too, as if the process had died there.
class FailingFileSystem final : public Platform::IFileSystem {
public:
    enum class Mode { Error, Crash };

    int failAt = 0; // 0: nothing fails
    Mode mode = Mode::Error;
    bool tornWrites = false;
    int calls = 0;
    bool failed = false;          // whether the failure has happened
    std::vector<std::string> log; // the calls made, as "Write preferences.txt.new"

    std::optional<std::string> Read(const std::filesystem::path& path) override {
        Step("Read", path);
        return real.Read(path);
    }
    void Write(const std::filesystem::path& path, std::string_view contents) override {
        if (IsFailing() && tornWrites)
            real.Write(path, contents.substr(0, contents.size() / 2));
        Step("Write", path);
        real.Write(path, contents);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step("Rename", from);
        real.Rename(from, to);
    }
    void SyncFolder(const std::filesystem::path& folder) override {
        Step("SyncFolder", folder);
        real.SyncFolder(folder);
    }
    bool Exists(const std::filesystem::path& path) override {
        Step("Exists", path);
        return real.Exists(path);
    }
    void Remove(const std::filesystem::path& path) override {
        Step("Remove", path);
        real.Remove(path);
    }

private:
    [[nodiscard]] bool IsFailing() const { return (failed && mode == Mode::Crash) || calls + 1 == failAt; }

    void Step(const char* name, const std::filesystem::path& path) {
        bool fail = IsFailing();
        ++calls;
        log.push_back(std::string(name) + " " + path.filename().string());
        if (!fail)
            return;
        failed = true;
        throw Engine::IoError(std::string("injected failure at ") + name + " " + path.string());
    }

    Platform::PosixFileSystem real;
};

} // namespace PlatformTest
