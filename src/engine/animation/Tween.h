#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Easing.h"
#include "engine/base/Colour.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class TweenRunner;

using TweenId = std::uint64_t;

/// How a tween that plays more than once starts each loop again.
enum class LoopType : std::uint8_t {
    Restart, // from the start values
    Yoyo     // back the way it came, every second loop
};

/// A change over time made by a tween runner: it waits its delay, then plays its loops and calls its
/// completion. A tween belongs to its runner, and a reference to it is good until it completes or is
/// killed. It ends quietly when its owner dies.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    [[nodiscard]] TweenId Id() const { return id; }

    Tween& SetEase(Ease value);
    /// A curve from progress 0..1 (seconds) to the eased fraction.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(double seconds);
    /// Plays `count` times (forever when negative).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// On unscaled time, so that it plays on while the game's time scale is 0.
    Tween& SetUnscaled(bool value);
    Tween& OnComplete(std::function<void()> action);

    /// Seconds of one loop.
    [[nodiscard]] double Duration() const { return duration; }
    /// Seconds from the start to the end, delay included; infinite for a tween that loops forever.
    [[nodiscard]] double TotalDuration() const;
    [[nodiscard]] double Delay() const { return delay; }
    [[nodiscard]] bool IsUnscaled() const { return unscaled; }
    [[nodiscard]] bool IsComplete() const { return completed; }
    [[nodiscard]] bool IsKilled() const { return killed; }

    /// Stops the tween; with `complete`, after jumping to its end and calling its completion.
    void Kill(bool complete = false);

protected:
    Tween(double seconds, OwnerToken owner);
    /// Takes the values to start from; called when the delay has passed.
    virtual void Begin() {}
    /// Shows the eased progress of a loop: 0 at its start, 1 at its end (and beyond for overshooting
    /// eases).
    virtual void Render(float progress) = 0;
    /// Moves to `seconds` since the tween started, delay included.
    void Seek(double seconds);

private:
    friend class TweenRunner;
    friend class Sequence;

    [[nodiscard]] float Eased(float progress) const;
    void RenderLoop(int loop, double within);

    TweenId id = 0;
    OwnerToken owner;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> easeCurve;
    bool unscaled = false;
    std::function<void()> onComplete;

    double elapsed = 0; // seconds since the start, kept by the runner or the sequence
    int lastLoop = -1;
    bool begun = false;
    bool completed = false;
    bool killed = false;
};

/// A value from where it is to a target: read once when the tween begins, written every step.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, double seconds,
               OwnerToken owner)
        : Tween(seconds, std::move(owner)), get(std::move(getter)), set(std::move(setter)), end(endValue) {}

protected:
    void Begin() override { start = get(); }
    void Render(float progress) override { set(Interpolate(start, end, progress)); }

private:
    static T Interpolate(const T& a, const T& b, float t) {
        if constexpr (std::is_same_v<T, glm::quat>)
            return glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, t);
        else if constexpr (std::is_same_v<T, Colour>)
            return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                    a.a + (b.a - a.a) * t};
        else
            return a + (b - a) * static_cast<decltype(a - a)>(t);
    }

    std::function<T()> get;
    std::function<void(const T&)> set;
    T start{};
    T end;
};

/// Tweens and calls laid out on a time line, played as one tween.
class Sequence final : public Tween {
public:
    /// Places a tween after everything so far. The tween must come from the same runner and must not
    /// have started; it leaves the runner and plays as part of the sequence.
    Sequence& Append(Tween& tween);
    /// Places a tween at the start of the one appended or joined last.
    Sequence& Join(Tween& tween);
    /// Places a tween at `seconds` from the sequence's start.
    Sequence& Insert(double seconds, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(double seconds, std::function<void()> action);

    explicit Sequence(TweenRunner& runner);

protected:
    void Render(float progress) override;

private:
    struct Item {
        double start;
        std::unique_ptr<Tween> tween;   // or
        std::function<void()> callback; // called when the time line passes `start`
    };
    void Place(double start, Tween& tween);

    TweenRunner& runner;
    std::vector<Item> items;
    double lastStart = 0;
    double position = -1; // seconds into the time line shown last; before it at first
};

} // namespace Engine
