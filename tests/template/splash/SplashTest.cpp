/*
 * Checks what the player sees during start-up: the error view of the logo splash with its
 * translations, the picture chosen for the platform, and the fades of the tracking prompt. The
 * tests build scene objects in code and fill the components' public references themselves before
 * they use the component. Time passes only through Frame, whose argument is the frame's length in
 * seconds, so each alpha value can be worked out.
 */
#include "data/localisation/Locale.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/TextLabel.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "template/ScreenFixture.h"
#include "template/splash/LogoSplash.h"
#include "template/splash/PlatformSplashSelector.h"
#include "template/splash/TrackingRequest.h"

namespace TemplateTest {

namespace {

using Template::LogoSplash;
using Template::TrackingRequest;

class Splash : public ScreenFixture {
protected:
    // The body runs after the members below are built, so the store already exists when it is
    // handed to the services.
    Splash() { app.GetServices().Set(store); }

    Engine::TextLabel& Label(const std::string& name, const std::string& text) {
        auto& label = Engine::SceneObject::Create(name).AddComponent<Engine::TextLabel>();
        label.SetText(text);
        return label;
    }

    // The initialiser of store uses files, so files has to be declared first. Members are built in
    // this order and destroyed in reverse.
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> store =
        std::make_shared<Platform::PreferenceStore>(files, folder.Path());
};

} // namespace

TEST_F(Splash, TranslationsMatchTheLanguageWhateverItsCase) {
    const std::vector<LogoSplash::Translation> translations{{"EN", "Loading"}, {"de", "Wird geladen"}};
    // ASSERT ends the test on a null result, before the next line dereferences it.
    ASSERT_NE(LogoSplash::Translate(translations, "en"), nullptr);
    EXPECT_EQ(*LogoSplash::Translate(translations, "en"), "Loading");
    EXPECT_EQ(*LogoSplash::Translate(translations, "de"), "Wird geladen");
    // A missing language gives null and not an empty text, which lets the caller keep what is
    // already shown.
    EXPECT_EQ(LogoSplash::Translate(translations, "fr"), nullptr);
}

TEST_F(Splash, TheBootErrorShowsItsViewInThePlayersLanguageAndItsButtonReports) {
    Torvane::Locale::SetLanguage("FR"); // chosen by the player, as written
    Engine::SceneObject& root = Engine::SceneObject::Create("Splash");
    Engine::SceneObject& view = Engine::SceneObject::Create("BootError");
    view.GetTransform().SetParent(&root.GetTransform());
    auto& button = Engine::SceneObject::Create("Report").AddComponent<Engine::Button>();
    Engine::TextLabel& message = Label("Message", "Something went wrong");
    Engine::TextLabel& caption = Label("Caption", "Report");
    // The component is made last, with its fields set as loading would set them.
    root.SetActive(false);
    auto& splash = root.AddComponent<LogoSplash>();
    splash.bootError = Engine::Ref<Engine::SceneObject>(view);
    splash.bootErrorButton = Engine::Ref<Engine::Button>(button);
    splash.bootErrorText = Engine::Ref<Engine::TextLabel>(message);
    splash.bootErrorButtonText = Engine::Ref<Engine::TextLabel>(caption);
    splash.bootErrorLocalisation = {{"FR", "Une erreur est survenue"}};
    // Only German is given for the button, so with French chosen the message is translated and the
    // caption is not. The two texts are looked up independently.
    splash.bootErrorButtonLocalisation = {{"de", "Melden"}};
    root.SetActive(true);
    // Hiding the view goes through the bootError reference, so the fields have to be filled before
    // this call.
    splash.OnCreated();
    EXPECT_FALSE(view.ActiveSelf()) << "hidden until start-up fails";

    int reports = 0;
    // The callback becomes the button's action. One click leaves the count at 1, so showing the
    // view does not report by itself.
    splash.BootError([&] { ++reports; });
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_EQ(message.Text(), "Une erreur est survenue");
    EXPECT_EQ(caption.Text(), "Report") << "no translation: the authored text stays";
    button.onClick.Invoke();
    EXPECT_EQ(reports, 1);
}

TEST_F(Splash, OnlyThePictureOfTheRunningPlatformStays) {
    using Template::RuntimePlatform;
    auto& selector = Engine::SceneObject::Create("Pictures").AddComponent<Template::PlatformSplashSelector>();
    Engine::SceneObject& phone = Engine::SceneObject::Create("Phone");
    Engine::SceneObject& desktop = Engine::SceneObject::Create("Desktop");
    Engine::SceneObject& fallback = Engine::SceneObject::Create("Default");
    selector.platformSplashObjectLinks = {
        {RuntimePlatform::Android, Engine::Ref<Engine::SceneObject>(phone)},
        {RuntimePlatform::Linux, Engine::Ref<Engine::SceneObject>(desktop)}};
    selector.defaultSplashObject = Engine::Ref<Engine::SceneObject>(fallback);
    selector.Select(RuntimePlatform::Android);
    EXPECT_TRUE(phone.ActiveSelf());
    EXPECT_FALSE(desktop.ActiveSelf());
    EXPECT_FALSE(fallback.ActiveSelf());

    // The first Select left pictures switched off. Without this reset, the desktop check below
    // would pass on that leftover state.
    for (Engine::SceneObject* each : {&phone, &desktop, &fallback})
        each->SetActive(true);
    // Windows has no entry in the links, so both linked pictures are hidden.
    selector.Select(RuntimePlatform::Windows);
    EXPECT_FALSE(phone.ActiveSelf());
    EXPECT_FALSE(desktop.ActiveSelf());
    EXPECT_TRUE(fallback.ActiveSelf()) << "no picture for the platform: the default stays";
}

TEST_F(Splash, ThePromptFadesInAndOutAndALongFrameAddsNothing) {
    Engine::SceneObject& prompt = Engine::SceneObject::Create("Tracking");
    auto& group = prompt.AddComponent<Engine::CanvasGroup>();
    auto& request = prompt.AddComponent<TrackingRequest>();
    request.canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
    // The Ref becomes false once its object is destroyed, so it can be tested at the end, when the
    // plain reference prompt no longer refers to a living object.
    Engine::Ref<Engine::SceneObject> alive(prompt);
    int completed = 0;
    request.Activate([&] { ++completed; }); // no advert manager: nothing to ask, as on this platform
    // A frame of 0.1 seconds moves alpha by 0.5, so a full fade takes 0.2 seconds.
    Frame(0.1);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    // Counted in full, half a second would finish the fade at once. The frame is left out instead,
    // and alpha stays at 0.5.
    Frame(0.5); // a hitch
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    Frame(0.1);
    EXPECT_NEAR(group.Alpha(), 1.0f, 1e-4f);
    Frame(0.1); // the fade out begins
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    // The first of these frames takes alpha from 0.5 to 0. The check follows the second, so it
    // does not fix in which of them the prompt completes.
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(alive) << "the prompt removes itself";
}

} // namespace TemplateTest
