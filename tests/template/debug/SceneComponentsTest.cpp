#include "template/debug/SceneComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "template/ScreenFixture.h"

namespace TemplateTest {
namespace {

using Template::ReportEntry;

/// An entry with a background, an icon and a label, each on its own object.
class ReportEntryTest : public ScreenFixture {
protected:
    ReportEntryTest() {
        auto& root = Engine::SceneObject::Create("Entry");
        entry = &root.AddComponent<ReportEntry>();
        entry->m_BGImage =
            Engine::Ref<Engine::UiImage>(&Child(root, "Background").AddComponent<Engine::UiImage>());
        entry->m_IconImage =
            Engine::Ref<Engine::UiImage>(&Child(root, "Icon").AddComponent<Engine::UiImage>());
        entry->m_LabelTMP =
            Engine::Ref<Engine::TextLabel>(&Child(root, "Label").AddComponent<Engine::TextLabel>());
    }
    static Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name) {
        auto& made = Engine::SceneObject::Create(name);
        made.GetTransform().SetParent(&parent.GetTransform());
        return made;
    }
    [[nodiscard]] bool IconShown() const { return entry->m_IconImage->GetSceneObject().ActiveSelf(); }

    ReportEntry* entry = nullptr;
};

TEST_F(ReportEntryTest, AnEntryWithoutIconHidesItAndShowsItsLabel) {
    const Engine::Colour blue{0, 0, 1, 1};
    entry->Init(std::string("texture"), nullptr, "12 textures", blue, {});
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(entry->Text(), "12 textures");
    EXPECT_EQ(entry->m_BGImage->GetColour(), blue);
    EXPECT_EQ(std::any_cast<std::string>(entry->ReportedType()), "texture");
    Engine::PointerEventData click(nullptr);
    entry->OnPointerClick(click); // no callback: nothing happens
}

TEST_F(ReportEntryTest, AnEntryWithASpriteShowsItAndReportsItsTaps) {
    Engine::Sprite sprite;
    sprite.name = "warning";
    std::vector<ReportEntry*> tapped;
    entry->Init(Torvane::LogType::Warning, &sprite, 2, "low memory", Engine::Colour{1, 1, 0, 1},
                [&](ReportEntry& which) { tapped.push_back(&which); });
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(entry->m_IconImage->GetSprite(), &sprite);
    EXPECT_EQ(entry->SpriteIndex(), 2);
    EXPECT_EQ(std::any_cast<Torvane::LogType>(entry->ReportedType()), Torvane::LogType::Warning);
    Engine::PointerEventData click(nullptr);
    entry->OnPointerClick(click);
    EXPECT_EQ(tapped, std::vector<ReportEntry*>{entry});
    entry->Init(Torvane::LogType::Log, nullptr, 0, "plain", Engine::Colour{}, {});
    EXPECT_FALSE(IconShown());
}

TEST_F(ScreenFixture, AnAnimatorKeepsItsStateWhenSwitchedOff) {
    auto& object = Engine::SceneObject::Create("Door");
    auto& animator = object.AddComponent<Engine::Animator>();
    object.AddComponent<Template::KeepAnimatorControllerStateOnDisable>();
    EXPECT_FALSE(animator.KeepStateOnDisable());
    Frame();
    EXPECT_TRUE(animator.KeepStateOnDisable());
}

TEST_F(ScreenFixture, TheKitLoaderMakesTheKitAndGoes) {
    Write("templates/Kit.yaml", "name: Kit\ncomponents:\n  RectTransform: {}\n");
    Write("scenes/Loader.yaml", "objects:\n  - name: Loader\n    components:\n"
                                "      BrindleKitLoader: { brindleKitPrefab: templates/Kit }\n");
    app.GetResources().LoadScene("Loader");
    Frames(3);
    EXPECT_EQ(app.FindByName("Loader"), nullptr);
    EXPECT_NE(app.FindByName("Kit"), nullptr);
}

} // namespace
} // namespace TemplateTest
