#pragma once

#include "engine/animation/Tween.h"
#include "engine/base/Event.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Application;
class Transform;

/// Makes and plays tweens and sequences, at the animation stage of each frame of its application.
/// A tween made now takes its first step at the next animation stage.
class TweenRunner {
public:
    explicit TweenRunner(Application& app);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// To a world position.
    Tween& Move(Transform& transform, glm::vec3 target, double seconds);
    Tween& MoveLocal(Transform& transform, glm::vec3 target, double seconds);
    Tween& Scale(Transform& transform, glm::vec3 target, double seconds);
    /// To a local rotation, along the shorter arc.
    Tween& Rotate(Transform& transform, glm::quat target, double seconds);
    /// Any value with a getter and a setter: float, double, vectors, quaternions, colours. It ends when
    /// `owner` dies.
    template <typename T>
    Tween& To(std::function<T()> get, std::function<void(const T&)> set, T target, double seconds,
              OwnerToken owner = {}) {
        return Add(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), target, seconds,
                                                   std::move(owner)));
    }
    /// The alpha of a colour, leaving its other channels alone.
    Tween& Fade(std::function<Colour()> get, std::function<void(const Colour&)> set, float alpha,
                double seconds, OwnerToken owner = {});
    Sequence& CreateSequence();

    /// Stops a tween (see Tween::Kill); an unknown or ended id is ignored.
    void Kill(TweenId id, bool complete = false);
    void KillAll();
    /// True while the tween waits or plays.
    [[nodiscard]] bool IsActive(TweenId id) const;
    /// Tweens waiting or playing, not counting those inside sequences.
    [[nodiscard]] std::size_t Count() const;

    /// Steps every tween by scaled or unscaled seconds, as each frame does.
    void Advance(double scaledSeconds, double unscaledSeconds);

private:
    friend class Sequence;
    Tween& Add(std::unique_ptr<Tween> tween);
    /// Hands a tween that has not started over to a sequence.
    std::unique_ptr<Tween> Release(Tween& tween);
    [[nodiscard]] Tween* Find(TweenId id) const;

    Application& app;
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::unique_ptr<Tween>> added; // made since the last step
    TweenId nextId = 1;
    Lifetime lifetime;
    SubscriptionId frameWork = 0;
};

} // namespace Engine
