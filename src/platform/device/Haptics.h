#pragma once

namespace Platform {

enum class HapticKind { Selection, Light, Medium, Heavy, Success, Warning, Failure };

/// Short vibrations that answer a touch.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticKind kind) = 0;
};

/// A desktop has no vibration motor, so playing only counts, for tools that check that a control
/// answers with one.
class SilentHaptics final : public IHaptics {
public:
    void Play(HapticKind) override { ++played; }
    [[nodiscard]] long Played() const { return played; }

private:
    long played = 0;
};

} // namespace Platform
