/*
 * Implements the managers and initialisers that the scene tests observe. Hooks and notification
 * listeners append lines to one vector shared by the whole process, so a test can read events from
 * several objects in the order they happened. Optional callbacks let a test step into a hook,
 * usually after the hook has done its own work. Loading goes further and requests an asset and a
 * panel scene under the handle of the asset phase.
 */
#include "core/scenes/SceneTestTypes.h"

#include "core/scenes/SceneNotifications.h"
#include "engine/app/Application.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(SceneTest::Tuning)
VANTREL_REGISTER(SceneTest::Crate)
VANTREL_REGISTER(SceneTest::Recorder)
VANTREL_REGISTER(SceneTest::Plain)
VANTREL_REGISTER(SceneTest::Loading)
VANTREL_REGISTER(SceneTest::TestSceneInitialiser)
VANTREL_REGISTER(SceneTest::FirstInitialiser)
VANTREL_REGISTER(SceneTest::SecondInitialiser)

namespace SceneTest {

using namespace Torvane;

// Built on first use and then kept until the process ends, so lines outlast a test unless
// something empties the vector. The reference lets callers do that.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An exception_ptr can be read only by rethrowing it. The pointer must not be null, and an error
// that does not derive from std::exception leaves this function uncaught.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

void Tuning::Describe(Engine::TypeBuilder<Tuning>& type) { type.Field("speed", &Tuning::speed); }

void Crate::Describe(Engine::TypeBuilder<Crate>& type) { type.Field("size", &Crate::size); }

// The prefix is the name of the concrete class: a hook inherited from Recorder writes
// "Loading:..." when a Loading manager runs it.
void Recorder::Note(const std::string& line) const { Journal().push_back(Type().Name() + ":" + line); }

void Recorder::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    Note(firstActivation ? "activate first" : "activate again");
}

void Recorder::OnDeactivate() {
    // Written before the base call, the reverse of OnActivate, so the line marks the start of the
    // step and not its end.
    Note("deactivate");
    Manager::OnDeactivate();
}

void Recorder::OnShutdown() {
    Note("shutdown");
    Manager::OnShutdown();
}

void Recorder::OnLoadSceneAssets(IAssetHandle& parentHandle) {
    Note("load scene assets");
    // If the callback throws, the journal line is already there and the error goes on to whoever
    // called the hook.
    if (onLoadSceneAssets)
        onLoadSceneAssets(parentHandle);
}

void Recorder::OnAssetSceneLoaded(IScene& scene, IAssetHandle&) {
    // Records the active scene as well, since the loaded scene need not be the active one while
    // the hook runs.
    Note("asset scene loaded " + scene.Name() + ", active " + App().ActiveScene().Name());
}

void Recorder::OnAssetLoadingComplete(IScene* scene) {
    // A null scene means the phase ended without an asset scene.
    Note("asset loading complete " + (scene ? scene->Name() : std::string("(none)")));
}

void Loading::Describe(Engine::TypeBuilder<Loading>& type) {
    type.Field("assetName", &Loading::assetName).Field("panelScene", &Loading::panelScene);
}

void Loading::OnRegister() {
    // The listeners are added together, so testing for one of them covers the group. Adding them
    // twice would write each note twice and upset tests that count lines.
    if (IsListening<NotificationBeforeLoadSceneAssets>(this))
        return; // registered again when taken over
    auto note = [](const std::string& line) { Journal().push_back("note:" + line); };
    // The listeners outlive this call, so they hold `note` by value.
    Listen<NotificationBeforeLoadSceneAssets>(this,
                                              [note](const auto&) { note("before load scene assets"); });
    Listen<NotificationLoadSceneAssets>(this, [note](const auto&) { note("load scene assets"); });
    Listen<NotificationAssetSceneLoaded>(
        this, [note](const auto& n) { note("asset scene loaded " + n.loadedScene->Name()); });
    Listen<NotificationAssetSceneUnloaded>(
        this, [note](const auto& n) { note("asset scene unloaded " + n.UnloadedScene->Name()); });
    Listen<NotificationLoadSceneAssetsComplete>(this,
                                                [note](const auto&) { note("load scene assets complete"); });
    Listen<NotificationSceneTransitionComplete>(
        this, [note](const auto& n) { note("transition '" + n.PreviousScene + "' to " + n.LoadedScene); });
    Listen<SceneManagement::SceneLoadedNotification>(
        this, [note](const auto& n) { note("scene loaded " + n.scene->Name()); });
}

void Loading::OnLoadSceneAssets(IAssetHandle& parentHandle) {
    // Comes first, so a test callback that throws here keeps both requests below from being made.
    Recorder::OnLoadSceneAssets(parentHandle);
    auto* assets = GetInitialiser()->GetManager<AssetManagement::AssetManager>();
    // The loads can complete after this method has returned, so their callbacks carry a Ref of
    // their own.
    const Engine::Ref<Loading> self(this);
    if (!assetName.empty())
        assets->LoadAsset<Tuning>(assetName, DefaultAsynchronousOperationOf<Tuning*>([self](Tuning* tuning) {
                                      self->loaded = tuning;
                                      self->Note("loaded " + tuning->Name());
                                  }),
                                  &parentHandle);
    if (!panelScene.empty())
        assets->LoadAssetScene(
            panelScene,
            DefaultAsynchronousOperationOf<std::shared_ptr<IScene>>([self](std::shared_ptr<IScene> scene) {
                self->panel = scene;
                self->Note("panel " + scene->Name());
            }),
            false, &parentHandle);
}

void TestSceneInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    // Still inside the initialise step, but after the base class has done its part.
    if (acquire)
        acquire(*this);
}

void TestSceneInitialiser::OnActivate() {
    SceneInitialiser::OnActivate();
    std::string line = GetSceneObject().GetScene().Name() + ":activate";
    // Another scene with a root called "Initialiser" counts as a second initialiser scene. While
    // Main still has one, Next writes "Next:activate, beside Main".
    for (Engine::Scene* scene : App().Scenes())
        if (scene != &GetSceneObject().GetScene() && scene->FindRoot("Initialiser"))
            line += ", beside " + scene->Name(); // an old scene is unloaded only after this
    Journal().push_back(line);
}

void TestSceneInitialiser::PrepareLoadAssets(std::function<void(bool)> callback) {
    // The test takes over the callback and with it the decision: the load step waits until the
    // callback is called.
    if (prepare)
        prepare(std::move(callback));
    else
        SceneInitialiser::PrepareLoadAssets(std::move(callback));
}

void TestSceneInitialiser::OnLoadingComplete() {
    // Written before the callback, so lines from a scene change started there come after this one.
    Journal().push_back(GetSceneObject().GetScene().Name() + ":loading complete");
    if (onLoadingComplete)
        onLoadingComplete();
}

void TestSceneInitialiser::OnInitialisationException(std::exception_ptr error, const std::string&) {
    handled.push_back(MessageOf(error));
}

void FirstInitialiser::OnInitialise() {
    // Runs the test's `acquire` callback too, so whatever that acquires comes before Loading and
    // Plain.
    TestSceneInitialiser::OnInitialise();
    AcquireManager<Loading>();
    AcquireManager<Plain>();
}

void SecondInitialiser::OnInitialise() {
    TestSceneInitialiser::OnInitialise();
    AcquireManager<Loading>();
}

} // namespace SceneTest
