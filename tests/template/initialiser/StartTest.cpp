/*
 * Sets up a small game on disk and drives its start from the scene "Start" for the tests built on
 * StartTest. The constructor writes the content and installs the services; Begin then loads the
 * scene and steps frames until the initialiser is active, and RunUntilLoaded goes on until the
 * game manager has loaded. Relaunch ends the application and starts another over the same content.
 * Services belong to one run of the application, so they are installed anew each time.
 */
#include "template/initialiser/StartTest.h"

#include "data/localisation/Locale.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"
#include "platform/device/DataFolders.h"
#include "platform/social/SocialNetwork.h"
#include "template/manager/BasicTemplateGameManager.h"

VANTREL_REGISTER(TemplateStart::TestInitialiser)

namespace TemplateStart {

void TestInitialiser::OnInitialise() {
    // The base step runs first, so a requested failure comes after its work and not instead of it.
    StandaloneTemplateInitialiser::OnInitialise();
    // A test that never touched the knobs gets a default set here, which means no failure. The
    // knobs have to be set before the start runs.
    if (Engine::Application::Current().GetServices().FindOrCreate<StartKnobs>().failInitialise)
        throw Engine::InvalidOperationError("The test's start fails here");
}

StartTest::StartTest() {
    WriteGame("supportEmail: support@example.org\ndeepLinkSchemePrefix: Vantrel\ndeepLinkIdentifier: Base\n");
    InstallServices();
}

// The argument is appended below the class line, so it has to be whole YAML lines. Calling this
// again before a start replaces the configuration for that start.
void StartTest::WriteGame(const std::string& runtimeConfiguration) {
    WriteContent("configuration/runtimeconfiguration.yaml",
                 "class: RuntimeConfiguration\n" + runtimeConfiguration);
    WriteContent("scenes/Start.yaml", "objects:\n  - name: Initialiser\n    components:\n"
                                      "      TestInitialiser: { assetSceneName: Game }\n");
    WriteContent("configuration/AppConfig.yaml",
                 "class: ApplicationConfiguration\nCurrentPlatformName: Android\n");
    WriteContent("scenes/Game.yaml", "objects:\n  - name: Ground\n");
    // The error object is saved inactive, so it shows only when the splash switches it on; its
    // button is the one that reports the failure.
    WriteContent(
        "LogoSplash/prefab_logosplash.yaml",
        "components:\n  LogoSplash: { bootError: Error, bootErrorButton: Error/Report }\n"
        "children:\n  - name: Error\n    active: false\n    children:\n"
        "      - name: Report\n        components:\n          RectTransform: {}\n          Button: {}\n");
    WriteContent("scenes/Restart.yaml", "objects:\n  - name: Initialiser\n    components:\n"
                                        "      RestartInitialiser: {}\n");
    WriteContent("SaveGame/Data.yaml", "class: TemplateSaveGameManagerData\nignore: false\ncomplete: true\n"
                                       "releasedComplete: true\nkeyList: []\nvalueList: []\n");
}

// Also makes the application context, so an earlier context has to be gone by now; Relaunch resets
// it before coming here.
void StartTest::InstallServices() {
    context = std::make_unique<Torvane::ApplicationContext>(Torvane::ApplicationFolders{
        folder.Path() / "data", ContentRoot(), ContentRoot(), folder.Path() / "cache"});
    Engine::Services& services = app->GetServices();
    services.Set(std::make_shared<Platform::DataFolders>(
        Platform::DataFolders{folder.Path(), folder.Path() / "state"}));
    services.Set<Platform::ISocialNetwork>(std::make_shared<Platform::LocalSocialNetwork>(*app));
    services.Set(std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{"en_US"}));
    // The null device lets the start run on machines without sound output.
    Engine::AudioSystem::Install(*app, Engine::AudioDevice::OpenNull());
    // The local SDK's worker thread can outlive a restarted session's queue; the start does not need it.
    services.Set<Torvane::IServiceSdk>(std::make_shared<ImmediateServiceSdk>());
    // The remote and the opener are new after each call: `ready` is back at its default and the
    // recorded links are gone, so a test sets `ready` again after Relaunch.
    remote = std::make_shared<ManualRemoteConfiguration>();
    opener = std::make_shared<RecordingOpener>();
    app->GetServices().Set<Platform::IGameplayAnalyticsService>(remote);
    app->GetServices().Set<Platform::IOpener>(opener);
}

StartTest::~StartTest() {
    // The application ends before the context it runs in.
    if (app)
        Quit();
    context.reset();
}

// The old application quits before its context goes, and the new one exists before services are
// put into it.
void StartTest::Relaunch() {
    Quit();
    context.reset();
    Launch();
    InstallServices();
}

Template::StandaloneTemplateInitialiser* StartTest::Current() const {
    // During a scene change the newest scene's initialiser is the one that counts.
    Template::StandaloneTemplateInitialiser* found = nullptr;
    // Does not stop at the first match: the last living initialiser wins, so a later scene in the
    // list takes precedence. The result is null when no root object carries one.
    for (Engine::Scene* scene : app->Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (auto* initialiser = root->GetComponent<Template::StandaloneTemplateInitialiser>())
                if (initialiser->IsAlive())
                    found = initialiser;
    return found;
}

Template::StandaloneTemplateInitialiser* StartTest::Begin(int frames) {
    Engine::Scene& untitled = app->ActiveScene();
    // The new scene is loaded and made active before the untitled one is unloaded, so the
    // application is not left without an active scene.
    app->SetActiveScene(app->GetResources().LoadScene("Start"));
    app->UnloadScene(untitled);
    for (int frame = 0; frame < frames; ++frame) {
        if (Template::StandaloneTemplateInitialiser* initialiser = Current();
            initialiser && initialiser->Activated())
            return initialiser;
        Frame();
    }
    // When the frames run out this may be an initialiser that is still waiting, or null, so
    // callers check Activated themselves where it matters.
    return Current();
}

bool StartTest::RunUntilLoaded(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Template::StandaloneTemplateInitialiser* initialiser = Current();
        // The game manager is made during the start and may still be null here, so it is tested
        // before it is asked.
        if (initialiser && initialiser->GameManager() && initialiser->GameManager()->LoadCompleted())
            return true;
        Frame();
    }
    return false;
}

} // namespace TemplateStart
