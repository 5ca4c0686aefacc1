/*
 * Owns the playing tweens and steps them from work subscribed to the application's animation
 * stage. A new tween waits in `added` until the next Advance moves it to `tweens`, and that wait
 * is the time in which a Sequence can take it over through Release. Killing only marks a tween;
 * Advance erases the ended ones after its pass.
 */
#include "engine/animation/TweenRunner.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace Engine {

TweenRunner::TweenRunner(Application& application) : app(application) {
    frameWork = app.AddFrameWork(FrameStage::Animation, lifetime.Token(), [this] {
        const Time& time = app.GetTime();
        Advance(time.deltaTime, time.unscaledDeltaTime);
    });
}

// Current throws when there is no application, so Exists has to be asked first.
TweenRunner::~TweenRunner() {
    if (Application::Exists() && &Application::Current() == &app)
        app.RemoveFrameWork(FrameStage::Animation, frameWork);
}

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    tween->id = nextId++;
    Tween& made = *tween;
    added.push_back(std::move(tween));
    return made;
}

Tween& TweenRunner::Move(Transform& transform, glm::vec3 target, double seconds) {
    // The getter and setter use the Ref without a check. They rely on the token passed as owner:
    // Seek and Kill test it before they begin or render, so a tween stops once its transform is
    // gone.
    Ref<Transform> at(transform);
    return To<glm::vec3>([at] { return at->Position(); }, [at](const glm::vec3& v) { at->SetPosition(v); },
                         target, seconds, transform.Token());
}

Tween& TweenRunner::MoveLocal(Transform& transform, glm::vec3 target, double seconds) {
    Ref<Transform> at(transform);
    return To<glm::vec3>([at] { return at->LocalPosition(); },
                         [at](const glm::vec3& v) { at->SetLocalPosition(v); }, target, seconds,
                         transform.Token());
}

Tween& TweenRunner::Scale(Transform& transform, glm::vec3 target, double seconds) {
    Ref<Transform> at(transform);
    return To<glm::vec3>([at] { return at->LocalScale(); },
                         [at](const glm::vec3& v) { at->SetLocalScale(v); }, target, seconds,
                         transform.Token());
}

Tween& TweenRunner::Rotate(Transform& transform, glm::quat target, double seconds) {
    Ref<Transform> at(transform);
    return To<glm::quat>([at] { return at->LocalRotation(); },
                         [at](const glm::quat& q) { at->SetLocalRotation(glm::normalize(q)); }, target,
                         seconds, transform.Token());
}

Tween& TweenRunner::Fade(std::function<Colour()> get, std::function<void(const Colour&)> set, float alpha,
                         double seconds, OwnerToken owner) {
    // The colour is read again at each step, so changes made to its other channels during the fade
    // are kept.
    return To<float>([get] { return get().a; },
                     [get, set](const float& a) {
                         Colour colour = get();
                         colour.a = a;
                         set(colour);
                     },
                     alpha, seconds, std::move(owner));
}

Sequence& TweenRunner::CreateSequence() {
    return static_cast<Sequence&>(Add(std::make_unique<Sequence>(*this)));
}

// Only `added` is searched, so a tween that has been through one Advance is refused even while it
// still waits out its delay. The begun test catches one that was killed with completion before its
// first step.
std::unique_ptr<Tween> TweenRunner::Release(Tween& tween) {
    const auto at =
        std::find_if(added.begin(), added.end(), [&](const auto& each) { return each.get() == &tween; });
    if (at == added.end() || tween.begun)
        throw InvalidOperationError(
            "Only a tween of the same runner that has not started can join a sequence");
    std::unique_ptr<Tween> owned = std::move(*at);
    added.erase(at);
    return owned;
}

Tween* TweenRunner::Find(TweenId id) const {
    // Ended tweens stay in the lists until the next Advance, so they have to be filtered out here.
    for (const auto* list : {&tweens, &added})
        for (const auto& tween : *list)
            if (tween->id == id && !tween->killed && !tween->completed)
                return tween.get();
    return nullptr;
}

void TweenRunner::Kill(TweenId id, bool complete) {
    if (Tween* tween = Find(id))
        tween->Kill(complete);
}

// No completion is called, and the lists keep their size, so a tween's own callback may call this
// during Advance.
void TweenRunner::KillAll() {
    for (const auto* list : {&tweens, &added})
        for (const auto& tween : *list)
            tween->Kill();
}

bool TweenRunner::IsActive(TweenId id) const { return Find(id) != nullptr; }

std::size_t TweenRunner::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&tweens, &added})
        for (const auto& tween : *list)
            count += !tween->killed && !tween->completed;
    return count;
}

void TweenRunner::Advance(double scaledSeconds, double unscaledSeconds) {
    // The lists are joined before the loop. A tween made by a callback during the loop goes to
    // `added`, which leaves `tweens` unchanged and gives the new one its first step in the next
    // Advance.
    for (auto& tween : added)
        tweens.push_back(std::move(tween));
    added.clear();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        Tween& tween = *tweens[i];
        if (tween.killed)
            continue;
        tween.elapsed += tween.unscaled ? unscaledSeconds : scaledSeconds;
        // An error is recorded and the other tweens still step. A tween whose setter threw is
        // tried again next time; one whose completion threw is already marked completed and is
        // erased below.
        app.Guard("tween", [&] { tween.Seek(tween.elapsed); });
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->killed || tween->completed; });
}

} // namespace Engine
