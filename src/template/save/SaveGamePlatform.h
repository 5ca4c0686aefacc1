#pragma once

#include "engine/base/Event.h"
#include "template/save/Game.h"

#include <optional>
#include <string>

namespace Platform {
class ICloudSavedGames;
}

namespace Template {

class TemplateSaveGameManager;

/// The cloud copy of the save document, told of every store.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual void Initialise() = 0;
    virtual void Shutdown() = 0;
    virtual void Store(const std::string& contents) = 0;
    /// The player has accepted or declined the game the copy delivered.
    virtual void LoadComplete() = 0;
    /// Deletes the cloud copy (a debug operation).
    virtual void Delete() = 0;
};

/// The base of the cloud copies: the manager they serve and its "stored in the cloud" flag.
class Platform : public IPlatform {
public:
    explicit Platform(TemplateSaveGameManager& owner) : manager(owner) {}

    [[nodiscard]] TemplateSaveGameManager& Manager() const { return manager; }
    /// Whether the local game was ever committed to the cloud.
    [[nodiscard]] bool Stored() const;
    /// Records that it was; there is no way back.
    void SetStored();
    /// Hands a game read from the cloud to the manager, which offers it to the player.
    void LoadedSaveGame(Game game);

private:
    TemplateSaveGameManager& manager;
};

/// A cloud copy that does nothing.
class EmptyPlatform final : public Platform {
public:
    using Platform::Platform;
    void Initialise() override {}
    void Shutdown() override {}
    void Store(const std::string&) override {}
    void LoadComplete() override {}
    void Delete() override {}
};

/// The cloud copy in the cloud saved-games service: signs in, offers the cloud's game once while the
/// local game was never committed from this installation, then uploads every store.
class AndroidPlatform final : public Platform {
public:
    enum class State { Initialising, Unavailable, Loading, Ready, Saving, Deleting, Disabled };

    static constexpr const char* SaveGameName = "SaveGame";

    /// Without a service nobody can sign in, and the copy becomes unavailable.
    AndroidPlatform(TemplateSaveGameManager& owner, ::Platform::ICloudSavedGames* service);

    void Initialise() override;
    void Shutdown() override {}
    void Store(const std::string& contents) override;
    /// Fails with "Platform is not loading" unless a delivered game is waiting.
    void LoadComplete() override;
    void Delete() override;

    [[nodiscard]] State GetState() const { return state; }

private:
    void SignedIn(bool ok);
    void Ready();
    void LoadGame();
    void ReadGame(bool opened, const std::string& description);
    void SaveGame(std::string contents);
    void Unavailable();

    ::Platform::ICloudSavedGames* service;
    State state = State::Initialising;
    std::optional<std::string> cachedContents;
    Engine::Lifetime lifetime;
};

} // namespace Template
