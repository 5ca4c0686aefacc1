/*
 * Computes easing curves, mapping a progress from 0 to 1 onto an eased one. Evaluate clamps the
 * progress and picks a curve; most families are written once in their "in" form, from which Out
 * and InOut derive the other two. Bounce is written in its "out" form and turned round.
 */
#include "engine/animation/Easing.h"

#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <cmath>

VANTREL_ENUM(Engine::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack,
             InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

namespace Engine {

namespace {

using Mathf::Pi;

// Makes the "in" curve dip below zero first, to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f; // of the whole progress

// Four parabolas that meet at 1. The first rises from 0 to 1 at t = 1 / 2.75, about 0.364; the
// next three dip to 0.75, 0.9375 and 0.984375 at their centres. Changing `n`, `d` or a centre
// alone would break the joins.
float OutBounceOf(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    const auto arc = [](float x, float centre, float top) { return n * (x - centre) * (x - centre) + top; };
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
        return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d)
        return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}

float InElasticOf(float t) {
    // The formula does not give exactly 0 at t = 0, so the ends are fixed here.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    // A quarter period puts the sine at -1 when t is 1, so the curve arrives at 1.
    const float shift = ElasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * Pi / ElasticPeriod);
}

// Without the test the curve would start at 2^-10, about 0.001, instead of 0.
float InExpoOf(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1)); }

float InBackOf(float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); }

/// An "in" ease mirrored into its "out" form.
template <typename F>
float Out(F in, float t) {
    // For the square at t = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

/// The "in" ease over the first half and the "out" one over the second.
template <typename F>
float InOut(F in, float t) {
    // Both halves give 0.5 at the middle when in(1) is 1. For the square, t = 0.75 gives 1 - 0.25
    // / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }

} // namespace

float Evaluate(Ease ease, float t) {
    // Only the input is limited: back and elastic curves still return values outside 0 to 1.
    t = Mathf::Clamp01(t);
    const auto sine = [](float x) { return 1 - std::cos(x * Pi / 2); };
    const auto quad = [](float x) { return Power(x, 2); };
    const auto cubic = [](float x) { return Power(x, 3); };
    const auto quart = [](float x) { return Power(x, 4); };
    const auto bounce = [](float x) { return 1 - OutBounceOf(1 - x); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return sine(t);
    case Ease::OutSine:
        return Out(sine, t);
    case Ease::InOutSine:
        return InOut(sine, t);
    case Ease::InQuad:
        return quad(t);
    case Ease::OutQuad:
        return Out(quad, t);
    case Ease::InOutQuad:
        return InOut(quad, t);
    case Ease::InCubic:
        return cubic(t);
    case Ease::OutCubic:
        return Out(cubic, t);
    case Ease::InOutCubic:
        return InOut(cubic, t);
    case Ease::InQuart:
        return quart(t);
    case Ease::OutQuart:
        return Out(quart, t);
    case Ease::InOutQuart:
        return InOut(quart, t);
    case Ease::InExpo:
        return t >= 1 ? 1.0f : InExpoOf(t);
    case Ease::OutExpo:
        return t >= 1 ? 1.0f : Out(InExpoOf, t);
    case Ease::InOutExpo:
        return t <= 0 || t >= 1 ? t : InOut(InExpoOf, t);
    case Ease::InBack:
        return InBackOf(t);
    case Ease::OutBack:
        return Out(InBackOf, t);
    case Ease::InOutBack:
        return InOut(InBackOf, t);
    case Ease::InElastic:
        return InElasticOf(t);
    case Ease::OutElastic:
        return Out(InElasticOf, t);
    case Ease::InOutElastic:
        return InOut(InElasticOf, t);
    case Ease::InBounce:
        return bounce(t);
    case Ease::OutBounce:
        return OutBounceOf(t);
    case Ease::InOutBounce:
        return InOut(bounce, t);
    }
    // Reached only by a value that is not a named ease, which is then treated as linear.
    return t;
}

} // namespace Engine
