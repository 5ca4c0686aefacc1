/*
 * Plays cut-scene clips on a timeline director and checks what they do to the objects they are
 * bound to. A clip sits on a child of the director's object and holds an exposed name, which the
 * director's bindings turn into the target; a name without a binding is skipped. Time moves in two
 * ways: Evaluate jumps straight to a moment, while Play starts from zero, applies that moment at
 * once and leaves the rest to the frames that follow. Bindings and clips are therefore set up
 * before either call. The last test reads the same arrangement from a template, in an application
 * of its own.
 */
#include "core/notifications/NotificationManager.h"
#include "core/scenes/SceneInitialiser.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Register.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/timeline/TimelineClips.h"

namespace TimelineTest {

// A scene initialiser with no save manager behind it, needed here for its notification bus.
class CutsceneInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(CutsceneInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }
};

} // namespace TimelineTest

// Registered at global scope under its full name, which is why the namespace closes before it and
// opens again after it.
VANTREL_REGISTER(TimelineTest::CutsceneInitialiser)

namespace TimelineTest {

namespace {

using namespace Torvane::Timeline;

// Holds one director on an object called "Intro". The name matters: the end notification carries
// it as the timeline's id.
class Cutscene : public Engine::Testing::UiFixture {
protected:
    Cutscene() : directorObject(Engine::SceneObject::Create("Intro")) {
        director = &directorObject.AddComponent<TimelineDirector>();
    }
    /// A clip of class T on a new child of the director.
    template <typename T>
    T& AddClip(double start, double duration) {
        // The clip goes on a child because the director's own object is where its clips are
        // gathered from. The caller gets a reference and fills in the remaining fields before the
        // timeline is played or evaluated.
        Engine::SceneObject& object = Engine::SceneObject::Create("Clip");
        object.GetTransform().SetParent(&directorObject.GetTransform());
        T& clip = object.AddComponent<T>();
        clip.start = start;
        clip.duration = duration;
        return clip;
    }
    /// Runs frames of 1/60 s until the timeline has reached `time`.
    void PlayUntil(double time) {
        // Sums of 1/60 can end a hair below a whole number, so the 1e-9 keeps a time such as 1.0
        // from costing one frame more. The loop also ends when the director stops, and after 2000
        // frames (about 33 s) at the latest, so a stuck timeline fails the test instead of hanging
        // it.
        for (int frame = 0; frame < 2000 && director->Time() + 1e-9 < time && director->IsPlaying(); ++frame)
            Frame();
    }

    // A reference, as the object belongs to the application and not to the fixture.
    Engine::SceneObject& directorObject;
    TimelineDirector* director = nullptr;
};

} // namespace

TEST_F(Cutscene, BarsSlideInOverTheEasingDurationAndOutOverTheLastEasedTheOtherWay) {
    Engine::RectTransform& root = AddRect("Bars");
    // The bars differ in height, 200 and 160, so an offset taken from the wrong bar would show.
    Engine::RectTransform& top = AddRect("Top", &root, {1080, 200});
    Engine::RectTransform& bottom = AddRect("Bottom", &root, {1080, 160});
    Engine::RectTransform& holder = AddRect("Holder");
    root.SetParent(&holder);
    holder.GetSceneObject().SetActive(false);
    director->SetBinding("bars", &root.GetSceneObject());
    auto& clip = AddClip<CutsceneBarsPlayableAsset>(0, 5);
    clip.barsRoot.exposedName = "bars";
    clip.easingType = CutsceneBarsPlayableAsset::EaseType::EaseIn;
    (void)holder;

    struct Case {
        double time;
        float topShare; // of the top bar's height, off screen at 1
    };
    // The 5 s clip slides in during its first second, rests from 1 to 4 and slides out during the
    // last. Half-way in, the share still off screen is 0.5 squared, 0.25, which puts the top bar
    // at 50 and the bottom one at -40. Half-way out it is 1 - 0.25 = 0.75, so they stand at 150
    // and -120.
    for (const Case c :
         {Case{0, 1}, Case{0.5, 0.25f}, Case{1, 0}, Case{2.5, 0}, Case{4, 0}, Case{4.5, 0.75f}}) {
        director->Evaluate(c.time);
        EXPECT_NEAR(top.AnchoredPosition().y, 200 * c.topShare, 1e-3) << c.time;
        EXPECT_NEAR(bottom.AnchoredPosition().y, -160 * c.topShare, 1e-3) << c.time;
    }
    EXPECT_TRUE(root.GetSceneObject().ActiveSelf()); // the bars' parent is shown while the clip runs
    // Past the clip's end the bars are hidden and their offset is taken back to 0, so the slide
    // does not leave them displaced.
    director->Evaluate(6);
    EXPECT_FALSE(root.GetSceneObject().ActiveSelf());
    EXPECT_EQ(top.AnchoredPosition().y, 0);

    // Without sliding in, the bars stand on screen from the first frame; a short clip closes.
    clip.slideIn = false;
    // With 1.5 s in all, the closing second begins at 0.5, and time 1.0 is half-way through it.
    clip.duration = 1.5;
    // No frame runs between Play and the check: the position comes from Play itself applying time
    // 0.
    director->Play();
    EXPECT_EQ(top.AnchoredPosition().y, 0);
    director->Evaluate(1.0); // half a second left: within the closing window
    EXPECT_NEAR(top.AnchoredPosition().y,
                200 * CutsceneBarsPlayableAsset::Ease(CutsceneBarsPlayableAsset::EaseType::EaseOut, 0.5f),
                1e-3);
}

TEST_F(Cutscene, AFadeBlendsAlongItsCurveAndResetsWhenTheClipEnds) {
    // The clip is bound to the shade, but it is the shade's parent that it shows and hides. The
    // cover starts hidden, so finding it active proves that the clip did it.
    Engine::RectTransform& cover = AddRect("Cover", nullptr, {1080, 1920});
    Engine::RectTransform& shade = AddRect("Shade", &cover, {1080, 1920});
    auto& image = shade.GetSceneObject().AddComponent<Engine::UiImage>();
    cover.GetSceneObject().SetActive(false);
    director->SetBinding("shade", &shade.GetSceneObject());
    auto& clip = AddClip<FadeToBlackPlayableAsset>(0, 2);
    clip.fadeUi.exposedName = "shade";
    // There and back within one clip: over 2 s the alpha is 0 at the start, 1 at 1 s and 0 again
    // at the end.
    clip.fadeType = FadeToBlackPlayableAsset::FadeType::FadeToFrom;
    clip.sourceColor = {0, 0, 0, 0};
    clip.destinationColor = {0, 0, 0, 1};
    // White, unlike both fade colours, so the reset cannot be mistaken for the last step of the
    // fade.
    clip.resetColor = {1, 1, 1, 0};

    director->Play();
    EXPECT_TRUE(cover.GetSceneObject().ActiveSelf());
    EXPECT_NEAR(image.GetColour().a, 0, 1e-4);
    PlayUntil(1);
    EXPECT_NEAR(image.GetColour().a, 1, 0.01);
    // The timeline is 2 s long, so this wait ends through the director stopping and never reaches
    // 2.5.
    PlayUntil(2.5); // past the end: the director stops
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(image.GetColour(), (Engine::Colour{1, 1, 1, 0}));
    EXPECT_FALSE(cover.GetSceneObject().ActiveSelf());

    struct Case {
        FadeToBlackPlayableAsset::FadeType type;
        float at0, atHalf, at1;
    };
    using F = FadeToBlackPlayableAsset::FadeType;
    // The curve gives the share of the destination colour, 0 for the source and 1 for the
    // destination. These four types bring a shape of their own, so the authored curve is passed
    // empty.
    for (const Case c : {Case{F::FadeToBlack, 0, 0.5f, 1}, Case{F::FadeFromBlack, 1, 0.5f, 0},
                         Case{F::FadeToFrom, 0, 1, 0}, Case{F::FadeFromTo, 1, 0, 1}}) {
        const Engine::AnimationCurve curve = FadeToBlackPlayableAsset::CurveOf(c.type, {});
        EXPECT_NEAR(curve.Evaluate(0), c.at0, 1e-4);
        EXPECT_NEAR(curve.Evaluate(0.5f), c.atHalf, 1e-4);
        EXPECT_NEAR(curve.Evaluate(1), c.at1, 1e-4);
    }
}

TEST_F(Cutscene, ACaptionIsTypedFadedInHeldAndFadedOutAndNothingWithoutItsText) {
    Engine::RectTransform& box = AddRect("Caption", nullptr, {800, 200});
    auto& label = box.GetSceneObject().AddComponent<Engine::TextLabel>();
    label.SetColour({1, 1, 1, 0});
    director->SetBinding("caption", &box.GetSceneObject());
    auto& clip = AddClip<FadeTypewritePlayableAsset>(0, 3);
    clip.textUi.exposedName = "caption";
    // In order: 0.1 s a letter, 0.5 s of fade in, 1 s of reading, 0.5 s of fade out, and 0.8 as
    // the highest alpha.
    clip.parameters = {0.1f, 0.5f, 1.0f, 0.5f, 0.8f};

    director->Play(); // no caption was handed over
    PlayUntil(1);
    EXPECT_EQ(label.Text(), "");
    EXPECT_EQ(label.GetColour().a, 0);

    // Playing again takes the time back from 1 s to zero; otherwise the wait for 0.25 s would
    // return at once.
    clip.SetLocalisedText("Go!");
    director->Play();
    // 0.25 s at 0.1 s a letter makes two whole letters. The fade is half done, so the alpha is 0.8
    // / 2 = 0.4.
    PlayUntil(0.25);
    EXPECT_EQ(label.Text(), "Go");
    EXPECT_NEAR(label.GetColour().a, 0.8f * 0.25f / 0.5f, 0.03);
    PlayUntil(1.0);
    EXPECT_EQ(label.Text(), "Go!");
    EXPECT_NEAR(label.GetColour().a, 0.8f, 1e-4); // held until the read delay after typing has passed
    // Typing ends at 0.3 s, but the fade in lasts until 0.5 s; with the second of reading the fade
    // out begins at 1.5 s. At 1.75 s half of the 0.8 is left.
    PlayUntil(1.75);                              // 0.25 s into the fade out
    EXPECT_NEAR(label.GetColour().a, 0.4f, 0.03);

    director->Evaluate(5); // a seek out of the clip hides the caption
    EXPECT_EQ(label.GetColour().a, 0);
}

TEST_F(Cutscene, TheEndNotificationIsRaisedWhenItsClipStartsWithTheDirectorsName) {
    ContentFolder folder{"vantrel-cutscene"};
    app.UseContent(folder.root); // the initialiser looks for manager templates there
    auto& initialiser = Engine::SceneObject::Create("Initialiser").AddComponent<CutsceneInitialiser>();
    // Activation takes some frames, and the bus is used only after it. Ten frames bound the wait,
    // and the assertion below stops the test if they were not enough.
    for (int frame = 0; frame < 10 && !initialiser.Activated(); ++frame)
        Frame();
    ASSERT_TRUE(initialiser.Activated());
    Torvane::INotificationListener listener;
    std::vector<std::string> heard;
    initialiser.GetNotificationBus().Listen<NotificationTimelineEnd>(
        &listener, [&](const NotificationTimelineEnd& note) { heard.push_back(note.timelineId); });
    director->SetBinding("initialiser", &initialiser.GetSceneObject());
    auto& clip = AddClip<NotificationTriggerPlayableAsset>(1, 2);
    clip.initialiser.exposedName = "initialiser";
    clip.notification = NotificationTriggerPlayableAsset::NotificationType::TimelineEnd;
    // This clip starts at 0, a second before the bound one, so silence at 0.9 s also shows that a
    // clip without its initialiser raises nothing.
    auto& unbound = AddClip<NotificationTriggerPlayableAsset>(0, 1); // its initialiser is not bound
    unbound.initialiser.exposedName = "nobody";

    director->Play();
    PlayUntil(0.9);
    EXPECT_TRUE(heard.empty());
    PlayUntil(1.05);
    EXPECT_EQ(heard, (std::vector<std::string>{"Intro"}));
    // Runs through the rest of the clip and past its end at 3 s: the notification belongs to the
    // start alone and is not repeated by later frames or by the end.
    PlayUntil(3.5);
    EXPECT_EQ(heard.size(), 1u);
    // The callback refers to `heard` and is keyed by `listener`, both locals of this test, while
    // the initialiser outlives them. It has to be taken off the bus before they go.
    initialiser.GetNotificationBus().StopListener(&listener);
}

TEST_F(Cutscene, DestroyingObjectsOnALoopingTimelineDestroysThemOnceAndSkipsWhatIsMissing) {
    Engine::SceneObject& crate = Engine::SceneObject::Create("Crate");
    // A weak handle: it turns false once the crate is destroyed, without keeping it alive.
    Engine::Ref<Engine::SceneObject> watched(crate);
    director->SetBinding("crate", &crate);
    auto& clip = AddClip<DestroyObjectsPlayableAsset>(0, 0.5);
    clip.objectsToDestroy = {{"crate"}, {"missing"}};
    director->wrapMode = TimelineDirector::WrapMode::Loop;

    director->Play();
    Frame();
    EXPECT_FALSE(watched);
    // On later rounds the clip starts again while its binding still names the destroyed crate.
    // That has to be passed over just like "missing", which was never bound.
    for (int frame = 0; frame < 90; ++frame) // goes round twice
        Frame();
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(Cutscene, AnimatorsAreSwitchedAndPosedAndAClipPlayerPlaysItsNamedClip) {
    Engine::SceneObject& guard = Engine::SceneObject::Create("Guard");
    auto& animator = guard.AddComponent<Engine::Animator>();
    Engine::SceneObject& door = Engine::SceneObject::Create("Door");
    auto& posed = door.AddComponent<Engine::Animator>();
    // The door begins inactive, so that the clip has to switch it on before it can pose it.
    door.SetActive(false);
    auto& player = guard.AddComponent<Engine::ClipPlayer>();
    auto& wave = Engine::DataAsset::Create<Engine::AnimationClip>();
    wave.SetLength(2);
    player.AddClip(wave, "Wave");
    // With playing on enable turned off, only the timeline's clip can have started the player.
    player.SetPlayOnEnable(false);
    director->SetBinding("guard", &guard);
    director->SetBinding("door", &door);

    auto& enable = AddClip<AnimatorEnablePlayableAsset>(0, 1);
    enable.animatorBehaviour.exposedName = "guard";
    enable.toEnable = false;
    auto& states = AddClip<SetAnimatorStatePlayableAsset>(0, 1);
    // The second entry names an object without a binding; it is skipped and the door's entry still
    // takes effect.
    states.animatorStates = {{{"door"}, 0, "Open", true}, {{"nobody"}, 0, "Open", false}};
    auto& legacy = AddClip<LegacyAnimationPlayableAsset>(0, 1);
    legacy.legacyAnimation.exposedName = "guard";
    legacy.animationName = "Wave";

    director->Play();
    EXPECT_FALSE(animator.Enabled());
    EXPECT_TRUE(door.ActiveSelf());
    EXPECT_FALSE(posed.Enabled());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Clip(), &wave);
}

} // namespace TimelineTest

namespace TimelineTest {

TEST(CutsceneContent, ADirectorAndItsClipsAreWrittenAsATemplate) {
    ContentFolder folder{"vantrel-cutscene-content"};
    // The director's exposedReferences take the place of SetBinding, and the clip's `fadeUi:
    // shade` is the exposed name on its own. The authored curve applies because the fade type is
    // Custom.
    folder.Write("templates/Intro.yaml", R"(name: Intro
components:
  TimelineDirector:
    wrapMode: Hold
    exposedReferences: [{ name: shade, object: Shade }]
children:
  - name: Shade
    components: { RectTransform: {}, UiImage: {} }
  - name: Fade
    components:
      FadeToBlackPlayableAsset: { start: 0.5, duration: 1, fadeUi: shade, fadeType: Custom, fadeCurve: { keys: [[0, 0.2], [1, 0.6]], tangents: Linear }, destinationColor: "#FFFFFF" }
)");
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.UseContent(folder.root);
    app.SetActiveScene(app.CreateScene("Main"));
    Engine::SceneObject& intro = Engine::Instantiate(*app.GetResources().LoadTemplate("Intro"));
    auto& director = *intro.GetComponent<Torvane::Timeline::TimelineDirector>();
    EXPECT_EQ(director.ResolveExposed("shade"), &intro.GetTransform().Find("Shade")->GetSceneObject());
    // Exactly the clip's end, 0.5 + 1, where the fade still shows its last value. The curve ends
    // at 0.6, so red is 0 + 0.6 x (1 - 0) = 0.6.
    director.Evaluate(1.5);
    const auto* image = intro.GetTransform().Find("Shade")->GetSceneObject().GetComponent<Engine::UiImage>();
    EXPECT_NEAR(image->GetColour().r, 0.6f, 0.01); // from black to white by the authored curve's end
    EXPECT_DOUBLE_EQ(director.Duration(), 1.5);
    EXPECT_TRUE(app.Errors().empty());
}

} // namespace TimelineTest
