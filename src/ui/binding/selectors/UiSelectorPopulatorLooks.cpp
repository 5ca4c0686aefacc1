/*
 * Turns a selector's current state into something visible: a sprite, a colour, an alpha, a scroll
 * position, a copied object or playing particles; the phase image goes by sibling index instead.
 * Setup finds the target, and where a default look is needed it reads that look before anything is
 * written. Values made per entry sit in lists parallel to `stateList`, so the index that FindEntry
 * yields also picks the value. Refresh depends on those lists, so it needs a successful Setup
 * first. Populators whose values or subscriptions hang on the selector node renew them in
 * Register.
 */
#include "ui/binding/selectors/UiSelectorPopulatorLooks.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiParticles.h"
#include "ui/binding/images/SpriteNames.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/widgets/images/TorvaneImage.h"
#include "ui/widgets/scroll/ScrollViewSelector.h"

#include <algorithm>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorImage)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorImageColour)
VANTREL_REGISTER(Torvane::Ui::UiPhasePopulatorImage)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorAlpha)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorScrollView)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorPrefab)
VANTREL_REGISTER(Torvane::Ui::UiParticleSelectorActivatePopulator)

namespace Torvane::Ui {

namespace {

/// The smallest positive float: a fade this short, or an alpha this low, counts as none.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// The first entry named `state`, or none.
template <typename TEntry>
const TEntry* FindEntry(const std::vector<TEntry>& entries, const std::string& state, std::size_t& index) {
    // The comparison is exact, case included. On a miss `index` ends at `entries.size()`, which is
    // out of range, so callers test the returned pointer before they index a parallel list.
    for (index = 0; index < entries.size(); ++index)
        if (entries[index].state == state)
            return &entries[index];
    return nullptr;
}

} // namespace

// The picture written to.

std::string SelectorGraphic::Sprite() const {
    // Each constructor sets just one of the two pointers, so the order of the tests never has to
    // choose between two pictures. A default-made graphic has neither: its setters do nothing and
    // its colour is a default `Colour`.
    return SpriteName(torvane ? torvane->GetSprite() : image ? image->GetSprite() : nullptr);
}

void SelectorGraphic::SetSprite(const std::string& name) const {
    if (torvane)
        ShowSprite(*torvane, name);
    else if (image)
        ShowSprite(*image, name);
}

Engine::Colour SelectorGraphic::Colour() const {
    return torvane ? torvane->GetColour() : image ? image->GetColour() : Engine::Colour{};
}

void SelectorGraphic::SetColour(Engine::Colour colour) const {
    if (torvane)
        torvane->SetColour(colour);
    else if (image)
        image->SetColour(colour);
}

// The looks of image entries.

template <typename TEntry>
void SelectorImageLooks::Capture(const SelectorGraphic& graphic, const std::vector<TEntry>& entries) {
    // The defaults are read first because every value below is handed one. Reading them after Show
    // has run would take a state's look for the authored one. The body of this template is in a
    // source file, so a caller in another source file would need an explicit instantiation.
    defaultSprite = graphic.Sprite();
    defaultColour = graphic.Colour();
    spriteValues.clear();
    colourValues.clear();
    for (const TEntry& entry : entries) {
        UiDataStorageNodeImage* node = entry.imageData.Get();
        // An entry without a node still adds a null, which keeps the positions aligned: for
        // entries with node A, no node and node B, index 2 still reaches B's sprite and colour.
        spriteValues.push_back(
            node ? std::make_unique<UiPopulator::StringValue>(&node->sprite, node, defaultSprite) : nullptr);
        colourValues.push_back(
            node ? std::make_unique<UiPopulator::ColourValue>(&node->colour, node, defaultColour) : nullptr);
    }
}

void SelectorImageLooks::Show(const SelectorGraphic& graphic, std::optional<std::size_t> at) const {
    // Testing the sprite value is enough for both, since Capture fills or leaves null the two
    // lists together. Sprite and colour are written as a pair, so no colour is left over from the
    // previous state.
    if (at && spriteValues[*at]) {
        graphic.SetSprite(spriteValues[*at]->Value());
        graphic.SetColour(colourValues[*at]->Value());
        return;
    }
    graphic.SetSprite(defaultSprite);
    graphic.SetColour(defaultColour);
}

// Image.

void UiSelectorPopulatorImage::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    // The quoted names are the keys that authored entries use, as in `{ state: Open, imageData:
    // OpenImage }`; changing one breaks content that is already written.
    record.Field("state", &Entry::state).Field("imageData", &Entry::imageData);
}

void UiSelectorPopulatorImage::Describe(Engine::TypeBuilder<UiSelectorPopulatorImage>& type) {
    type.Field("image", &UiSelectorPopulatorImage::image)
        .Field("torvaneImage", &UiSelectorPopulatorImage::torvaneImage)
        .Field("editorStateIndex", &UiSelectorPopulatorImage::editorStateIndex)
        .Field("stateList", &UiSelectorPopulatorImage::stateList);
}

// Prefers the framework image, in the same order as Setup tries the targets. The two orders belong
// together: the look captured must come from the picture that Refresh writes to.
SelectorGraphic UiSelectorPopulatorImage::Graphic() const {
    if (TorvaneImage* framework = torvaneImage.Get())
        return SelectorGraphic(framework);
    return SelectorGraphic(image.Get());
}

bool UiSelectorPopulatorImage::Setup() {
    if (!UiSelectorPopulator::Setup() || stateList.empty())
        return false;
    if (!Target(torvaneImage) && !Target(image))
        return false;
    // Capture reads through Graphic, so a target has to be found first. The values are tied to the
    // image nodes of the entries and not to the selector node, which is why this class needs no
    // rebuild in Register.
    looks.Capture(Graphic(), stateList);
    return true;
}

void UiSelectorPopulatorImage::Refresh() {
    std::size_t at = 0;
    const Entry* entry = FindEntry(stateList, StateString(), at);
    // An index is passed on only for a found entry; `nullopt` makes Show use the look captured at
    // set-up.
    looks.Show(Graphic(), entry ? std::optional<std::size_t>(at) : std::nullopt);
}

// Image colour.

void UiSelectorPopulatorImageColour::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("colourData", &Entry::colourData);
}

void UiSelectorPopulatorImageColour::Describe(Engine::TypeBuilder<UiSelectorPopulatorImageColour>& type) {
    type.Field("image", &UiSelectorPopulatorImageColour::image)
        .Field("torvaneImage", &UiSelectorPopulatorImageColour::torvaneImage)
        .Field("stateList", &UiSelectorPopulatorImageColour::stateList);
}

// The engine image comes first here, the reverse of UiSelectorPopulatorImage, and Setup tries the
// targets in that same reversed order.
SelectorGraphic UiSelectorPopulatorImageColour::Graphic() const {
    if (Engine::UiImage* plain = image.Get())
        return SelectorGraphic(plain);
    return SelectorGraphic(torvaneImage.Get());
}

bool UiSelectorPopulatorImageColour::Setup() {
    if (!UiSelectorPopulator::Setup() || stateList.empty())
        return false;
    if (!Target(image) && !Target(torvaneImage))
        return false;
    defaultColour = Graphic().Colour();
    MakeValues();
    return true;
}

void UiSelectorPopulatorImageColour::Register(UiDataStorageNode& node) {
    // The base goes first so that Node() gives the new node when the values are remade. Before
    // set-up nothing is made, because `defaultColour` has not been read yet. Later calls keep the
    // default from set-up, as the image may by now show a state's colour.
    UiSelectorPopulator::Register(node);
    if (WasSetup())
        MakeValues(); // held by the new node
}

void UiSelectorPopulatorImageColour::MakeValues() {
    colours.clear();
    colourValues.clear();
    for (const Entry& entry : stateList) {
        // `colours` owns the authored values and `colourValues` points into them. Each one is a
        // separate heap object, so growth of the vector doesn't move it, but the two lists must be
        // rebuilt together.
        colours.push_back(entry.colourData.Authored() ? entry.colourData.Make() : nullptr);
        colourValues.push_back(
            colours.back() ? std::make_unique<ColourValue>(colours.back().get(), Node(), defaultColour)
                           : nullptr);
    }
}

void UiSelectorPopulatorImageColour::Refresh() {
    std::size_t at = 0;
    const Entry* entry = FindEntry(stateList, StateString(), at);
    // `colourValues[at]` is read only when an entry was found, since `at` is past the end
    // otherwise. A null value, from an entry without a colour, falls back to the default.
    Graphic().SetColour(entry && colourValues[at] ? colourValues[at]->Value() : defaultColour);
}

// Phase image.

void UiPhasePopulatorImage::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("imageData", &Entry::imageData);
}

void UiPhasePopulatorImage::Describe(Engine::TypeBuilder<UiPhasePopulatorImage>& type) {
    type.Field("phaseTransform", &UiPhasePopulatorImage::phaseTransform)
        .Field("image", &UiPhasePopulatorImage::image)
        .Field("torvaneImage", &UiPhasePopulatorImage::torvaneImage)
        .Field("stateList", &UiPhasePopulatorImage::stateList);
}

SelectorGraphic UiPhasePopulatorImage::Graphic() const {
    if (TorvaneImage* framework = torvaneImage.Get())
        return SelectorGraphic(framework);
    return SelectorGraphic(image.Get());
}

bool UiPhasePopulatorImage::Setup() {
    // Refusing an empty list here also protects Refresh, which takes the remainder by the list's
    // size and would otherwise divide by zero.
    if (stateList.empty() || !Target(phaseTransform))
        return false;
    if (!Target(torvaneImage) && !Target(image))
        return false;
    looks.Capture(Graphic(), stateList);
    return true;
}

void UiPhasePopulatorImage::Refresh() {
    // With three entries, the row at sibling index 4 shows entry 4 % 3 = 1. The index is read at
    // every refresh, so a row that moves among its siblings changes its look. If the rectangle is
    // gone, the last look stays.
    if (const Engine::RectTransform* row = phaseTransform.Get())
        looks.Show(Graphic(), row->SiblingIndex() % stateList.size());
}

// Alpha.

void UiSelectorPopulatorAlpha::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("alphaData", &Entry::alphaData);
}

void UiSelectorPopulatorAlpha::Describe(Engine::TypeBuilder<UiSelectorPopulatorAlpha>& type) {
    type.Field("canvasGroup", &UiSelectorPopulatorAlpha::canvasGroup)
        .Field("duration", &UiSelectorPopulatorAlpha::duration)
        .Field("disableRaycastAtZero", &UiSelectorPopulatorAlpha::disableRaycastAtZero)
        .Field("stateList", &UiSelectorPopulatorAlpha::stateList);
}

bool UiSelectorPopulatorAlpha::Setup() {
    if (!UiSelectorPopulator::Setup() || stateList.empty() || !Target(canvasGroup))
        return false;
    // Starting with the target equal to the group's own alpha means that a first state asking for
    // that alpha reports no fade, while any other alpha starts one from the authored value.
    defaultAlpha = targetAlpha = canvasGroup->Alpha();
    MakeValues();
    return true;
}

void UiSelectorPopulatorAlpha::Register(UiDataStorageNode& node) {
    UiSelectorPopulator::Register(node);
    if (WasSetup())
        MakeValues(); // held by the new node
}

void UiSelectorPopulatorAlpha::MakeValues() {
    alphas.clear();
    alphaValues.clear();
    for (const Entry& entry : stateList) {
        // Null marks an entry without an alpha and keeps the index in step with `stateList`. The
        // object made here must live as long as the FloatValue that points to it.
        alphas.push_back(entry.alphaData.Authored() ? entry.alphaData.Make() : nullptr);
        alphaValues.push_back(alphas.back()
                                  ? std::make_unique<FloatValue>(alphas.back().get(), Node(), defaultAlpha)
                                  : nullptr);
    }
}

float UiSelectorPopulatorAlpha::AlphaFor(const std::string& state) const {
    std::size_t at = 0;
    const Entry* entry = FindEntry(stateList, state, at);
    // Called at every refresh, so a changed value behind the same state also gives a new target
    // and starts a fade.
    return entry && alphaValues[at] ? alphaValues[at]->Value() : defaultAlpha;
}

void UiSelectorPopulatorAlpha::Write(Engine::CanvasGroup& group, float alpha) const {
    group.SetAlpha(alpha);
    // With the flag off, the group's raycast setting is left alone. With it on, an alpha of 0
    // blocks nothing and 0.01 already blocks.
    if (disableRaycastAtZero)
        group.SetBlocksRaycasts(alpha > Epsilon);
}

void UiSelectorPopulatorAlpha::Refresh() {
    UiDataStorageNodeSelector* selector = Selector();
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!selector || !group)
        return;
    const float target = AlphaFor(selector->CurrentStateString());
    // Both tests are needed: in mid-fade the target is unchanged but the group's alpha has not
    // reached it yet, and the fade must go on.
    if (target == targetAlpha && group->Alpha() == targetAlpha)
        return;                                               // at rest
    const std::string state = selector->CurrentStateString(); // a copy: handlers may change the state
    if (target != targetAlpha) {
        targetAlpha = target;
        selector->OnStateChangeStarted(state);
        // The rate is worked out once per fade, from the alpha after the start handlers have run.
        // Going from 1 to 0 over 0.25 seconds gives -4 a second; turning back to 1 at 0.6 gives
        // 0.4 / 0.25 = 1.6.
        rate = duration > Epsilon ? (target - group->Alpha()) / duration : 0;
        // A new target that the group already has reports start and end in the same refresh. The
        // return below then keeps the end from being reported twice.
        if (group->Alpha() == targetAlpha)
            selector->OnStateChangeEnded(state);
    }
    // Read again because the handlers called above may have written to the group.
    const float alpha = group->Alpha();
    if (alpha == targetAlpha)
        return;
    float next = targetAlpha;
    if (duration > Epsilon) {
        const UiManager* manager = selector->Manager();
        // At -4 a second and 0.1 seconds a frame, 1 goes to 0.6, then 0.2, then -0.2, which is
        // clamped to 0. Without a manager no time passes and the alpha stays. A duration of zero
        // skips this block and jumps to the target.
        next = alpha + rate * (manager ? manager->DeltaTime() : 0.0f);
        if ((rate > 0 && next > targetAlpha) || (rate < 0 && next < targetAlpha))
            next = targetAlpha; // stops on the target rather than passing it
    }
    Write(*group, next);
    // The exact comparison works because the last step is set to `targetAlpha` itself rather than
    // to a computed sum near it.
    if (next == targetAlpha)
        selector->OnStateChangeEnded(state);
}

// Scroll view.

void UiSelectorPopulatorScrollView::Describe(Engine::TypeBuilder<UiSelectorPopulatorScrollView>& type) {
    type.Field("scrollViewSelector", &UiSelectorPopulatorScrollView::scrollViewSelector);
}

bool UiSelectorPopulatorScrollView::Setup() {
    if (!UiSelectorPopulator::Setup() || !Target(scrollViewSelector))
        return false;
    Subscribe();
    return true;
}

void UiSelectorPopulatorScrollView::Register(UiDataStorageNode& node) {
    UiSelectorPopulator::Register(node);
    if (WasSetup()) {
        // The old subscription goes before the new one is made, since Subscribe overwrites both
        // the remembered node and the subscription id.
        Unsubscribe();
        Subscribe();
    }
}

void UiSelectorPopulatorScrollView::Subscribe() {
    // Keeps its own reference to the node, because `selectorData` may name another one by the time
    // Unsubscribe runs. The callback forgets the last state, so setting the same state again makes
    // the next Refresh scroll again.
    subscribed = selectorData;
    subscription = subscribed->stateSetAction.Subscribe(Token(), [this] { previousState.reset(); });
}

void UiSelectorPopulatorScrollView::Unsubscribe() {
    // Nothing is left to cancel if the node is gone. Clearing the reference afterwards makes a
    // second call do nothing.
    if (UiDataStorageNodeSelector* selector = subscribed.Get())
        selector->stateSetAction.Unsubscribe(subscription);
    subscribed = {};
}

void UiSelectorPopulatorScrollView::Shutdown() {
    Unsubscribe();
    UiSelectorPopulator::Shutdown();
}

void UiSelectorPopulatorScrollView::Refresh() {
    ScrollViewSelector* view = scrollViewSelector.Get();
    if (!view)
        return;
    const std::string& state = StateString();
    // The state is remembered only once Select returns true, so a view that refuses is asked again
    // at the next refresh.
    if ((!previousState || *previousState != state) && view->Select(state))
        previousState = state;
}

// Object template.

void UiSelectorPopulatorPrefab::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state)
        .Field("prefabData", &Entry::prefabData)
        .Field("progress", &Entry::progress);
}

void UiSelectorPopulatorPrefab::Describe(Engine::TypeBuilder<UiSelectorPopulatorPrefab>& type) {
    type.Field("stateList", &UiSelectorPopulatorPrefab::stateList);
}

bool UiSelectorPopulatorPrefab::Setup() {
    if (!UiSelectorPopulator::Setup() || stateList.empty())
        return false;
    // Null when the object's transform is not a RectTransform; Refresh then falls back to the
    // plain transform if the parent value yields none.
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    built.clear();
    for (const Entry& entry : stateList) {
        // `made` is valid only within this pass, as the next `emplace_back` may move the vector's
        // storage. Both of its values are set together or stay null together, so Refresh tests
        // `prefab` alone before using `parent`.
        Built& made = built.emplace_back();
        if (UiDataStorageNodePrefab* node = entry.prefabData.Get()) {
            made.prefab = std::make_unique<ElementValue<Engine::Ref<Engine::SceneObject>>>(
                &node->prefab, node, Engine::Ref<Engine::SceneObject>());
            made.parent = std::make_unique<RectTransformChildValue>(&node->parent, node, own);
        }
    }
    prefabController = std::make_unique<UiPrefabController>();
    return true;
}

// Drops the copy and its binding but leaves `prefabReference` to the caller, which in a swap
// already holds the new template.
void UiSelectorPopulatorPrefab::DestroyInstance() {
    if (Engine::SceneObject* copy = prefabInstance.Get())
        App().Destroy(*copy);
    prefabInstance = {};
    instanceData = {};
}

void UiSelectorPopulatorPrefab::Refresh() {
    std::size_t at = 0;
    const Entry* entry = FindEntry(stateList, StateString(), at);
    if (entry && built[at].prefab) {
        const Engine::Ref<Engine::SceneObject>& wanted = built[at].prefab->Value();
        // Compares templates and not states: when two states share a template, the copy survives
        // the change and stays bound to the node it was set up with.
        if (wanted != prefabReference) {
            prefabReference = wanted;
            if (prefabInstance) {
                // The copy leaves the node it was bound to, which need not be this state's.
                if (UiDataStorageNodePrefab* owner = instanceData.Get())
                    owner->OnInstanceRemoved(prefabController->Instance());
                DestroyInstance();
            }
            // A node with an empty template ends here with no copy, the old one having just been
            // destroyed.
            if (const Engine::SceneObject* source = prefabReference.Get()) {
                Engine::Transform* under = built[at].parent->Value().RectTransform();
                prefabInstance = Engine::Ref<Engine::SceneObject>(
                    &Engine::Instantiate(*source, under ? under : &GetTransform()));
                // Records the node that this copy is bound to, so that a later swap reports the
                // removal to that node even when the state has moved on to another.
                instanceData = entry->prefabData;
                prefabController->SetupInstance(*entry->prefabData, *prefabInstance, &entry->progress);
            }
        }
    } else {
        // Forgetting the template matters: on return to the same state `wanted` would otherwise
        // equal it, and no new copy would be made.
        prefabReference = {};
        DestroyInstance();
    }
    // The copy's components go with it: nothing to push while there is none.
    if (prefabInstance)
        prefabController->Refresh();
}

void UiSelectorPopulatorPrefab::Shutdown() {
    prefabController.reset();
    UiSelectorPopulator::Shutdown();
}

// Particle systems.

void UiParticleSelectorActivatePopulator::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state)
        .Field("activateParticleSystemList", &Entry::activateParticleSystemList);
}

void UiParticleSelectorActivatePopulator::Describe(
    Engine::TypeBuilder<UiParticleSelectorActivatePopulator>& type) {
    type.Field("stateList", &UiParticleSelectorActivatePopulator::stateList);
}

bool UiParticleSelectorActivatePopulator::Setup() {
    return UiSelectorPopulator::Setup() && !stateList.empty();
}

std::vector<Engine::UiParticles*> UiParticleSelectorActivatePopulator::Systems(const Entry& entry) {
    std::vector<Engine::UiParticles*> systems;
    for (const Engine::Ref<Engine::UiParticles>& each : entry.activateParticleSystemList)
        if (Engine::UiParticles* system = each.Get()) {
            std::vector<Engine::UiParticles*> below;
            system->GetSceneObject().GetComponentsInChildren(below);
            // Puts the listed system ahead of those below it, whether or not the search found it
            // as well; the check below drops repeats. A list of A and B, with B below A, gives A
            // and B once each.
            below.insert(below.begin(), system);
            for (Engine::UiParticles* one : below)
                if (std::find(systems.begin(), systems.end(), one) == systems.end())
                    systems.push_back(one); // each plays once, though listed twice
        }
    return systems;
}

void UiParticleSelectorActivatePopulator::Refresh() {
    const std::string& state = StateString();
    // `previousState` is empty until the first run, so even an empty first state is acted on.
    // After that, Play is not repeated while the state stays the same.
    if (previousState && *previousState == state)
        return;
    std::size_t at = 0;
    const Entry* entry = FindEntry(stateList, state, at); // the first only: no list of names here
    // A state without an entry chooses nothing, so the loop below stops the systems of every
    // entry.
    const std::vector<Engine::UiParticles*> chosen =
        entry ? Systems(*entry) : std::vector<Engine::UiParticles*>();
    for (Engine::UiParticles* system : chosen)
        system->Play();
    for (const Entry& each : stateList)
        for (Engine::UiParticles* system : Systems(each))
            if (std::find(chosen.begin(), chosen.end(), system) == chosen.end())
                system->Stop();
    previousState = state;
}

} // namespace Torvane::Ui
