#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen, in pixels from the lower left. `synthetic` fingers are the extra ones
/// that the mouse makes for a pinch, a twist or a three-finger press: the world sees them, the
/// screen's buttons do not.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    glm::vec2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
    bool synthetic = false;
};

enum class Key : std::uint8_t { Back, Return, Backspace, Delete, Left, Right, Home, End, Tab, Count };

/// The input of one frame, fed by the host (window events) or by a test or driver, always the same
/// way. Events are queued as they come and take effect at the start of the next frame: a finger
/// that goes down is Began for one frame, then Moved or Stationary; one that goes up is Ended for
/// one frame and then gone. A finger that goes down and up between two frames is Began in one
/// frame and Ended in the next, so that every press is seen. The mouse is finger 0.
class InputState {
public:
    // Fingers.
    void FingerDown(int finger, glm::vec2 position, bool synthetic = false);
    void FingerMove(int finger, glm::vec2 position);
    void FingerUp(int finger, glm::vec2 position);
    void FingerCancel(int finger);

    // The mouse, turned into fingers: the left button is finger 0 (with the modifier held, two more
    // fingers beside it), a right-button drag twists two fingers about the press: a drag across the
    // whole screen turns them half a turn.
    void MouseButton(int button, bool down, glm::vec2 position);
    void MouseMove(glm::vec2 position);
    /// Lifts the fingers that the mouse's buttons hold, as cancelled touches, for when the window
    /// stops hearing the mouse (it lost focus or was minimised) and a button's release may never
    /// come: a hold must not go on buying by itself. A release that comes later is ignored.
    void CancelMouse();
    /// Wheel steps up (positive) or down, at the pointer.
    void MouseWheel(float steps, glm::vec2 position);
    void SetModifier(bool held) { modifier = held; }
    /// Two synthetic fingers about `centre` move apart by `factor` over the next frames.
    void Pinch(glm::vec2 centre, float factor);
    /// Wheel steps at `centre` as a pinch: each step up spreads two fingers a tenth of the screen's
    /// width further apart, each step down brings them as much closer, so that a step zooms the same
    /// on any window.
    void WheelPinch(glm::vec2 centre, float steps);
    /// The screen's width in pixels, which the mouse's gestures are measured against as a hand's
    /// are. The screen's owner keeps it up to date.
    void SetScreenWidth(float pixels) { screenWidth = std::max(pixels, 1.0f); }

    void KeyDown(Key key);
    void KeyUp(Key key);
    /// Text typed, UTF-8.
    void TypeText(std::string_view utf8);

    /// Applies what was queued since the last frame. The application's input stage calls it.
    void BeginFrame();

    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches; }
    [[nodiscard]] const Touch* FindTouch(int finger) const;
    [[nodiscard]] glm::vec2 PointerPosition() const { return pointer; }
    /// Wheel steps of this frame, and where the pointer was.
    [[nodiscard]] float WheelSteps() const { return wheel; }
    [[nodiscard]] bool GetKey(Key key) const { return held[Index(key)]; }
    [[nodiscard]] bool GetKeyDown(Key key) const { return pressed[Index(key)]; }
    /// The back key (escape on a desktop) went down this frame.
    [[nodiscard]] bool BackPressed() const { return GetKeyDown(Key::Back); }
    [[nodiscard]] const std::string& TypedText() const { return typed; }

private:
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel, Wheel, KeyDown, KeyUp, Text };
    struct Queued {
        Kind kind;
        int finger = 0;
        glm::vec2 position{0};
        bool synthetic = false;
        float amount = 0;
        Key key = Key::Back;
        std::string text;
    };
    struct Gesture {
        glm::vec2 centre;
        glm::vec2 offset;
        float factor;
        int step;
    };

    static int Index(Key key) { return static_cast<int>(key); }
    Touch* Find(int finger);
    void Apply(const Queued& event, std::vector<Queued>& later);
    void StepPinch();
    void TwistTo(glm::vec2 position);

    std::vector<Queued> queue;
    std::vector<Touch> touches;
    std::vector<Gesture> pinches;
    glm::vec2 pointer{0};
    float wheel = 0;
    bool modifier = false;
    bool threeFingers = false;
    bool twisting = false;
    bool leftDown = false;
    glm::vec2 twistCentre{0};
    float screenWidth = 1080;
    bool held[static_cast<int>(Key::Count)] = {};
    bool pressed[static_cast<int>(Key::Count)] = {};
    std::string typed;
};

} // namespace Engine
