/*
 * Keeps the game's values in one in-memory document above the preference store. Setters fall back
 * to the base class only when there is no document, getters also when it holds no value of a
 * fitting kind. Initialisation loads, creates or recovers the document before the cloud copy
 * starts; `Store` then writes it as one text under `ContentsKey` and gives the same text to the
 * cloud copy. A delivered cloud game waits in `loadedGame` for a decision. Accepting it swaps the
 * document and, under a host, drops key writes until the restarted game registers.
 */
#include "template/save/TemplateSaveGameManager.h"

#include "core/config/ApplicationContext.h"
#include "core/managers/Initialiser.h"
#include "data/json/JsonText.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"
#include "platform/cloud/CloudSavedGames.h"
#include "template/save/TemplateSaveGameManagerData.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

VANTREL_REGISTER(Template::TemplateSaveGameManager)

namespace Template {

using Torvane::JsonValue;
using Torvane::PreferencesHelper;

namespace {

// Without an application there is nobody to tell, and the message is dropped.
void Note(std::string_view message) {
    if (Engine::Application::Exists())
        Engine::Application::Current().NoteSwallowedError("TemplateSaveGameManager", message);
}

// Gives null both for a missing value and for one of another kind, so the getters treat the two
// alike.
template <typename T>
const T* As(const SaveValue* value) {
    return value ? std::get_if<T>(value) : nullptr;
}

/// The finite value to store in place of `value`, or none for not-a-number (the old value stays).
template <typename F>
std::optional<F> Storable(F value) {
    if (std::isnan(value))
        return std::nullopt;
    // For a float, infinity becomes about 3.4e38 and minus infinity about -3.4e38. `lowest` is
    // needed there, since `min` is the smallest positive value.
    if (std::isinf(value))
        return value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    return value;
}

/// A dictionary of doubles with its infinities made finite; a not-a-number entry keeps the entry of
/// `previous`, or is left out when that has none.
JsonValue StorableDoubles(const JsonValue& items, const SaveCollection* previous) {
    // With "b" at 2 in `previous`, an infinite "a" and a not-a-number "b" come out as the largest
    // double and 2. Without `previous`, "b" is missing from the result.
    JsonValue out(JsonValue::Object{});
    for (const auto& [name, item] : items.AsObject()) {
        // Items that are no numbers pass unchanged, so that the later `Accepts` check can refuse
        // them.
        if (!item.IsNumber() || std::isfinite(item.AsReal())) {
            out.Add(name, item);
        } else if (const std::optional<double> finite = Storable(item.AsReal())) {
            out.Add(name, *finite);
        } else if (const JsonValue* old = previous ? previous->items.Find(name) : nullptr) {
            out.Add(name, *old);
        }
    }
    return out;
}

} // namespace

// Asks for this class first and for its base second, and throws instead of giving null, so callers
// need no check.
Torvane::SaveGameManager& TemplateSaveGameManager::Of(const Torvane::BaseManager& manager) {
    const Torvane::Initialiser* initialiser = manager.GetInitialiser();
    if (initialiser) {
        if (auto* save = initialiser->GetManager<TemplateSaveGameManager>())
            return *save;
        if (auto* save = initialiser->GetManager<Torvane::SaveGameManager>())
            return *save;
    }
    throw Engine::InvalidOperationError("The initialiser holds no save store");
}

// ---- Lifecycle ----

void TemplateSaveGameManager::OnInitialise() {
    SaveGameManager::OnInitialise();
    platform = std::make_unique<AndroidPlatform>(
        *this, Engine::Application::Current().GetServices().Find<::Platform::ICloudSavedGames>());
    // Must come before the platform starts: it may clear the stored flag that sign-in looks at. A
    // text stored during it reaches the platform in its first state and is cached for upload.
    Load(IsFirstSession());
    // Without a document there is nothing to copy, and the platform stays idle.
    if (currentGame)
        platform->Initialise();
}

void TemplateSaveGameManager::OnRegister() {
    SaveGameManager::OnRegister();
    // The restarted game's own initialiser has taken the store over (not the restart hop's, which is
    // no game): the replaced session is gone, and what the new one writes while its managers are set
    // up belongs to the new game.
    if (replacing && Host() && GetInitialiser() != replacedIn.Get())
        StopIgnoringReplacedSession();
}

void TemplateSaveGameManager::OnActivate(bool firstActivation) {
    SaveGameManager::OnActivate(firstActivation);
    RegisterDebugOptions();
}

void TemplateSaveGameManager::StopIgnoringReplacedSession() {
    replacing = false;
    // Lets go of the old initialiser, which is held only for the comparison in `OnRegister`.
    replacedIn = {};
}

void TemplateSaveGameManager::RegisterDebugOptions() {
    Torvane::Initialiser* initialiser = GetInitialiser();
    Torvane::DebugManager* debug = initialiser ? initialiser->GetManager<Torvane::DebugManager>() : nullptr;
    using Flag = Torvane::DebugManager::OptionFlag;
    // A scoped enumeration has no `|` of its own, so the flags are joined through their integer
    // values.
    const auto flags = [](Flag a, Flag b) {
        return static_cast<Flag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
    };
    const Flag action = flags(Flag::HideValue, Flag::CloseWhenPressed);
    debugOptions.Add(
        debug, {{"Template/Save Game/Fake Load", action}, [this](const std::string&) { DebugFakeLoad(); }});
    debugOptions.Add(debug, {{"Template/Save Game/Load Editor Save", action},
                             [this](const std::string&) { DebugLoadEditorSave(); }});
    debugOptions.Add(
        debug, {{"Template/Save Game/Delete", action}, [this](const std::string&) { DebugDeleteSave(); }});
    debugOptions.Add(debug, {{"Template/Save Game/Reject Game", Flag::CloseWhenPressed, "No Game Loaded"},
                             [this](const std::string& value) {
                                 SetDebugRejectGame(Torvane::DebugOptionSet::Flag(value));
                             },
                             [this] { return std::string(DebugRejectGame() ? "true" : "false"); }});
    debugOptions.Add(debug, {{"Template/Save Game/Replace Game", Flag::CloseWhenPressed, "No Game Loaded"},
                             [this](const std::string& value) {
                                 SetDebugReplaceGame(Torvane::DebugOptionSet::Flag(value));
                             },
                             [this] { return std::string(DebugReplaceGame() ? "true" : "false"); }});
    // Only shows a value: its setter is empty.
    debugOptions.Add(debug,
                     {{"Template/Save Game/Size"}, {}, [this] { return std::to_string(DebugSize()); }});
}

void TemplateSaveGameManager::OnPause(bool paused) {
    SaveGameManager::OnPause(paused);
    // The process may end while paused without another call, so the document is written now, and
    // `CheckPaused` writes it again after each change until the game resumes.
    if (paused)
        Save();
    currentlyPaused = paused;
}

void TemplateSaveGameManager::OnDeactivate() {
    // Listeners and an undecided game do not outlive the activation.
    gameLoadedAction.Clear();
    loadedGame.reset();
    SaveGameManager::OnDeactivate();
}

void TemplateSaveGameManager::OnShutdown() {
    debugOptions.Clear();
    // The same condition as at the start: a platform that was never initialised is not shut down
    // either.
    if (currentGame && platform) {
        platform->Shutdown();
        platform.reset();
    }
    SaveGameManager::OnShutdown();
}

// Null when there is no initialiser or when it is not a host; the callers handle both as "no
// host".
ISaveGameHost* TemplateSaveGameManager::Host() const {
    return dynamic_cast<ISaveGameHost*>(GetInitialiser());
}

// Without a host the session does not count as the first, so `Load` tries to recover old values
// instead of starting empty.
bool TemplateSaveGameManager::IsFirstSession() const {
    const ISaveGameHost* host = Host();
    return host && host->IsFirstSession();
}

// An empty name stands for "made now" and is replaced by the date label.
Game TemplateSaveGameManager::MakeGame(std::string_view contents, bool debug, std::string name) const {
    if (name.empty())
        name = Game::DateName(Engine::Application::Current().GetClock().LocalTime());
    return Game(contents, std::move(name), debug);
}

// ---- Loading and storing ----

void TemplateSaveGameManager::Load(bool firstSession) {
    // A stored document wins over the other two cases, even in a first session.
    if (SaveGameManager::Store().Has(ContentsKey)) {
        const std::string text = SaveGameManager::GetString(ContentsKey, "");
        const Game::ParseResult parsed = Game::Parse(text);
        // An empty text is no document either, but it holds nothing worth keeping, so it becomes
        // an empty game without a note.
        if (!parsed.Ok() && !text.empty()) {
            // The next store writes an empty game over it: keep the text, and let the cloud offer its copy.
            Note("The stored saved game cannot be read and was set aside: " + parsed.error);
            SaveGameManager::Store().Set(UnreadableKey, text);
            SetPlatformStored(false);
        }
        // The empty view in place of an unreadable text gives a game without entries.
        currentGame = MakeGame(parsed.Ok() ? text : std::string_view(), false);
        return;
    }
    // There are no older values to look for. The empty game is stored at once, so that the next
    // session finds the key and does not start a recovery.
    if (firstSession) {
        currentGame = MakeGame({}, false);
        Store();
        // The launched mark may already be in the store: write it together with the document, so that a
        // later session never finds the one without the other.
        if (const ::Platform::FlushResult written = SaveGameManager::Store().Flush(); !written.Ok())
            Note("The first saved game could not be written yet: " + written.error);
        return;
    }
    // May give none. `Store` then writes nothing, the values stay in the preference store, and the
    // next session tries the recovery again because `ContentsKey` is still missing.
    currentGame = RecoverSaveGame();
    Store();
}

// Moves values kept under single preference keys into a new game, guided by a list of keys and
// their kinds. Each key leaves the store once its value is in the game.
std::optional<Game> TemplateSaveGameManager::RecoverSaveGame() {
    Engine::Application& app = Engine::Application::Current();
    const TemplateSaveGameManagerData* data = nullptr;
    try {
        data = app.GetResources().Load<TemplateSaveGameManagerData>(LegacyDataAsset);
    } catch (const Engine::Error& error) {
        Note(std::string("The legacy key list could not be loaded: ") + error.what());
    }
    // None rather than an empty game: an empty one would be stored, and later sessions would never
    // try the recovery again.
    if (!data || !data->Valid())
        return std::nullopt;
    Game game = MakeGame({}, false);
    ::Platform::PreferenceStore& store = SaveGameManager::Store();
    using ValueType = TemplateSaveGameManagerData::ValueType;
    for (const auto& [key, type] : data->ExpandedMap()) {
        // A key that was never written is skipped, so that the defaults below do not enter the
        // game as real values.
        if (!store.Has(key))
            continue;
        // Still empty after the switch when a dictionary could not be read.
        std::optional<SaveValue> value;
        switch (type) {
        case ValueType::Int:
            value = PreferencesHelper::GetInt(store, key, 0);
            break;
        case ValueType::Bool:
            value = PreferencesHelper::GetBoolean(store, key, false);
            break;
        case ValueType::String:
            value = store.Get(key);
            break;
        case ValueType::Float:
            value = PreferencesHelper::GetFloat(store, key, 0);
            break;
        case ValueType::Double:
            value = PreferencesHelper::GetDouble(store, key, 0);
            break;
        case ValueType::Dictionary: {
            // Read as a document of one member, so that only the known dictionary classes pass.
            JsonValue wrapped(JsonValue::Object{});
            Torvane::JsonText::ParseResult parsed = Torvane::JsonText::Parse(store.Get(key));
            if (!parsed.Ok() || !parsed.value.IsObject())
                break;
            // Older dictionaries name no class, so one is chosen from the members: {"a":1,"b":2}
            // becomes the Int32 class, {"a":1,"b":2.5} the Double class. An empty object has no
            // member against it and becomes Int32.
            if (!parsed.value.Find("$type")) {
                JsonValue::Object members = parsed.value.AsObject();
                members.insert(members.begin(), {"$type", "Dictionary<String,Double>"});
                bool allIntegers = true;
                for (const auto& member : parsed.value.AsObject())
                    allIntegers = allIntegers && member.second.IsNumber() &&
                                  member.second.GetKind() != JsonValue::Kind::Real;
                if (allIntegers)
                    members.front().second = "Dictionary<String,Int32>";
                parsed.value = JsonValue(std::move(members));
            }
            wrapped.Add(key, std::move(parsed.value));
            Game::ParseResult read = Game::Parse(Torvane::JsonText::Write(wrapped));
            if (read.Ok() && !read.entries.empty())
                value = std::move(read.entries.front().second);
            break;
        }
        }
        if (!value) {
            Note("A legacy value could not be read and stays where it is: " + key);
            continue;
        }
        // Set before the delete, so that the value is always in at least one of the two places.
        game.Set(key, std::move(*value));
        store.Delete(key);
    }
    return game;
}

// Makes the text once, so the preference store and the platform get the same one. Without a
// document it does nothing.
void TemplateSaveGameManager::Store() {
    if (!currentGame)
        return;
    const std::string contents = currentGame->Contents();
    // The base call is named on purpose: this class's own `SetString` would put the text into the
    // document itself.
    SaveGameManager::SetString(ContentsKey, contents);
    if (platform)
        platform->Store(contents);
}

// Between a pause and the resume each change is written at once; otherwise it waits for the next
// `Save`.
void TemplateSaveGameManager::CheckPaused(std::string_view) {
    if (currentlyPaused)
        Save();
}

// The flag lives beside the document, not in it, so swapping the game leaves it alone.
bool TemplateSaveGameManager::PlatformStored() const {
    return PreferencesHelper::GetBoolean(SaveGameManager::Store(), PlatformStoredKey, false);
}

void TemplateSaveGameManager::SetPlatformStored(bool value) {
    PreferencesHelper::SetBoolean(SaveGameManager::Store(), PlatformStoredKey, value);
}

// ---- The storage operations ----

bool TemplateSaveGameManager::HasKey(std::string_view key) {
    // Also true for a key held only by the preference store, because the getters fall back to it.
    return (currentGame && currentGame->Contains(key)) || SaveGameManager::HasKey(key);
}

void TemplateSaveGameManager::DeleteAll() {
    if (currentGame)
        currentGame->Clear();
    SaveGameManager::DeleteAll();
}

void TemplateSaveGameManager::DeleteKey(std::string_view key) {
    // A delete by the session being replaced must not reach the new game, so it is dropped like
    // the writes in `SetInDocument`.
    if (replacing)
        return;
    // Removed from both places; a value left in the preference store would show through the
    // getters once the document's is gone.
    SaveGameManager::DeleteKey(key);
    if (currentGame) {
        currentGame->Remove(key);
        CheckPaused(key);
    }
}

void TemplateSaveGameManager::Save() {
    // Puts the text into the preference store before the base class saves.
    Store();
    SaveGameManager::Save();
}

// Returns whether a document took charge of the key, not whether the value was kept. While a game
// is being replaced the value is dropped but the result is still true, or the setters would write
// it to the preference store.
bool TemplateSaveGameManager::SetInDocument(std::string_view key, SaveValue value) {
    if (!currentGame)
        return false;
    if (!replacing) {
        currentGame->Set(key, std::move(value));
        CheckPaused(key);
    }
    return true;
}

const SaveValue* TemplateSaveGameManager::FindInDocument(std::string_view key) const {
    return currentGame ? currentGame->Find(key) : nullptr;
}

void TemplateSaveGameManager::SetBoolean(std::string_view key, bool value) {
    if (savingEnabled && !SetInDocument(key, value))
        SaveGameManager::SetBoolean(key, value);
}

void TemplateSaveGameManager::SetString(std::string_view key, std::string_view value) {
    // The variant takes a `std::string`, not a view, so the text is copied here.
    if (savingEnabled && !SetInDocument(key, std::string(value)))
        SaveGameManager::SetString(key, value);
}

void TemplateSaveGameManager::SetInt(std::string_view key, std::int32_t value) {
    if (savingEnabled && !SetInDocument(key, value))
        SaveGameManager::SetInt(key, value);
}

void TemplateSaveGameManager::SetFloat(std::string_view key, float value) {
    const std::optional<float> storable = Storable(value);
    // A not-a-number value gives no `storable`, and the call changes nothing.
    if (savingEnabled && storable && !SetInDocument(key, *storable))
        SaveGameManager::SetFloat(key, *storable);
}

void TemplateSaveGameManager::SetDouble(std::string_view key, double value) {
    const std::optional<double> storable = Storable(value);
    if (savingEnabled && storable && !SetInDocument(key, *storable))
        SaveGameManager::SetDouble(key, *storable);
}

void TemplateSaveGameManager::SetLong(std::string_view key, std::int64_t value) {
    // Kept as a 64-bit value however small it is; `GetInt` still reads a 5 stored here as 5.
    if (savingEnabled && !SetInDocument(key, value))
        SaveGameManager::SetLong(key, value);
}

void TemplateSaveGameManager::SetCollection(std::string_view key, const JsonValue& json,
                                            const std::string& typeName) {
    if (!savingEnabled)
        return;
    if (!currentGame) {
        // Without a document the base class takes the collection as it is, without the checks
        // below.
        SaveGameManager::SetCollection(key, json, typeName);
        return;
    }
    const SaveCollectionType* type = SaveCollectionType::Find(typeName);
    // An unknown class would make the whole text unreadable for `Game::Parse`, so it is refused
    // before it enters the document.
    if (!type)
        throw Engine::NotSupportedError("The saved game cannot hold a " + typeName + ": " + std::string(key));
    SaveCollection collection{type, json};
    // Cleaned before the check, against the collection now held under the key, whose entries
    // replace those that are not a number.
    if (type->element == SaveCollectionType::Element::Double && json.IsObject())
        collection.items = StorableDoubles(json, As<SaveCollection>(FindInDocument(key)));
    // The throw comes before the write, so a refused collection leaves the old one in place.
    if (!type->Accepts(collection.items))
        throw Engine::ArgumentError("The elements do not fit a " + typeName + ": " + std::string(key));
    SetInDocument(key, std::move(collection));
}

bool TemplateSaveGameManager::GetBoolean(std::string_view key, bool defaultValue) {
    // A value of another kind counts as missing: a text under this key sends the call on to the
    // preference store and its default.
    if (const bool* held = As<bool>(FindInDocument(key)))
        return *held;
    return SaveGameManager::GetBoolean(key, defaultValue);
}

std::string TemplateSaveGameManager::GetString(std::string_view key, std::string_view defaultValue) {
    if (const std::string* held = As<std::string>(FindInDocument(key)))
        return *held;
    return SaveGameManager::GetString(key, defaultValue);
}

std::int32_t TemplateSaveGameManager::GetInt(std::string_view key, std::int32_t defaultValue) {
    const SaveValue* value = FindInDocument(key);
    if (const std::int32_t* held = As<std::int32_t>(value))
        return *held;
    // After a reload an integer is held as 64 bits. A 7 is given back as 7, but 3000000000 is
    // above 2147483647 and sends the call to the preference store instead of being cut.
    if (const std::int64_t* wide = As<std::int64_t>(value);
        wide && *wide >= std::numeric_limits<std::int32_t>::min() &&
        *wide <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(*wide);
    return SaveGameManager::GetInt(key, defaultValue);
}

float TemplateSaveGameManager::GetFloat(std::string_view key, float defaultValue) {
    const SaveValue* value = FindInDocument(key);
    if (const float* held = As<float>(value))
        return *held;
    // After a reload a single is held as a double. The clamp turns 1e300 into the largest float,
    // since converting a double outside the float range is undefined.
    if (const double* wide = As<double>(value)) {
        constexpr double Largest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(*wide, -Largest, Largest));
    }
    return SaveGameManager::GetFloat(key, defaultValue);
}

double TemplateSaveGameManager::GetDouble(std::string_view key, double defaultValue) {
    if (const double* held = As<double>(FindInDocument(key)))
        return *held;
    return SaveGameManager::GetDouble(key, defaultValue);
}

std::int64_t TemplateSaveGameManager::GetLong(std::string_view key, std::int64_t defaultValue) {
    if (const std::int64_t* held = As<std::int64_t>(FindInDocument(key)))
        return *held;
    return SaveGameManager::GetLong(key, defaultValue);
}

Torvane::SaveGameManager::StoredCollection TemplateSaveGameManager::GetCollection(std::string_view key) {
    const SaveCollection* held = As<SaveCollection>(FindInDocument(key));
    if (!held)
        return SaveGameManager::GetCollection(key);
    // With its class named, so that a read as another collection class gives none.
    JsonValue json(JsonValue::Object{});
    json.Add("$type", std::string(held->type->name));
    // A sequence holding 1 and 2 becomes {"$type":...,"$values":[1,2]}, while a dictionary's
    // members stand directly beside "$type".
    if (held->type->shape == SaveCollectionType::Shape::Sequence)
        json.Add("$values", held->items);
    else
        for (const auto& [name, item] : held->items.AsObject())
            json.Add(name, item);
    return {true, std::move(json)};
}

// ---- The cloud game ----

void TemplateSaveGameManager::RegisterGameLoadedAction(Engine::OwnerToken owner,
                                                       std::function<void(const Game&)> action) {
    if (!action)
        return;
    // Someone who registers after the delivery is called at once and not subscribed, so one
    // delivery reaches each action once.
    if (loadedGame)
        action(*loadedGame);
    else
        gameLoadedAction.Subscribe(std::move(owner), std::move(action));
}

void TemplateSaveGameManager::LoadedSaveGame(Game game) {
    // Kept before the listeners are called, because a decision made in one of them reads it.
    loadedGame = std::move(game);
    const Game delivered = *loadedGame; // listeners may decide, and so forget it, while they are called
    gameLoadedAction.Invoke(delivered);
}

void TemplateSaveGameManager::CompleteLoad(bool debug) {
    loadedGame.reset();
    gameLoadedAction.Clear();
    // A debug game did not come from the platform, which would throw here because it is not
    // loading.
    if (!debug && platform)
        platform->LoadComplete();
    // Must follow `LoadComplete`: a platform still loading would drop the text. After a rejection
    // this sends the local game up to the cloud.
    Store();
}

void TemplateSaveGameManager::ReplaceGame(const Game& game) {
    // Read now, because `CompleteLoad` forgets the waiting game.
    const bool debug = loadedGame ? loadedGame->Debug() : game.Debug();
    ISaveGameHost* host = Host();
    WillReplaceSaveGame();
    // Copied before `CompleteLoad`, which would destroy `game` if the caller passed the waiting
    // one itself.
    currentGame = game;
    // The old session runs on until the restart; what it writes belongs to the game it replaced.
    replacing = host != nullptr;
    // Remembered so that `OnRegister` can tell the restarted game's initialiser from this one.
    replacedIn = Engine::Ref<Torvane::Initialiser>(GetInitialiser());
    try {
        HasReplacedSaveGame();
        // Its `Store` still works while `replacing` is set, since that flag holds back only
        // changes to single keys.
        CompleteLoad(debug);
        if (host)
            host->Restart();
    } catch (...) {
        // No restart is coming: the session that runs on is the only one, and its writes count.
        StopIgnoringReplacedSession();
        throw;
    }
}

void TemplateSaveGameManager::RejectGame(const Game& game) {
    // The flag is read before the call, so `game` may be the waiting game that is then forgotten.
    CompleteLoad(loadedGame ? loadedGame->Debug() : game.Debug());
}

// ---- Debug operations ----

void TemplateSaveGameManager::DebugFakeLoad() { LoadedSaveGame(Game("Fake Load", true)); }

void TemplateSaveGameManager::DebugLoadEditorSave() {
    std::string text;
    if (Torvane::ApplicationContext::Exists()) {
        // The data folder stands in when no streaming folder is set.
        const auto& folders = Torvane::ApplicationContext::Current().Folders();
        std::ifstream file((folders.streamingAssets.empty() ? folders.data : folders.streamingAssets) /
                           "editorsavegame.json");
        std::ostringstream contents;
        contents << file.rdbuf();
        // A file that cannot be opened gives an empty text, and so a delivered game without
        // entries.
        text = file ? contents.str() : std::string();
    }
    LoadedSaveGame(Game(text, "Editor Load", true));
}

void TemplateSaveGameManager::DebugDeleteSave() {
    if (platform)
        platform->Delete();
}

// The value is ignored: changing the option at all is the command, and it does nothing when no
// game is waiting.
void TemplateSaveGameManager::SetDebugRejectGame(bool) {
    if (loadedGame)
        RejectGame(*loadedGame);
}

void TemplateSaveGameManager::SetDebugReplaceGame(bool) {
    if (loadedGame) {
        // A copy, because `loadedGame` is reset during the replacement.
        const Game game = *loadedGame;
        ReplaceGame(game);
    }
}

std::int64_t TemplateSaveGameManager::DebugSize() const {
    // Tells "no document" apart from an empty one, whose text still has a size.
    if (!currentGame)
        return -1;
    std::int64_t units = 0;
    // Continuation bytes are skipped and lead bytes counted: "é", "€" and U+1F600 take 2 + 3 + 4 =
    // 9 bytes but give 1 + 1 + 2 = 4 units.
    for (const unsigned char byte : currentGame->Contents())
        if ((byte & 0xC0) != 0x80)
            units += (byte >= 0xF0) ? 2 : 1; // four-byte sequences are two UTF-16 units
    return units;
}

std::vector<std::string> TemplateSaveGameManager::AdvancedKeys() const {
    return currentGame ? currentGame->Keys() : std::vector<std::string>();
}

void TemplateSaveGameManager::AdvancedDelete(const std::string& pattern) {
    // The keys are a copy, so deleting inside the loop does not disturb it. Keys held only by the
    // preference store are not in the list and stay.
    for (const std::string& key : AdvancedKeys())
        if (TemplateSaveGameManagerData::MatchKey(pattern, key))
            DeleteKey(key);
}

} // namespace Template
