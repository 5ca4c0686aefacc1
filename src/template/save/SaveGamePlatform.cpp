/*
 * Keeps a cloud copy of the saved-game text through chained service callbacks, with `state`
 * admitting one request at a time. Sign-in leads straight to `Ready` when a local game was
 * committed before, and otherwise to a read of the cloud's game, which holds the copy in `Loading`
 * until `LoadComplete` is called. A text stored before sign-in ends waits in `cachedContents`.
 * Each upload opens the cloud game, commits to it and returns to `State::Ready`. The base class
 * only passes calls on to the manager.
 */
#include "template/save/SaveGamePlatform.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "platform/cloud/CloudSavedGames.h"
#include "template/save/TemplateSaveGameManager.h"

namespace Template {

bool Platform::Stored() const { return manager.PlatformStored(); }

void Platform::SetStored() { manager.SetPlatformStored(true); }

void Platform::LoadedSaveGame(Game game) { manager.LoadedSaveGame(std::move(game)); }

AndroidPlatform::AndroidPlatform(TemplateSaveGameManager& owner, ::Platform::ICloudSavedGames* cloud)
    : Platform(owner), service(cloud) {}

void AndroidPlatform::Initialise() {
    if (!service) {
        Unavailable();
        return;
    }
    service->SignIn(lifetime.Token(), [this](bool ok) { SignedIn(ok); });
}

void AndroidPlatform::SignedIn(bool ok) {
    if (!ok)
        Unavailable();
    else if (Stored())
        Ready();
    else
        LoadGame();
}

void AndroidPlatform::Unavailable() {
    state = State::Unavailable;
    cachedContents.reset();
}

void AndroidPlatform::Ready() {
    state = State::Ready;
    if (cachedContents) {
        // Moved out and cleared before the upload, so that a cached text goes up once.
        std::string contents = std::move(*cachedContents);
        cachedContents.reset();
        SaveGame(std::move(contents));
    }
}

void AndroidPlatform::Store(const std::string& contents) {
    switch (state) {
    case State::Ready:
        SaveGame(contents);
        break;
    case State::Initialising:
        // Each text holds the whole game, so the newest is enough: storing A and then B before
        // sign-in uploads only B.
        cachedContents = contents;
        break;
    case State::Unavailable:
        cachedContents.reset();
        break;
    default: // one request at a time: the next store after it catches up
        break;
    }
}

// Only settles the state. The manager stores again right after it, because a store made while
// still loading is dropped.
void AndroidPlatform::LoadComplete() {
    if (state != State::Loading)
        throw Engine::InvalidOperationError("Platform is not loading");
    state = State::Ready;
}

void AndroidPlatform::LoadGame() {
    state = State::Loading;
    service->Open(SaveGameName, lifetime.Token(), [this](bool ok, ::Platform::CloudSavedGame game) {
        if (!ok) {
            Unavailable();
            return;
        }
        service->Read(game, lifetime.Token(), [this, description = game.description](bool read, auto bytes) {
            if (!read) {
                Unavailable();
                return;
            }
            // The cloud has no game to offer, so the local text cached before sign-in can go up.
            if (bytes.empty()) {
                Ready();
                return;
            }
            const std::string contents(bytes.begin(), bytes.end());
            // A text that is not a document would wipe the local game if accepted: a failed read.
            if (!Game::Parse(contents).Ok()) {
                Unavailable();
                return;
            }
            // The state stays `Loading`, so no upload can overwrite the cloud's game before the
            // decision on it.
            LoadedSaveGame(Game(contents, description));
        });
    });
}

void AndroidPlatform::SaveGame(std::string contents) {
    state = State::Saving;
    service->Open(SaveGameName, lifetime.Token(),
                  [this, contents = std::move(contents)](bool ok, ::Platform::CloudSavedGame game) {
                      if (!ok) {
                          // A failed open ends only this upload; the next store tries again.
                          state = State::Ready;
                          return;
                      }
                      const std::string description =
                          Game::DateName(Engine::Application::Current().GetClock().LocalTime());
                      service->Commit(game, description, {contents.begin(), contents.end()}, lifetime.Token(),
                                      [this](bool committed, const ::Platform::CloudSavedGame&) {
                                          // A failed commit leaves the flag as it was.
                                          if (committed)
                                              SetStored();
                                          state = State::Ready;
                                      });
                  });
}

void AndroidPlatform::Delete() {
    if (state != State::Ready)
        return;
    state = State::Deleting;
    service->FetchAll(lifetime.Token(),
                      [this](bool ok, const std::vector<::Platform::CloudSavedGame>& games) {
                          // A failed fetch ends like a list without the name: nothing is deleted
                          // and the copy is ready again.
                          for (const auto& game : games)
                              if (ok && game.name == SaveGameName) {
                                  service->Delete(game);
                                  // No method leads out of `Disabled`: later stores reach the
                                  // default case of `Store`, so the deleted copy is not written
                                  // again.
                                  state = State::Disabled;
                                  return;
                              }
                          state = State::Ready;
                      });
}

} // namespace Template
