#pragma once

#include "core/logging/DebugManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "template/save/Game.h"
#include "template/save/SaveGamePlatform.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {
class Initialiser;
}

namespace Template {

/// What the save store needs of the initialiser that owns it: whether this is the installation's
/// first session, and the restart of the game after a cloud game replaced the local one.
class ISaveGameHost {
public:
    virtual ~ISaveGameHost() = default;
    [[nodiscard]] virtual bool IsFirstSession() const = 0;
    virtual void Restart() = 0;
};

/// The save store of the whole game: every key lives in one in-memory `Game`, kept as one JSON
/// document under `ContentsKey` and copied to the cloud at every store. While there is no document
/// (a later session that found neither one nor a complete legacy key list), every operation is the
/// framework's own, over the preference store.
///
/// Reads and writes are a hash lookup; the document is written only by `Store`. A document that
/// cannot be read is set aside under `UnreadableKey` before anything can overwrite it.
class TemplateSaveGameManager : public Torvane::SaveGameManager {
    VANTREL_TYPE(TemplateSaveGameManager, Torvane::SaveGameManager)
public:
    using Game = Template::Game;

    /// The save store of `manager`'s initialiser, asked afresh at each call because the managers that
    /// use it may outlive their first initialiser. Fails when the initialiser holds none.
    [[nodiscard]] static Torvane::SaveGameManager& Of(const Torvane::BaseManager& manager);

    static constexpr const char* ContentsKey = "TemplateSaveGameManager_Contents";
    static constexpr const char* PlatformStoredKey = "TemplateSaveGameManager_PlatformStored";
    /// The last stored document that could not be read, kept for support.
    static constexpr const char* UnreadableKey = "TemplateSaveGameManager_Unreadable";
    static constexpr const char* ExportHeader = "---DiagnosticStart---";
    static constexpr const char* ExportFooter = "---DiagnosticEnd---";
    static constexpr std::size_t ExportLineLength = 60;
    static constexpr const char* LegacyDataAsset = "SaveGame/Data";

    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    void DeleteKey(std::string_view key) override;
    void Save() override;
    void SetBoolean(std::string_view key, bool value) override;
    bool GetBoolean(std::string_view key, bool defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    /// Not-a-number keeps the value there was; an infinity is stored as the largest finite single.
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    /// Not-a-number keeps the value there was; an infinity is stored as the largest finite double.
    void SetDouble(std::string_view key, double value) override;
    double GetDouble(std::string_view key, double defaultValue) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    /// Only the collection classes of `SaveCollectionType` go into the document; another one fails
    /// with NotSupportedError.
    void SetCollection(std::string_view key, const Torvane::JsonValue& json,
                       const std::string& typeName) override;
    StoredCollection GetCollection(std::string_view key) override;

    /// Writes the document to the preference store and hands it to the cloud copy; nothing without one.
    void Store();
    /// Saves when paused, as every set and delete does.
    void CheckPaused(std::string_view key);

    [[nodiscard]] bool PlatformStored() const;
    void SetPlatformStored(bool value);
    [[nodiscard]] IPlatform* GetPlatform() const { return platform.get(); }
    /// The document in use; none while the store falls through to the preference store.
    [[nodiscard]] const Game* CurrentGame() const { return currentGame ? &*currentGame : nullptr; }
    /// The cloud's game waiting for the player's decision, or none.
    [[nodiscard]] const Game* LoadedGame() const { return loadedGame ? &*loadedGame : nullptr; }
    /// True while a replaced session runs on before the restart: its sets and deletes are ignored.
    [[nodiscard]] bool IsReplacing() const { return replacing; }

    // The hand-over of a cloud game.
    /// Calls `action` at once when a game waits, else when one arrives (while `owner` lives).
    void RegisterGameLoadedAction(Engine::OwnerToken owner, std::function<void(const Game&)> action);
    void LoadedSaveGame(Game game);
    /// Takes the delivered game in place of the local one, stores it and restarts the game.
    void ReplaceGame(const Game& game);
    /// Keeps the local game and stores it over the cloud's.
    void RejectGame(const Game& game);

    // Debug operations.
    void DebugFakeLoad();
    void DebugLoadEditorSave();
    void DebugDeleteSave();
    [[nodiscard]] bool DebugRejectGame() const { return !loadedGame; }
    void SetDebugRejectGame(bool value);
    [[nodiscard]] bool DebugReplaceGame() const { return !loadedGame; }
    void SetDebugReplaceGame(bool value);
    /// The document's length in characters (UTF-16 units), or -1 without one.
    [[nodiscard]] std::int64_t DebugSize() const;
    void RegisterDebugOptions();
    [[nodiscard]] bool AdvancedAvailable() const { return currentGame.has_value(); }
    [[nodiscard]] std::vector<std::string> AdvancedKeys() const;
    /// Deletes every document key that the pattern (a legacy key pattern) matches.
    void AdvancedDelete(const std::string& pattern);

    // The diagnostic export block.
    /// The support block: the in-memory and the stored document texts.
    [[nodiscard]] std::string Export(const std::string& comment) const;
    /// The crash-report block, usable before any manager exists: the stored document's values.
    [[nodiscard]] static std::string Export(const std::exception& exception, const std::string& marker);
    /// Packs one record: JSON, narrowed to a byte per UTF-16 unit, gzip, the table, Base64 in lines.
    [[nodiscard]] static std::string Export(const Torvane::JsonValue* dictionary, const std::string& comment);
    [[nodiscard]] static std::vector<std::uint8_t> Compress(const std::string& text);
    static void Obfuscate(std::vector<std::uint8_t>& bytes);
    /// The byte substitution of the export: a permutation, so support can undo it.
    [[nodiscard]] static const std::array<std::uint8_t, 256>& ObfuscationTable();
    [[nodiscard]] static std::vector<std::string> Split(const std::string& text, std::size_t length);

    void OnInitialise() override;
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

protected:
    /// The first session, as the owning initialiser decides; false without a template initialiser.
    [[nodiscard]] virtual bool IsFirstSession() const;

private:
    void Load(bool firstSession);
    [[nodiscard]] std::optional<Game> RecoverSaveGame();
    /// The set step over the document: false when there is none, so the caller falls through.
    bool SetInDocument(std::string_view key, SaveValue value);
    [[nodiscard]] const SaveValue* FindInDocument(std::string_view key) const;
    void CompleteLoad(bool debug);
    void StopIgnoringReplacedSession();
    [[nodiscard]] ISaveGameHost* Host() const;
    [[nodiscard]] Game MakeGame(std::string_view contents, bool debug, std::string name = {}) const;

    std::optional<Game> loadedGame;
    std::optional<Game> currentGame;
    Engine::Event<const Game&> gameLoadedAction;
    bool currentlyPaused = false;
    std::unique_ptr<IPlatform> platform;
    bool replacing = false;
    Engine::Ref<Torvane::Initialiser> replacedIn; // the initialiser of the session that was replaced
    Torvane::DebugOptionSet debugOptions;
};

} // namespace Template
