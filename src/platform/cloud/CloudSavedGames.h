#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace Platform {

/// A saved game kept by the cloud service: its name, the text shown with it and when it was last
/// written (seconds since 1970 UTC).
struct CloudSavedGame {
    std::string name;
    std::string description;
    double savedSeconds = 0;
};

/// The cloud saved-games service: one player signs in, then named saved games are opened, read,
/// written, listed and deleted. Every answer comes on a later frame, never inside the call, and only
/// while `owner` is alive.
class ICloudSavedGames {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~ICloudSavedGames() = default;

    virtual void SignIn(Engine::OwnerToken owner, std::function<void(bool signedIn)> done) = 0;
    /// Opens the game of that name, made empty when there is none yet.
    virtual void Open(const std::string& name, Engine::OwnerToken owner,
                      std::function<void(bool ok, CloudSavedGame game)> done) = 0;
    virtual void Read(const CloudSavedGame& game, Engine::OwnerToken owner,
                      std::function<void(bool ok, Bytes bytes)> done) = 0;
    /// Replaces the game's bytes and description.
    virtual void Commit(const CloudSavedGame& game, const std::string& description, Bytes bytes,
                        Engine::OwnerToken owner, std::function<void(bool ok, CloudSavedGame game)> done) = 0;
    virtual void FetchAll(Engine::OwnerToken owner,
                          std::function<void(bool ok, std::vector<CloudSavedGame> games)> done) = 0;
    virtual void Delete(const CloudSavedGame& game) = 0;
};

/// The cloud kept in a folder of the desktop: each saved game is a file of its bytes beside a file
/// of its description. Without a folder nobody can sign in. Answers come from the application's
/// input stage of the next frame.
class FolderCloudSavedGames final : public ICloudSavedGames {
public:
    /// `folder` may be empty; otherwise it is made when missing. The application must outlive this.
    FolderCloudSavedGames(Engine::Application& app, std::filesystem::path folder);
    ~FolderCloudSavedGames() override;
    FolderCloudSavedGames(const FolderCloudSavedGames&) = delete;
    FolderCloudSavedGames& operator=(const FolderCloudSavedGames&) = delete;

    void SignIn(Engine::OwnerToken owner, std::function<void(bool signedIn)> done) override;
    void Open(const std::string& name, Engine::OwnerToken owner,
              std::function<void(bool ok, CloudSavedGame game)> done) override;
    void Read(const CloudSavedGame& game, Engine::OwnerToken owner,
              std::function<void(bool ok, Bytes bytes)> done) override;
    void Commit(const CloudSavedGame& game, const std::string& description, Bytes bytes,
                Engine::OwnerToken owner, std::function<void(bool ok, CloudSavedGame game)> done) override;
    void FetchAll(Engine::OwnerToken owner,
                  std::function<void(bool ok, std::vector<CloudSavedGame> games)> done) override;
    void Delete(const CloudSavedGame& game) override;

    /// Whether `name` can name a file of the folder: letters, digits, '-', '_' and '.', not
    /// starting with '.'.
    [[nodiscard]] static bool IsValidName(const std::string& name);

    static constexpr const char* DataExtension = ".save";
    static constexpr const char* DescriptionExtension = ".description";

private:
    struct Answer {
        Engine::OwnerToken owner;
        std::function<void()> deliver;
    };
    void Later(Engine::OwnerToken owner, std::function<void()> deliver);
    void Deliver();
    [[nodiscard]] bool Usable() const { return !folder.empty() && signedIn; }
    [[nodiscard]] std::filesystem::path DataPath(const std::string& name) const;
    [[nodiscard]] std::filesystem::path DescriptionPath(const std::string& name) const;
    [[nodiscard]] CloudSavedGame Describe(const std::string& name) const;

    Engine::Application& app;
    std::filesystem::path folder;
    bool signedIn = false;
    std::vector<Answer> pending;
    Engine::Lifetime lifetime;
};

} // namespace Platform
