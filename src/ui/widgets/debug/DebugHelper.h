#pragma once

#include "ui/widgets/debug/DebugLines.h"
#include "ui/widgets/maths/Normal.h"

#include <cstdint>
#include <span>

namespace Torvane::Helper {

/// Wire shapes drawn as debug lines. Every operation takes its attributes last; none (null) means
/// `defaultAttributes`.
class DebugHelper {
public:
    /// How a line is drawn: the type says which of the fields are used, the rest take the defaults of
    /// the debug lines.
    class LineAttributes {
    public:
        enum class Type : std::uint8_t {
            Default = 0,
            Colour = 1,
            ColourDuration = 2,
            ColourDurationDepthTest = 3
        };

        LineAttributes() = default;
        explicit LineAttributes(Engine::Colour colour) : type(Type::Colour), colour(colour) {}
        LineAttributes(Engine::Colour colour, float duration)
            : type(Type::ColourDuration), colour(colour), duration(duration) {}
        LineAttributes(Engine::Colour colour, float duration, bool depthTest)
            : type(Type::ColourDurationDepthTest), colour(colour), duration(duration), depthTest(depthTest) {}

        /// Fails with an ArgumentError "Unexpected type " and the type's value for a type outside the
        /// enumeration; nothing is drawn then.
        void DrawLine(DebugLines& lines, glm::vec3 start, glm::vec3 end) const;

        Type type = Type::Default;
        Engine::Colour colour{0, 0, 0, 0};
        float duration = 0; // seconds
        bool depthTest = false;
    };

    static const LineAttributes defaultAttributes;

    static void DrawLine(DebugLines& lines, glm::vec3 start, glm::vec3 end,
                         const LineAttributes* attributes = nullptr);
    /// Lines from the first point to each other one; nothing for fewer than two points.
    static void DrawLineFan(DebugLines& lines, std::span<const glm::vec3> points,
                            const LineAttributes* attributes = nullptr);
    /// Lines joining each point to the next; nothing for fewer than two points.
    static void DrawLineStrip(DebugLines& lines, std::span<const glm::vec3> points,
                              const LineAttributes* attributes = nullptr);
    /// The shaft and a four-barbed head a quarter of the length deep; a zero-length arrow's head
    /// collapses onto `to`.
    static void DrawArrow(DebugLines& lines, glm::vec3 from, glm::vec3 to,
                          const LineAttributes* attributes = nullptr);
    static void DrawArrow(DebugLines& lines, glm::vec3 from, const Maths::Normal& direction,
                          const LineAttributes* attributes = nullptr);
    static void DrawArrow(DebugLines& lines, glm::vec3 from, const Maths::Normal& direction, float length,
                          const LineAttributes* attributes = nullptr);
    /// Three lines through `position` along x, y and z, each from -size to +size.
    static void DrawCrosshair(DebugLines& lines, glm::vec3 position, float size,
                              const LineAttributes* attributes = nullptr);
    /// Three great circles in the y-z, x-z and x-y planes, each a closed strip of numSegments lines.
    static void DrawSphere(DebugLines& lines, glm::vec3 position, float radius, int numSegments,
                           const LineAttributes* attributes = nullptr);

private:
    static const LineAttributes& Or(const LineAttributes* attributes) {
        return attributes ? *attributes : defaultAttributes;
    }
};

} // namespace Torvane::Helper
