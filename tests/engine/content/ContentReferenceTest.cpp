/*
 * Checks that content can name other content: a component field names a template, a controller
 * state names a clip inside a model, and a renderer names a clip of its own model. The fixture
 * writes a small content folder anew for each test and gives it to an Application. The tests then
 * load through GetResources and look at the loaded objects or at the errors the application has
 * collected.
 */
#include "ContentFolder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"

#include <gtest/gtest.h>

namespace {

/// Keeps a template to copy, as spawners do.
class Hatch : public Engine::Component {
    VANTREL_TYPE(Hatch, Engine::Component)
public:
    Engine::Ref<Engine::SceneObject> prefab;
    static void Describe(Engine::TypeBuilder<Hatch>& type) { type.Field("prefab", &Hatch::prefab); }
};

class ContentReference : public ::testing::Test {
protected:
    ContentReference() {
        folder.Write("templates/game/Egg.yaml", "name: Egg\nchildren:\n  - name: Yolk\n");
        folder.Write("models/blob.yaml", R"(parts:
  - name: lid
    shape: box
clips:
  bob:
    length: 1
    parts:
      lid:
        position: {0: [0, 0, 0], 1: [0, 1, 0]}
)");
        folder.Write("animations/Blob.yaml", R"(class: AnimatorController
layers:
  - name: Base
    states:
      - {name: Bob, clip: "models/blob#bob"}
)");
        folder.Write(
            "scenes/Nest.yaml",
            "objects:\n  - name: Nest\n    components:\n      Hatch: { prefab: templates/game/Egg }\n");
        folder.Write("scenes/Clips.yaml", R"(objects:
  - name: Bobbing
    components:
      ModelRenderer: { model: models/blob, clip: bob }
  - name: Misspelt
    components:
      ModelRenderer: { model: models/blob, clip: bbo }
)");
        folder.Write("scenes/Bad.yaml",
                     "objects:\n  - name: Nest\n    components:\n      Hatch: { prefab: templates/none }\n");
        app.UseContent(folder.root);
    }

    // Declared before the application, so the folder exists first and is deleted only after the
    // application is destroyed.
    ContentFolder folder{"vantrel-content-reference"};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace

VANTREL_REGISTER(Hatch)

TEST_F(ContentReference, AnObjectFieldNamesATemplateOfTheContentFolder) {
    Engine::Scene& scene = app.GetResources().LoadScene("Nest");
    const Hatch* hatch = scene.Roots().front()->GetComponent<Hatch>();
    ASSERT_TRUE(hatch && hatch->prefab);
    // Both sides are the same pointer: the field refers to the loaded template itself, not to a
    // copy of it.
    EXPECT_EQ(hatch->prefab.Get(), app.GetResources().LoadTemplate("templates/game/Egg"));
    EXPECT_ANY_THROW(app.GetResources().LoadScene("Bad")) << "a missing template is still an error";
}

TEST_F(ContentReference, AControllerPlaysAClipStoredWithAModel) {
    auto* controller = app.GetResources().Load<Engine::AnimatorController>("animations/Blob");
    ASSERT_TRUE(controller);
    // The part before `#` names the model file and the part after it a clip under that file's
    // `clips`.
    auto* clip = app.GetResources().Load<Engine::AnimationClip>("models/blob#bob");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 1);
    // A clip name the model lacks gives null, whereas the missing template in the Bad scene
    // throws.
    EXPECT_EQ(app.GetResources().Load<Engine::AnimationClip>("models/blob#none"), nullptr);
}

TEST_F(ContentReference, AModelsClipIsPlayedByNameAndAnUnknownNameIsReported) {
    app.GetResources().LoadScene("Clips");
    // LoadScene returns in spite of the misspelt clip. `bob` exists in the model, so only `bbo`
    // adds an error.
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_NE(app.Errors().front().message.find("'bbo'"), std::string::npos) << app.Errors().front().message;
    EXPECT_NE(app.Errors().front().message.find("models/blob"), std::string::npos);
}
