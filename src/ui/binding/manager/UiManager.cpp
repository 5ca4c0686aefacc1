/*
 * Runs the screens of a UI: each is a scene loaded through the asset manager, wrapped in a panel
 * object and kept in a list searched by name. A load passes from LoadPanel through CompleteLoad to
 * the caller's completion, while a counted handle keeps raycasters off until the following frame.
 * Closing runs the other way: the panel's OnShutdown stops its routines, takes it out of the list
 * and shuts its data down. The panel list, the block count and the list of shared assets are the
 * state these paths have in common. Cloning, number and time formatting, occlusion checks and
 * label translation serve the open panels.
 */
#include "ui/binding/manager/UiManager.h"

#include "core/managers/Initialiser.h"
#include "core/util/GeometryExtensions.h"
#include "data/device/DeviceTime.h"
#include "data/files/CacheManager.h"
#include "data/localisation/LocalisationHelper.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerInputModule.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/input/GraphicRaycaster.h"
#include "ui/binding/input/Occluder.h"
#include "ui/binding/input/StandaloneInputModuleExtended.h"
#include "ui/widgets/images/GreyscaleImage.h"
#include "ui/widgets/images/WidgetMaterials.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

VANTREL_REGISTER(Torvane::Ui::UiManager)

namespace Torvane::Ui {

namespace {

// Appends without a temporary string. The 24 characters are enough for a 64-bit value, which needs
// at most 20 with its sign; to_chars writes no terminator, so the returned end pointer sets the
// length.
void AppendNumber(std::string& builder, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    builder.append(digits, end);
}

} // namespace

// Loading and closing.

std::shared_ptr<IAssetHandle> UiManager::LoadPanel(const std::string& panelName, PanelFactory factory,
                                                   std::function<void(std::shared_ptr<Panel>)> completion,
                                                   std::shared_ptr<IAsynchronousOperationFailure> failures,
                                                   IAssetHandle* parentHandle,
                                                   std::function<void()> finaliseAction,
                                                   bool persistLoadedScene) {
    // Taken before the scene is asked for, so input is already blocked while the load is under
    // way. The lambdas below share this one handle.
    std::shared_ptr<InputBlocker> block = BlockInput();
    // Dispose throws on a second call, so the check lets several end paths share this lambda.
    auto release = [block] {
        if (!block->Disposed())
            block->Dispose();
    };
    // The scene name is used as passed in, plus the suffix; no prefix is added here. The panel is
    // registered under the name without the suffix.
    DefaultAsynchronousOperationOf<std::shared_ptr<IScene>> sceneOperation(
        [this, panelName, factory, completion, block, release,
         persistLoadedScene](std::shared_ptr<IScene> scene) {
            std::shared_ptr<Panel> panel;
            // CompleteLoad has registered the panel by the time completion runs, so the receiver
            // can already look it up by name.
            try {
                panel = CompleteLoad(panelName, scene, factory, persistLoadedScene);
                completion(panel);
            } catch (...) {
                // The delayed release further down is not reached when an exception leaves this
                // block, so the handle is released here before the error travels on.
                release();
                throw;
            }
            // The release waits a frame, so the new panel takes no input in the frame in which it
            // is handed over.
            StartRoutine(DelayedDispose(block));
            if (persistLoadedScene) {
                PersistManagedObject(*panel);
                scene->Persist();
            }
            // Posted after completion, so the caller has its panel before listeners hear of the
            // opening.
            Trigger(NotificationUiPanel(*panel, NotificationUiPanel::State::Opened));
        });
    sceneOperation.cancelAction.Add([failures, release] {
        failures->OnCancel();
        release();
    });
    sceneOperation.exceptionAction.Add([failures, release](std::exception_ptr error) {
        failures->OnException(error);
        release();
    });
    sceneOperation.failedAction.Add([failures, release](const IError& error) {
        failures->OnFailed(error);
        release();
    });
    return assetManager->LoadAssetScene(panelName + PanelSuffix(), std::move(sceneOperation), false,
                                        parentHandle, std::move(finaliseAction), persistLoadedScene);
}

// Turns a loaded scene into a registered panel. The order matters: the data is initialised before
// the factory runs, because panel constructors look up their nodes in it, and registration comes
// last. Missing parts of the scene raise an InvalidOperationError naming the panel.
std::shared_ptr<UiManager::Panel> UiManager::CompleteLoad(const std::string& panelName,
                                                          const std::shared_ptr<IScene>& scene,
                                                          const PanelFactory& factory,
                                                          bool persistLoadedScene) {
    UiPanel* uiPanel = nullptr;
    // The first root that carries a UiPanel wins; later roots are not looked at.
    for (Engine::SceneObject* root : scene->RootSceneObjectList())
        if ((uiPanel = root->GetComponent<UiPanel>()))
            break;
    if (!uiPanel)
        throw Engine::InvalidOperationError("Could not find the UiPanel object in the scene: " + panelName);
    UiDataStorage* primary = uiPanel->PrimaryDataStorage();
    if (!primary)
        throw Engine::InvalidOperationError("Panel's dataStorage field is null in the scene: " + panelName);
    primary->Initialise(this);
    Engine::EventSystem* own = uiPanel->RemovableEventSystem();
    if (!own)
        throw Engine::InvalidOperationError("Panel's eventSystem field is null in scene: " + panelName);
    // The scene brings an event system of its own, which goes because the manager keeps one across
    // scenes for all panels.
    App().Destroy(own->GetSceneObject());
    std::vector<UiDataStorage*> secondary;
    for (const Engine::Ref<UiDataStorage>& each : uiPanel->SecondaryDataStorage()) {
        UiDataStorage* storage = each.Get();
        if (!storage)
            continue;
        // Added before the check on the asset, so the panel gets its storage even when the asset
        // was initialised earlier. With two storages on one asset, both are listed but Initialise
        // runs for the first alone.
        secondary.push_back(storage);
        UiDataStorageAsset* asset = storage->UiAsset();
        if (std::find(sharedAssetMap.begin(), sharedAssetMap.end(), asset) != sharedAssetMap.end())
            continue;
        // The entry stays until ShutdownSharedAssets removes it, so panels loaded later find the
        // asset here and do not initialise it again.
        sharedAssetMap.emplace_back(asset);
        storage->Initialise(this);
    }
    std::shared_ptr<Panel> panel = factory(scene, *primary, secondary);
    panel->Adopt(*uiPanel, persistLoadedScene);
    // Must come before the translation: the key is read from the text the label shows, and
    // translating overwrites that text.
    panel->CollectTextKeys();
    if (localisationConverter)
        panel->TranslateTextKeys(*localisationConverter);
    // At this point the panel object and its scene exist already, so a name in use means giving
    // both up before the error is thrown.
    if (HasPanel(panelName)) {
        ReleaseManagedObject(*panel);
        scene->Unload(true);
        throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                        panelName);
    }
    panels.push_back({panelName, panel});
    // SetBlocked reached just the panels registered when the block began. This one is new, so it
    // is switched off by hand; the release of the last handle switches it on with the others.
    panel->BlockInput(true);
    return panel;
}

// The handle is taken by value, so the waiting routine keeps it alive. It may have been disposed
// in the meantime, hence the check.
Engine::Routine UiManager::DelayedDispose(std::shared_ptr<InputBlocker> handle) {
    co_await Engine::NextFrame();
    if (!handle->Disposed())
        handle->Dispose();
}

void UiManager::AtEndOfNextFrame(std::function<void()> action) {
    StartRoutine(RunAtEndOfNextFrame(std::move(action)));
}

// Two waits are needed: the first moves into the next frame, the second to the end of that frame.
// The action is held by value because the caller's copy is gone by then.
Engine::Routine UiManager::RunAtEndOfNextFrame(std::function<void()> action) {
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    action();
}

void UiManager::Close(Panel& panel) {
    // Releasing the panel leads to Unregister, which drops the list's reference. This one keeps
    // the object alive for the UnloadScene call that follows.
    const std::shared_ptr<IManaged> keep = panel.ManagedHandle();
    ReleaseManagedObject(panel);
    panel.UnloadScene();
}

void UiManager::SetActive(Panel& panel, bool active) { panel.SceneSetActive(active); }

// A linear search over the registered names. The returned reference does not keep the panel alive,
// so it must not be held past the panel's closing.
UiManager::Panel& UiManager::GetPanelByName(const std::string& name) const {
    for (const RegisteredPanel& entry : panels)
        if (entry.name == name)
            return *entry.panel;
    throw Engine::KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
}

bool UiManager::HasPanel(const std::string& name) const {
    return std::any_of(panels.begin(), panels.end(),
                       [&](const RegisteredPanel& entry) { return entry.name == name; });
}

void UiManager::Unregister(Panel& panel) {
    // Compares the object and not the name, so a panel turned down for a duplicate name cannot
    // push out the one registered under it.
    const auto found = std::find_if(panels.begin(), panels.end(), [&](const RegisteredPanel& entry) {
        return entry.panel.get() == &panel;
    });
    // A panel that never got into the list leaves here, and no Closed notification is posted for
    // it.
    if (found == panels.end())
        return;
    // Erased before the notification, so a listener that asks HasPanel already gets false. The
    // caller has to keep the panel alive, since the list's reference ends here.
    panels.erase(found);
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Closed));
}

// Input.

std::shared_ptr<UiManager::InputBlocker> UiManager::BlockInput() {
    return std::make_shared<InputBlocker>(*this);
}

void UiManager::SetBlocked(bool blocked) {
    // The copy holds its own references, so panels may come and go during the loop without
    // upsetting the iteration.
    const std::vector<RegisteredPanel> snapshot = panels;
    for (const RegisteredPanel& entry : snapshot)
        entry.panel->BlockInput(blocked);
}

// Blocked input counts as handled for any pointer, without asking the event system. With no event
// system the answer is false.
bool UiManager::IsHandlingInput(int pointerId) const {
    if (InputBlocked())
        return true;
    const Engine::SceneObject* object = eventSystemObject.Get();
    const auto* events = object ? object->GetComponent<Engine::EventSystem>() : nullptr;
    return events && events->IsPointerOverGameObject(pointerId);
}

void UiManager::TriggerSound(ButtonSound sound, const std::string& identifier) {
    // Left before the event is raised, so listeners never receive None.
    if (sound == ButtonSound::None)
        return;
    SoundHasTriggered.Invoke(sound, identifier);
    if (IUiSoundPlayer* player = SoundManager())
        player->PlayButtonSound(sound, 1.0f);
}

// The first caller in a frame gets true and the rest of that frame gets false. The stored frame
// starts at the largest 64-bit value, so frame 0 can be acquired too.
bool UiManager::AcquireSingleTouch() {
    const std::uint64_t frame = App().GetTime().frameCount;
    if (frame == singleTouchFrame)
        return false;
    singleTouchFrame = frame;
    return true;
}

// RunDelayedAction counts down with this step, so a timeScale of 0 holds up delayed actions and
// 0.5 doubles their wait.
float UiManager::DeltaTime() const { return TimeHelper::CappedUnscaledDeltaTime() * timeScale; }

UiManager::InputBlocker::InputBlocker(UiManager& owner) : manager(owner) {
    // Just the step from 0 to 1 switches the raycasters off. With two handles the count goes 1, 2,
    // 1, 0, and input returns at the last step.
    if (owner.blockInputReferenceCount++ == 0)
        owner.SetBlocked(true);
}

// Covers a handle dropped without Dispose; one already disposed must not lower the count a second
// time.
UiManager::InputBlocker::~InputBlocker() {
    if (!disposed)
        Release();
}

void UiManager::InputBlocker::Dispose() {
    if (disposed)
        throw Engine::InvalidOperationError("DisableHandle has already been disposed");
    Release();
}

void UiManager::InputBlocker::Release() {
    // Set before the manager is called, so anything that looks at the handle while panels are
    // switched on sees it as disposed.
    disposed = true;
    UiManager* owner = manager.Get();
    // The manager may be gone before the handle; there is then no count left to lower.
    if (owner && --owner->blockInputReferenceCount == 0)
        owner->SetBlocked(false);
}

// Lists.

UiDataStorageNode& UiManager::CloneListElement(Panel& panel, UiDataStorageNodeList& list,
                                               const std::string& customIdentifier, bool disabled) {
    ReferenceMap referenceMap;
    return CloneListElement(referenceMap, panel, list, customIdentifier, disabled);
}

UiDataStorageNode& UiManager::CloneListElement(ReferenceMap& referenceMap, Panel& panel,
                                               UiDataStorageNodeList& list,
                                               const std::string& customIdentifier, bool disabled) {
    UiDataStorageNode* element = list.Element();
    // Clone makes the same check, but the template's class is read below to call it, so null has
    // to be caught here first.
    if (!element)
        throw Engine::InvalidOperationError("The list " + list.GetDisplayName(0, {}) +
                                            " has no element to clone");
    return Clone(referenceMap, element->Type(), panel, list, customIdentifier, disabled);
}

UiDataStorageNode& UiManager::CloneListElement(const Engine::TypeInfo& elementClass, Panel& panel,
                                               UiDataStorageNodeList& list,
                                               const std::string& customIdentifier, bool disabled) {
    ReferenceMap referenceMap;
    return Clone(referenceMap, elementClass, panel, list, customIdentifier, disabled);
}

// All the CloneListElement forms end here. The copy is made in the asset of the panel's primary
// storage, so the list should belong to that data and not to a secondary storage.
UiDataStorageNode& UiManager::Clone(ReferenceMap& referenceMap, const Engine::TypeInfo& elementClass,
                                    Panel& panel, UiDataStorageNodeList& list,
                                    const std::string& customIdentifier, bool disabled) {
    UiDataStorageNode* element = list.Element();
    if (!element)
        throw Engine::InvalidOperationError("The list " + list.GetDisplayName(0, {}) +
                                            " has no element to clone");
    UiDataStorageNode& clone =
        panel.Data().UiAsset()->AddNode(referenceMap, elementClass, *element, customIdentifier);
    // The pair must be in the map before RemapReferences, so that a reference to the template
    // becomes one to the copy. When entries share a map, clone those referred to first: remapping
    // works with the pairs known at that moment.
    referenceMap.AddMapping(*element, clone);
    list.AddNode(clone, disabled);
    clone.RemapReferences(referenceMap);
    return clone;
}

void UiManager::RemoveListElement(Panel& panel, UiDataStorageNodeList& list, UiDataStorageNode& node) {
    RemoveListElement(node.Type(), panel, list, node);
}

void UiManager::RemoveListElement(const Engine::TypeInfo& elementClass, Panel& panel,
                                  UiDataStorageNodeList& list, UiDataStorageNode& node) {
    // The list lets go first, so it does not refer to a node that the asset has already removed.
    list.RemoveNode(node);
    panel.Data().UiAsset()->RemoveNode(elementClass, node);
}

// Formatting.

const std::vector<std::string>& UiManager::StringSuffixes() {
    static const std::vector<std::string> suffixes = [] {
        // The four named suffixes are followed by 26 doubled letters, made by the string
        // constructor that repeats a character twice. The list is built on first use and then
        // shared.
        std::vector<std::string> made = {"K", "M", "B", "T"};
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            made.emplace_back(2, letter);
        return made;
    }();
    return suffixes;
}

std::string UiManager::ShortValue(double value, const std::string& shortFormat) {
    // Infinity and NaN have no digits to cut, so they go straight to the formatter.
    if (!std::isfinite(value))
        return Engine::FormatNumber(value, shortFormat);
    // The sign is put before the digits, so that a negative value is cut like a positive one.
    const std::string whole = Engine::FormatNumber(std::abs(value), "0");
    if (whole.size() < 5)
        return Engine::FormatNumber(value, shortFormat);
    const std::size_t length = whole.size();
    // 12345 has 5 digits: group 1, 2 digits before the point, giving 12.3K. 1234567 has 7: group
    // 2, 1 digit before, giving 1.23M. 123456 has 3 digits before, so it gets no point and becomes
    // 123K.
    const std::size_t group = std::max<std::size_t>(1, (length - 1) / 3);
    const std::size_t before = (length - 1) % 3 + 1;
    std::string text = value < 0 ? "-" : "";
    text.append(whole, 0, before);
    if (before < 3) {
        text += '.';
        text.append(whole, before, 3 - before);
    }
    const std::vector<std::string>& suffixes = StringSuffixes();
    // The group counts thousands from 1 and the list from 0. Group 30 is the last with a suffix,
    // ZZ; from 94 digits on the text ends in question marks.
    text += group - 1 < suffixes.size() ? suffixes[group - 1] : "??";
    return text;
}

// For 3725 seconds the parts are 1 hour, 2 minutes and 5 seconds, shown as "1h 2m"; seconds are
// left out once there is an hour. 90 seconds gives "1m 30s" with a threshold of 1 and "1m" with 0.
// A full hour gives "1h" alone.
void UiManager::FormatTimeDynamic(std::string& builder, float time, int minutesThreshold) {
    builder.clear();
    const double hours = std::floor(time / 3600.0);
    const double rest = time - hours * 3600;
    const auto minutes = static_cast<long long>(std::floor(rest / 60));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(rest, 60.0)));
    if (hours > 0) {
        AppendNumber(builder, static_cast<long long>(hours));
        builder += 'h';
        if (minutes > 0) {
            builder += ' ';
            AppendNumber(builder, minutes);
            builder += 'm';
        }
    } else if (minutes <= minutesThreshold) {
        if (minutes > 0) {
            AppendNumber(builder, minutes);
            builder += "m ";
        }
        AppendNumber(builder, seconds);
        builder += 's';
    } else {
        AppendNumber(builder, minutes);
        builder += 'm';
    }
}

// The sign and fractions of a second are dropped. For 93784 seconds the parts are 1, 2, 3 and 4,
// so the format d'd 'hh gives "1d 02".
std::string UiManager::FormatTime(double seconds, const std::string& format) {
    const auto total = static_cast<long long>(std::floor(std::abs(seconds)));
    // Hours wrap at 24, so a format without d loses whole days: 90000 seconds is 25 hours and
    // shows as 01 under hh.
    const long long parts[] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
    std::string text;
    for (std::size_t at = 0; at < format.size();) {
        const char letter = format[at];
        // A backslash at the very end has nothing to escape; it falls through to the field lookup
        // and raises the FormatError.
        if (letter == '\\' && at + 1 < format.size()) {
            text += format[at + 1];
            at += 2;
            continue;
        }
        if (letter == '\'') {
            // A quote that is never closed takes the rest of the format as literal text.
            const std::size_t close = format.find('\'', at + 1);
            text.append(format, at + 1, (close == std::string::npos ? format.size() : close) - at - 1);
            at = close == std::string::npos ? format.size() : close + 1;
            continue;
        }
        // The length of a run of one letter is the least number of digits: mm turns 3 into 03,
        // while m leaves it as 3. Longer numbers are not cut.
        const std::size_t end = format.find_first_not_of(letter, at);
        const std::size_t run = (end == std::string::npos ? format.size() : end) - at;
        const char* fields = "dhms";
        const char* field = std::strchr(fields, letter);
        // strchr also finds the terminator of the field string, so a zero character would give
        // index 4, past the four parts. It is refused here along with unknown letters; a bare
        // colon is an error too and has to be quoted or escaped.
        if (!field || letter == '\0')
            throw Engine::FormatError("Input string was not in a correct format: '" + format + "'");
        std::string digits = std::to_string(parts[field - fields]);
        if (digits.size() < run)
            digits.insert(0, run - digits.size(), '0');
        text += digits;
        at += run;
    }
    return text;
}

// The manager's lifecycle.

void UiManager::OnCreated() {
    Manager::OnCreated();
    panels.clear();
    sharedAssetMap.clear();
}

void UiManager::OnInitialise() {
    Manager::OnInitialise();
    assetManager = Engine::Ref<AssetManagement::AssetManager>(
        &GetInitialiser()->AcquireManager<AssetManagement::AssetManager>());
    cacheManager = Engine::Ref<CacheManager>(&GetInitialiser()->AcquireManager<CacheManager>());
    LoadDefaultAssets();
    // The event system lives across scenes, so a repeated initialisation keeps the existing one
    // and does not register for the late update again. OnShutdown clears the reference, after
    // which a new one is made.
    if (eventSystemObject)
        return;
    Engine::SceneObject& object = Engine::SceneObject::Create("UiManagerEventSystem");
    object.KeepAcrossScenes();
    object.AddComponent<Engine::EventSystem>();
    object.AddComponent<StandaloneInputModuleExtended>();
    eventSystemObject = Engine::Ref<Engine::SceneObject>(object);
    RegisterForUpdate(UpdateType::LateUpdate);
}

void UiManager::LoadDefaultAssets() {
    greyscaleMaterial = WidgetMaterials::Of(App()).Get(GreyscaleImage::BaseMaterialName);
}

// Occlusion and taps.

bool UiManager::GetOcclusionArea(Engine::Rect& rect) const {
    rect = {};
    bool found = false;
    for (const RegisteredPanel& entry : panels) {
        Engine::Rect area;
        if (!entry.panel->GetOcclusionArea(area))
            continue;
        // The first area is taken as it is. A union with the zero rectangle would stretch the
        // result to the origin. Two panels covering x from 100 to 200 and from 300 to 400 give 100
        // to 400, gap included.
        rect = found ? RectExtensions::Union(rect, area) : RectExtensions::NonInverted(area);
        found = true;
    }
    return found;
}

// Tests against the bounding rectangle, so a spot in a gap between two panels counts as occluded.
bool UiManager::IsRectangleOccluded(const Engine::Rect& rect) const {
    Engine::Rect area;
    return GetOcclusionArea(area) && area.Overlaps(rect);
}

bool UiManager::HasCameraCanvas() const {
    return std::any_of(panels.begin(), panels.end(),
                       [](const RegisteredPanel& entry) { return entry.panel->HasCameraCanvas(); });
}

StandaloneInputModuleExtended* UiManager::InputModule() const {
    const Engine::SceneObject* object = eventSystemObject.Get();
    return object ? object->GetComponent<StandaloneInputModuleExtended>() : nullptr;
}

UpdateState UiManager::OnLateUpdate() {
    const glm::vec2 screen = Engine::UiSystem::Of(App()).ScreenSize();
    const bool occluded = IsRectangleOccluded({0, 0, screen.x, screen.y});
    // Notifications go out on a change alone, not in each frame. The flag is stored first, so
    // listeners that ask IsScreenOccluded get the new state.
    if (occluded != screenOccluded) {
        screenOccluded = occluded;
        if (occluded)
            Trigger(ScreenHasBecomeOccludedByUiNotification());
        else
            Trigger(ScreenHasStoppedBeingOccludedByUiNotification());
    }
    return UpdateState::Updating;
}

void UiManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    const std::vector<RegisteredPanel> snapshot = panels;
    for (const RegisteredPanel& entry : snapshot)
        entry.panel->OnPause(paused);
}

void UiManager::ShutdownSharedAssets(bool all) {
    // Iterates over a copy because entries are erased from the original inside the loop.
    const std::vector<Engine::Ref<UiDataStorageAsset>> snapshot = sharedAssetMap;
    for (const Engine::Ref<UiDataStorageAsset>& each : snapshot) {
        UiDataStorageAsset* asset = each.Get();
        // A persistent asset stays in the list unless everything is shut down, so a later load
        // still finds it initialised. References whose asset is gone are erased without further
        // work.
        if (asset && !all && asset->Persistent())
            continue;
        if (asset) {
            asset->Shutdown();
            asset->Unload();
        }
        std::erase(sharedAssetMap, each);
    }
}

void UiManager::OnDeactivate() {
    ShutdownSharedAssets(false);
    Manager::OnDeactivate();
}

void UiManager::OnShutdown() {
    ShutdownSharedAssets(true);
    const std::vector<RegisteredPanel> snapshot = panels;
    // Just the persistent panels have their scenes unloaded here; the others are passed over.
    for (const RegisteredPanel& entry : snapshot)
        if (entry.panel->Persistent())
            entry.panel->UnloadScene();
    if (Engine::SceneObject* object = eventSystemObject.Get())
        App().Destroy(*object);
    eventSystemObject = nullptr;
    Manager::OnShutdown();
}

// Panels.

UiManager::Panel::Panel(std::shared_ptr<IScene> loaded, UiDataStorage& primary,
                        std::vector<UiDataStorage*> secondaryData)
    : scene(std::move(loaded)), data(primary) {
    for (UiDataStorage* each : secondaryData)
        secondaryDataList.emplace_back(each);
}

// Runs after the constructor, so a derived panel's constructor can use the scene and the data, but
// still sees an empty canvas list and Persistent as false.
void UiManager::Panel::Adopt(UiPanel& panel, bool persistLoadedScene) {
    uiPanel = Engine::Ref<UiPanel>(panel);
    canvasList = panel.CanvasList();
    legacyRaycasterList = panel.LegacyRaycasterList();
    persistent = persistLoadedScene;
}

// Expects labels that still show their authored text; a label already translated would no longer
// carry the prefix and would be missed.
void UiManager::Panel::CollectTextKeys() {
    for (Engine::SceneObject* root : scene->RootSceneObjectList()) {
        std::vector<Engine::TextLabel*> labels;
        root->GetComponentsInChildren(labels, true);
        for (Engine::TextLabel* label : labels)
            if (label->Text().starts_with(LocalisationHelper::Prefix))
                keyedTexts.push_back({Engine::Ref<Engine::TextLabel>(*label), label->Text()});
    }
}

// Works from the stored key and not from the text on show, so it can be repeated for each change
// of language. Labels destroyed since are skipped.
void UiManager::Panel::TranslateTextKeys(ILocalisationConverter& converter) {
    for (const KeyedText& each : keyedTexts)
        if (Engine::TextLabel* label = each.label.Get())
            label->SetText(converter.ConvertLocalisationText(each.key));
}

// The pointer leads into keyedTexts and is good until that list changes.
const std::string* UiManager::Panel::TextKeyOf(const Engine::TextLabel& label) const {
    for (const KeyedText& each : keyedTexts)
        if (each.label.Get() == &label)
            return &each.key;
    return nullptr;
}

std::string UiManager::AuthoredTextKey(const Engine::TextLabel& label) const {
    for (const auto& [name, panel] : panels)
        if (const std::string* key = panel->TextKeyOf(label))
            return *key;
    return {};
}

// Labels are paired by position, the first of the original with the first of the copy, which holds
// while both have the same structure. A differing count ends the method with nothing recorded.
void UiManager::CopyTextKeys(const Engine::SceneObject& original, const Engine::SceneObject& copy) {
    std::vector<Engine::TextLabel*> originals, copies;
    original.GetComponentsInChildren(originals, true);
    copy.GetComponentsInChildren(copies, true);
    if (originals.size() != copies.size())
        return; // not a copy of it
    // Rows come and go: the labels of those gone are forgotten first.
    for (const auto& [name, panel] : panels)
        std::erase_if(panel->keyedTexts, [](const Panel::KeyedText& each) { return !each.label; });
    for (std::size_t i = 0; i < originals.size(); ++i)
        for (const auto& [name, panel] : panels)
            if (const std::string* key = panel->TextKeyOf(*originals[i])) {
                // The key is copied into the new entry before the list can grow and move its
                // contents. The break then leaves the loop, so the old pointer is not used again.
                panel->keyedTexts.push_back({Engine::Ref<Engine::TextLabel>(*copies[i]), *key});
                break;
            }
}

// Labels are translated before the event, so listeners find the new texts in place. Without a
// converter the event is still raised.
void UiManager::LanguageChanged() {
    if (localisationConverter)
        for (const auto& [name, panel] : panels)
            panel->TranslateTextKeys(*localisationConverter);
    LanguageHasChanged.Invoke();
}

void UiManager::Panel::BlockInput(bool blocked) {
    auto apply = [blocked](const std::vector<Engine::Ref<Engine::Raycaster>>& raycasters) {
        for (const Engine::Ref<Engine::Raycaster>& each : raycasters)
            if (Engine::Raycaster* raycaster = each.Get())
                raycaster->SetEnabled(!blocked);
    };
    // Two sources are covered: the list copied in Adopt, and the UiPanel's own list, read at each
    // call so that raycasters added later are included.
    apply(legacyRaycasterList);
    if (UiPanel* panel = uiPanel.Get())
        apply(panel->RaycasterList());
}

bool UiManager::Panel::GetOcclusionArea(Engine::Rect& rect) const {
    rect = {};
    bool found = false;
    if (const UiPanel* panel = uiPanel.Get())
        for (const Engine::Ref<Occluder>& each : panel->OccluderList()) {
            const Occluder* occluder = each.Get();
            Engine::Rect area;
            if (!occluder || !occluder->GetOccludedArea(area))
                continue;
            // As in the manager's method, the first area starts the rectangle so that the origin
            // is not drawn into it.
            rect = found ? RectExtensions::Union(rect, area) : RectExtensions::NonInverted(area);
            found = true;
        }
    return found;
}

bool UiManager::Panel::HasCameraCanvas() const {
    return std::any_of(canvasList.begin(), canvasList.end(), [](const Engine::Ref<Engine::Canvas>& each) {
        const Engine::Canvas* canvas = each.Get();
        return canvas && canvas->GetRenderMode() != Engine::RenderMode::Overlay;
    });
}

// Asks this panel's graphic raycasters directly, not the event system, so a hit counts even where
// another panel lies on top. Raycasters of other classes are ignored.
bool UiManager::Panel::IsTouchOver(glm::vec2 screenPosition) const {
    UiPanel* panel = uiPanel.Get();
    const UiManager* manager = Manager();
    if (!panel || !manager)
        return false;
    const Engine::SceneObject* events = manager->EventSystemObject();
    Engine::EventSystem* system = events ? events->GetComponent<Engine::EventSystem>() : nullptr;
    std::vector<Engine::RaycastResult> hits;
    // Loops over a copy of the live list, so a change to it during a raycast does not disturb the
    // iteration.
    for (const Engine::Ref<Engine::Raycaster>& each : std::vector(panel->RaycasterList()))
        if (auto* raycaster = dynamic_cast<GraphicRaycaster*>(each.Get()))
            raycaster->Raycast(screenPosition, system, hits);
    return !hits.empty();
}

void UiManager::Panel::SceneSetActive(bool active) { scene->SetActive(active); }

void UiManager::Panel::UnloadScene() { scene->Unload(true); }

// The panel may be destroyed by the time the manager's Close returns, so callers should not touch
// it afterwards unless they hold a reference.
void UiManager::Panel::Close() {
    if (UiManager* owner = Manager())
        owner->Close(*this);
}

void UiManager::Panel::OnShutdown() {
    UiManager* owner = Manager();
    SceneSetActive(false);
    // The set is emptied before the loop, so the loop owns the handles it walks over. Stopping a
    // blocked action's routine drops its input handle and so ends that block.
    for (Engine::RoutineHandle routine : std::exchange(delayedActionSet, {}))
        if (owner)
            owner->StopRoutine(routine);
    // Comes before the data is shut down, so listeners to the Closed notification can still read
    // the panel's nodes.
    if (owner)
        owner->Unregister(*this);
    if (UiDataStorage* storage = data.Get()) {
        storage->Shutdown();
        storage->Unload();
    }
    ManagedObject::OnShutdown();
}

void UiManager::Panel::DelayedAction(float delay, std::function<void()> action) {
    // Needs a live manager: the pointer is used without a check, here and in DelayedActionBlocked.
    UiManager& owner = *Manager();
    delayedActionSet.push_back(owner.StartRoutine(owner.RunDelayedAction(delay, std::move(action), nullptr)));
}

void UiManager::Panel::DelayedActionBlocked(float delay, std::function<void()> action) {
    UiManager& owner = *Manager();
    // BlockInput is called while the routine's arguments are built, so the block starts with this
    // call and not with the routine's first step.
    delayedActionSet.push_back(
        owner.StartRoutine(owner.RunDelayedAction(delay, std::move(action), owner.BlockInput())));
}

Engine::Routine UiManager::RunDelayedAction(float delay, std::function<void()> action,
                                            std::shared_ptr<InputBlocker> handle) {
    // The routine owns the block: a stopped routine drops it, and dropping a handle disposes it.
    while (delay > 0) {
        // The step is taken off before the wait. A delay of 0.05 with steps of 0.02 falls to 0.03,
        // 0.01 and -0.01, so the action runs after three frames.
        delay -= DeltaTime();
        co_await Engine::NextFrame();
    }
    // Runs while the block still holds, so a panel the action opens or closes does so with input
    // off.
    action();
    if (handle)
        handle->Dispose();
}

std::string UiManager::Panel::AmbiguousMessage(const std::vector<UiDataStorageNode*>& candidates) {
    std::string text = "There are two configs in the data and no identifier was specified: ";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0)
            text += ", ";
        // Adds each candidate as its class name with the identifier in brackets, so the reader of
        // the error can see which identifiers to choose from; an empty identifier shows as empty
        // brackets.
        text += candidates[i]->Type().Name() + "[" + candidates[i]->Identifier() + "]";
    }
    return text;
}

} // namespace Torvane::Ui
