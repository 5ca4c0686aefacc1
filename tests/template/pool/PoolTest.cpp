/*
 * Checks the object pool from hand-out to return, with a minimal component that records what the
 * pool does to it. An instance is placed and activated when handed out, and goes back inactive
 * under the pool's root, where it waits in a queue for the next request. Further tests cover
 * filling the pool in advance, the life of its root, and an effect that returns itself once it has
 * played.
 */
#include "template/pool/Pool.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/UiParticles.h"
#include "template/TemplateTest.h"
#include "template/pool/PooledParticleSystem.h"

namespace PoolTest {

// The smallest object the pool accepts. It keeps its key and counts Reuse calls, so tests can tell
// how often it was handed out.
class Pooled final : public Engine::Component, public Template::IPooledObject {
    VANTREL_TYPE(Pooled, Engine::Component)
public:
    int PrefabKey() const override { return key; }
    void SetPrefabKey(int value) override { key = value; }
    void Reuse(const Engine::SceneObject&) override { ++reused; }
    // Only switches the object off; moving it under the root and queueing it is left to the pool.
    void Recycle() override { GetSceneObject().SetActive(false); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    int key = 0;
    int reused = 0;
};

} // namespace PoolTest

VANTREL_REGISTER(PoolTest::Pooled)

namespace {

using PoolTest::Pooled;
using Template::Pool;

class ObjectPoolTest : public TemplateTest::Installation {
protected:
    ObjectPoolTest() {
        prefab = &Engine::SceneObject::Create("Coin");
        prefab->AddComponent<Pooled>();
        // Since the prefab is inactive, an active instance shows that the pool switched it on.
        prefab->SetActive(false);
    }
    Engine::SceneObject* prefab = nullptr;
};

TEST_F(ObjectPoolTest, AGivenBackInstanceIsTheNextOneHandedOutAndPlacedAnew) {
    Pooled& first = Pool::GetObject<Pooled>(*prefab, nullptr, {1, 2, 3});
    EXPECT_TRUE(first.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(first.PrefabKey(), Pool::KeyOf(*prefab));
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(1, 2, 3));
    Pool::Recycle(first);
    EXPECT_FALSE(first.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(first.GetTransform().Parent(), &Pool::Find(*prefab)->root->GetTransform());
    Pooled& again = Pool::GetObject<Pooled>(*prefab, nullptr, {4, 5, 6});
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(again.GetTransform().Position(), glm::vec3(4, 5, 6));
    // Reuse runs on the very first hand-out too, so two hand-outs give 2.
    EXPECT_EQ(again.reused, 2);
}

TEST_F(ObjectPoolTest, TheLongestWaitingInstanceGoesFirst) {
    Pooled& a = Pool::GetObject<Pooled>(*prefab, nullptr);
    Pooled& b = Pool::GetObject<Pooled>(*prefab, nullptr);
    EXPECT_NE(&a, &b);
    // b is given back before a, so b has waited longer and must come first, although a was the
    // last one returned.
    Pool::Recycle(b);
    Pool::Recycle(a);
    EXPECT_EQ(&Pool::GetObject<Pooled>(*prefab, nullptr), &b);
}

TEST_F(ObjectPoolTest, PrecacheMakesTheWholeNumberOnlyWhenFewerAreFree) {
    Pool::Precache<Pooled>(*prefab, 3);
    EXPECT_EQ(Pool::Find(*prefab)->list.size(), 3u);
    // Three are free and five are wanted: the pool makes all five, not the missing two, which
    // gives 8.
    Pool::Precache<Pooled>(*prefab, 5);
    EXPECT_EQ(Pool::Find(*prefab)->list.size(), 8u);
    // Eight free instances already cover five, so neither this call nor the one for zero adds
    // anything.
    Pool::Precache<Pooled>(*prefab, 5);
    Pool::Precache<Pooled>(*prefab, 0);
    EXPECT_EQ(Pool::Find(*prefab)->list.size(), 8u);
    for (const auto& free : Pool::Find(*prefab)->list)
        EXPECT_FALSE(free->GetSceneObject().ActiveInHierarchy());
}

TEST_F(ObjectPoolTest, TheRootOutlivesTheRunsScenesButNotTheRun) {
    Pool::GetObject<Pooled>(*prefab, nullptr);
    ASSERT_NE(Pool::PoolRoot(), nullptr);
    EXPECT_EQ(Pool::PoolRoot()->Name(), "ObjectPool");
    // The pool is reached through static calls, so a root remembered from the old application
    // would be a dangling pointer here.
    Relaunch();
    EXPECT_EQ(Pool::PoolRoot(), nullptr); // a new application starts with an empty pool
}

TEST_F(ObjectPoolTest, APooledEffectGivesItselfBackWhenItsLongestSystemHasPlayed) {
    Engine::SceneObject& effect = Engine::SceneObject::Create("Sparks");
    // The two systems play side by side, so the total is the longer 2.0 s and not the sum of 3.5
    // s.
    for (float lifetime : {1.5f, 2.0f}) {
        Engine::SceneObject& child = Engine::SceneObject::Create("System");
        child.GetTransform().SetParent(&effect.GetTransform(), false);
        child.AddComponent<Engine::UiParticles>().lifetime = lifetime;
    }
    effect.SetActive(false);
    effect.AddComponent<Template::PooledParticleSystem>();
    auto& played = Pool::GetObject<Template::PooledParticleSystem>(effect, nullptr);
    EXPECT_FLOAT_EQ(played.TotalDuration(), 2.0f);
    for (int frame = 0; frame < 110; ++frame) // 1.83 s
        Frame();
    EXPECT_TRUE(played.GetSceneObject().ActiveInHierarchy());
    // 15 more frames make 125, about 2.08 s, just past the end of the longer system.
    for (int frame = 0; frame < 15; ++frame)
        Frame();
    EXPECT_FALSE(played.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(Pool::Find(effect)->list.size(), 1u);
}

} // namespace
