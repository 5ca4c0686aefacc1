/*
 * Plays tweens by absolute time: Seek turns the seconds since a tween's start into a loop and a
 * place within it, RenderLoop turns those into eased progress, and the virtual Render shows it.
 * Begin runs once, just before the first render. A Sequence is a tween whose Render turns progress
 * back into seconds and seeks its items to their own local times, so nested tweens can also run
 * backwards.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenRunner.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cmath>
#include <limits>

VANTREL_ENUM(Engine::LoopType, Restart, Yoyo)

namespace Engine {

Tween::Tween(double seconds, OwnerToken token) : owner(std::move(token)), duration(std::max(0.0, seconds)) {}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    easeCurve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count == 0 ? 1 : count;
    loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete = std::move(action);
    return *this;
}

double Tween::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

float Tween::Eased(float progress) const {
    return easeCurve ? easeCurve->Evaluate(progress) : Evaluate(ease, progress);
}

// The yoyo flip comes before easing, so the way back retraces the same curve: a quarter into loop
// 1, progress is 0.75. A zero duration takes progress 1 instead of dividing by zero.
void Tween::RenderLoop(int loop, double within) {
    float progress = duration > 0 ? static_cast<float>(std::clamp(within / duration, 0.0, 1.0)) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        progress = 1 - progress;
    Render(Eased(progress));
}

void Tween::Seek(double seconds) {
    if (killed)
        return;
    if (!owner.IsAlive()) {
        killed = true;
        return;
    }
    elapsed = seconds;
    if (seconds < delay) {
        if (begun)
            RenderLoop(0, 0); // an enclosing sequence went back before this tween's start
        completed = false;
        return;
    }
    if (!begun) {
        begun = true;
        Begin();
    }
    // With delay 1, duration 2 and 3 loops, 6 seconds give loop 2 and 1 second within it. 8
    // seconds give loop 3, which is held at the end of loop 2 and counts as done.
    const double local = seconds - delay;
    int loop = 0;
    double within = duration;
    bool done = duration <= 0;
    if (!done) {
        loop = static_cast<int>(std::min(std::floor(local / duration), 1e9));
        within = local - loop * duration;
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            within = duration;
            done = true;
        }
    }
    if (lastLoop >= 0 && loop > lastLoop)
        RenderLoop(lastLoop, duration); // the end of the loop passed over
    lastLoop = loop;
    RenderLoop(loop, within);
    // The flag is set before the call, so a completing Kill from inside it does not call it twice.
    // Seeking back clears the flag, so an item of a repeated sequence can complete again.
    if (done && !completed) {
        completed = true;
        if (onComplete)
            onComplete();
    }
    completed = done;
}

void Tween::Kill(bool complete) {
    if (killed)
        return;
    // Begin must come first, or there would be no start values to render from. An endless tween
    // jumps to the end of its current loop; a yoyo of 2 loops ends back at its start.
    if (complete && !completed && owner.IsAlive()) {
        if (!begun) {
            begun = true;
            Begin();
        }
        RenderLoop(loops < 0 ? std::max(lastLoop, 0) : loops - 1, duration);
        completed = true;
        if (onComplete)
            onComplete();
    }
    killed = true;
}

// The default ease would bend the time line; a linear one keeps progress in step with seconds.
Sequence::Sequence(TweenRunner& owner) : Tween(0, OwnerToken()), runner(owner) { SetEase(Ease::Linear); }

Sequence& Sequence::Append(Tween& tween) {
    Place(duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(double seconds, Tween& tween) {
    Place(std::max(0.0, seconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    duration += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    return InsertCallback(duration, std::move(action));
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> action) {
    seconds = std::max(0.0, seconds);
    const auto at = std::upper_bound(items.begin(), items.end(), seconds,
                                     [](double s, const Item& item) { return s < item.start; });
    items.insert(at, Item{seconds, nullptr, std::move(action)});
    duration = std::max(duration, seconds);
    return *this;
}

void Sequence::Place(double start, Tween& tween) {
    if (&tween == this)
        throw ArgumentError("A sequence cannot contain itself");
    // Both checks come before Release, so a tween refused here stays with its runner.
    if (!std::isfinite(tween.TotalDuration()))
        throw ArgumentError("A tween that loops forever cannot be part of a sequence");
    std::unique_ptr<Tween> owned = runner.Release(tween);
    const double end = start + owned->TotalDuration();
    const auto at = std::upper_bound(items.begin(), items.end(), start,
                                     [](double s, const Item& item) { return s < item.start; });
    items.insert(at, Item{start, std::move(owned), {}});
    lastStart = start;
    duration = std::max(duration, end);
}

// Since position starts at -1, the first render calls a callback placed at 0. Moving from 1 to 2
// seconds calls those after 1 and up to 2; moving back calls none.
void Sequence::Render(float progress) {
    const double time = std::clamp(static_cast<double>(progress), 0.0, 1.0) * duration;
    const bool forward = time >= position;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (item.tween)
            item.tween->Seek(time - item.start);
        else if (forward && item.start > position && item.start <= time)
            item.callback();
    }
    position = time;
}

} // namespace Engine
