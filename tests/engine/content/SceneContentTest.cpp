/*
 * Checks the path from YAML files to live scenes, templates and data assets. The fixture writes a
 * Gate template and a Tuning asset and points an Application at the folder; tests add their own
 * files and load them through Resources. Gate and Tuning record what their hooks see, which shows
 * whether fields were filled before a hook ran and whether hooks ran at all. Tests that write more
 * files call UseContent again before loading them.
 */
#include "ContentFolder.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>

namespace {

enum class Mood { Calm, Busy };

class Tuning : public Engine::DataAsset {
    VANTREL_TYPE(Tuning, Engine::DataAsset)
public:
    double speed = 1;
    // Not listed in Describe, so content cannot set it; it counts only calls of OnLoaded.
    int loadedCalls = 0;
    void OnLoaded() override { ++loadedCalls; }

private:
    static void Describe(Engine::TypeBuilder<Tuning>& type) { type.Field("speed", &Tuning::speed); }
};

/// A component with a field of every common kind, and a record of which hook saw what.
class Gate : public Engine::Component {
    VANTREL_TYPE(Gate, Engine::Component)
public:
    std::string label;
    Mood mood = Mood::Calm;
    std::vector<int> lanes;
    Engine::Ref<Engine::Transform> door;
    Engine::Ref<Gate> next;
    Engine::Ref<Tuning> tuning;
    std::string labelSeenAtCreation;

    // Keeps the label as it stood when the hook ran. If the fields were filled later, this would
    // stay empty although label ends up right.
    void OnCreated() override { labelSeenAtCreation = label; }

private:
    static void Describe(Engine::TypeBuilder<Gate>& type) {
        type.Field("label", &Gate::label)
            .Field("mood", &Gate::mood)
            .Field("lanes", &Gate::lanes)
            .Field("door", &Gate::door)
            .Field("next", &Gate::next)
            .Field("tuning", &Gate::tuning);
    }
};

class Content : public ::testing::Test {
protected:
    Content() {
        // `Door` names the child declared below it, and `tuning/Fast` names the asset file written
        // next.
        folder.Write("templates/Gate.yaml", R"(name: Gate
components:
  Gate: { label: plain, door: Door, tuning: tuning/Fast }
children:
  - name: Door
    position: [0, 1, 0]
)");
        folder.Write("tuning/Fast.yaml", "class: Tuning\nspeed: 4.5\n");
        app.UseContent(folder.root);
    }

    Engine::Resources& Resources() { return app.GetResources(); }

    // Declared before the application, so the files are still there while the application is being
    // destroyed.
    ContentFolder folder{"vantrel-scene-content"};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace

// Content writes the values by name: `mood: busy` gives Mood::Busy, and `angry` is an error.
VANTREL_ENUM(Mood, Calm, Busy)
VANTREL_REGISTER(Tuning)
VANTREL_REGISTER(Gate)

TEST_F(Content, SceneBuildsTemplatesRepeatsAndReferencesBeforeAnyHook) {
    // Three objects come from one entry. {n} counts from 1, while the step is applied n - 1 times,
    // so the third is named Gate3 and stands at x = 2 * 4 = 8. The label replaces the template's
    // `plain`, and tuning, which is not mentioned here, is kept from the template.
    folder.Write("scenes/Base.yaml", R"(objects:
  - repeat: 3
    step: [4, 0, 0]
    template: Gate
    name: "Gate{n}"
    components:
      Gate: { label: "gate {n}", mood: busy, lanes: [1, 2], next: /Gate1 }
    override:
      Door: { position: [0, 2, 0] }
)");
    // The fixture set the content folder before this scene file existed, so it is set again after
    // the write.
    app.UseContent(folder.root);
    Engine::Scene& scene = Resources().LoadScene("Base");
    ASSERT_EQ(scene.Roots().size(), 3u);
    const Engine::SceneObject& third = *scene.Roots()[2];
    const Gate& gate = *third.GetComponent<Gate>();
    EXPECT_EQ(third.Name(), "Gate3");
    EXPECT_EQ(gate.labelSeenAtCreation, "gate 3");
    EXPECT_EQ(gate.mood, Mood::Busy);
    EXPECT_EQ(gate.lanes, (std::vector<int>{1, 2}));
    EXPECT_EQ(third.GetTransform().Position(), glm::vec3(8, 0, 0));
    ASSERT_TRUE(gate.door);
    // Each copy's door must be its own child, so climbing from the door has to end at the third
    // gate.
    EXPECT_EQ(&gate.door->GetSceneObject().GetTransform().Root(), &third.GetTransform());
    // The override moves the door to y = 2 relative to its gate, and the gate's x of 8 is added.
    EXPECT_EQ(gate.door->Position(), glm::vec3(8, 2, 0));
    EXPECT_EQ(gate.next.Get(), scene.Roots()[0]->GetComponent<Gate>());
    EXPECT_DOUBLE_EQ(gate.tuning->speed, 4.5);
    // Three gates refer to the asset, yet it was loaded once.
    EXPECT_EQ(gate.tuning->loadedCalls, 1);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(Content, TemplatesAreLoadedWithoutHooksAndCopiedWithRemappedReferences) {
    // Asking for a component class returns the component on the template's object. The template
    // stays inactive, so its creation hook has not run and the recorded label is empty.
    Gate* original = Resources().Load<Gate>("templates/gate");
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(original->labelSeenAtCreation, "");
    Gate& copy = Engine::Instantiate(*original);
    EXPECT_TRUE(copy.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(copy.labelSeenAtCreation, "plain");
    // A reference to an object inside the template is redirected to its counterpart in the copy;
    // the asset lies outside and stays shared.
    EXPECT_NE(copy.door.Get(), original->door.Get());
    EXPECT_EQ(&copy.door->Root(), &copy.GetTransform());
    EXPECT_EQ(copy.tuning.Get(), original->tuning.Get()) << "references outside the copy stay";
}

TEST_F(Content, MistakesNameFileLineAndName) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Places point at the value, not the key: in `  - components: { Gate: { colour: red } }` the
    // key starts at column 27 and `red` at column 35.
    const Case cases[] = {
        {"objects:\n  - components: { Nothing: {} }\n", "Broken.yaml:2:28: unknown class 'Nothing'"},
        {"objects:\n  - components: { Gate: { colour: red } }\n",
         "Broken.yaml:2:35: Gate has no field 'colour'"},
        {"objects:\n  - components: { Gate: { next: Nowhere } }\n",
         "Broken.yaml:2:33: no object named 'Nowhere'"},
        {"objects:\n  - components: { Gate: { mood: angry } }\n", "'angry' is not a value of Mood"},
        {"objects:\n  - template: Missing\n", "Broken.yaml:2:15: no template named 'Missing'"},
        {"objects:\n  - colour: red\n", "unknown key 'colour' of an object"},
    };
    for (const Case& each : cases) {
        // The same file is overwritten for each case, so the content folder is set anew each time.
        folder.Write("scenes/Broken.yaml", each.text);
        app.UseContent(folder.root);
        try {
            Resources().LoadScene("Broken");
            ADD_FAILURE() << "no error for: " << each.text;
        } catch (const Engine::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(each.expected), std::string::npos) << error.what();
        }
        EXPECT_EQ(app.Scenes().size(), 1u) << "a broken scene is not left half loaded";
    }
}

TEST_F(Content, TemplatesIncludingEachOtherAreACycle) {
    // The loop closes through two different keys: A uses B as its template, and B has a child made
    // from A.
    folder.Write("templates/A.yaml", "template: templates/B\n");
    folder.Write("templates/B.yaml", "children:\n  - template: templates/A\n");
    app.UseContent(folder.root);
    try {
        Resources().Load<Engine::SceneObject>("templates/A");
        ADD_FAILURE() << "no error";
    } catch (const Engine::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("include cycle"), std::string::npos) << error.what();
    }
}

TEST_F(Content, AsynchronousLoadsCompleteOnALaterFrame) {
    folder.Write("scenes/Empty.yaml", "objects: []\n");
    app.UseContent(folder.root);
    auto scene = Resources().LoadSceneAsync("Empty");
    auto missing = Resources().LoadAsync("nothing/here", Tuning::StaticType());
    int completions = 0;
    // Subscribed before the frame runs, since the request completes during RunFrame.
    scene->Completed.Subscribe([&](Engine::LoadRequest&) { ++completions; });
    EXPECT_FALSE(scene->IsDone());
    app.RunFrame(0.016);
    EXPECT_TRUE(scene->IsDone());
    ASSERT_NE(scene->GetScene(), nullptr);
    EXPECT_EQ(scene->GetScene()->Name(), "Empty");
    EXPECT_TRUE(missing->IsDone());
    // A missing resource completes its request with a null result instead of throwing.
    EXPECT_EQ(missing->Result(), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(Content, AMissingNameIsNoneWhateverClassIsAsked) {
    // Two classes with folders of their own: a missing name is looked for in each once.
    Resources().RegisterLoader(
        Tuning::StaticType(), [](Engine::Resources&, const Engine::Content::Resource&) { return nullptr; },
        "tuning");
    // The missing name gives null both when asked for as the general Object and as Tuning.
    EXPECT_EQ(Resources().Load("nothing/here", Engine::Object::StaticType()), nullptr);
    EXPECT_EQ(Resources().Load<Tuning>("nothing"), nullptr);
}
