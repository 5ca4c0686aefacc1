#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/types/Codecs.h"
#include "ui/widgets/screen/ScreenOrientation.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

/// The four edge offsets of a rectangle: the lower-left corner's x (`left`) and y (`bottom`), the
/// upper-right corner's x (`right`) and y (`top`).
struct AnchorInfo {
    AnchorInfo() = default;
    AnchorInfo(float leftValue, float rightValue, float topValue, float bottomValue)
        : left(leftValue), right(rightValue), top(topValue), bottom(bottomValue) {}

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    friend bool operator==(const AnchorInfo&, const AnchorInfo&) = default;
    static void Describe(Engine::RecordBuilder<AnchorInfo>& record) {
        record.Field("left", &AnchorInfo::left)
            .Field("right", &AnchorInfo::right)
            .Field("top", &AnchorInfo::top)
            .Field("bottom", &AnchorInfo::bottom);
    }
};

namespace Torvane::Ui::UiAdjust {

/// A display that needs its own adjustments: `iPhoneX` has a notch at the top.
enum class UiAdjustDisplayType : std::int32_t { None = 0, iPhoneX = 1 };

/// Something that puts its authored UI value back and adjusts it for a display and orientation.
class UiAdjustComponent : public EngineBehaviour {
    VANTREL_TYPE(UiAdjustComponent, EngineBehaviour)
public:
    virtual void AdjustUi(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation) = 0;

private:
    static void Describe(Engine::TypeBuilder<UiAdjustComponent>&) {}
};

/// An adjuster of one value of type T: it captures the authored value at creation, and each
/// adjustment starts from it and applies the first matching record's delta.
template <typename T>
class UiAdjustGeneric : public UiAdjustComponent {
public:
    /// A delta for one display type and orientation.
    struct AdjustInfo {
        AdjustInfo() = default;
        AdjustInfo(UiAdjustDisplayType type, ScreenOrientation orientation, T delta)
            : adjustType(type), screenOrientation(orientation), adjustDelta(delta) {}

        UiAdjustDisplayType adjustType = UiAdjustDisplayType::iPhoneX;
        ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
        T adjustDelta{};

        static void Describe(Engine::RecordBuilder<AdjustInfo>& record) {
            record.Field("adjustType", &AdjustInfo::adjustType)
                .Field("screenOrientation", &AdjustInfo::screenOrientation)
                .Field("adjustDelta", &AdjustInfo::adjustDelta);
        }
    };

    void OnCreated() override {
        UiAdjustComponent::OnCreated();
        CacheUiComponent();
        unadjustedValue = CurrentUiValue();
    }

    void AdjustUi(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation) override {
        SetUiValue(unadjustedValue);
        for (const AdjustInfo& info : AdjustInfos())
            if (info.adjustType == adjustType && info.screenOrientation == screenOrientation) {
                ApplyAdjustDelta(info.adjustDelta);
                return;
            }
    }

    [[nodiscard]] const T& UnadjustedValue() const { return unadjustedValue; }

protected:
    [[nodiscard]] virtual const std::vector<AdjustInfo>& AdjustInfos() const = 0;
    virtual void CacheUiComponent() = 0;
    [[nodiscard]] virtual T CurrentUiValue() const = 0;
    virtual void SetUiValue(T setValue) = 0;
    virtual void ApplyAdjustDelta(T deltaAdjust) = 0;

private:
    T unadjustedValue{};
};

/// An adjuster of one float, with its records stored as authored.
class UiAdjustFloat : public UiAdjustGeneric<float> {
    VANTREL_TYPE(UiAdjustFloat, UiAdjustGeneric<float>)
public:
    using AdjustInfoFloat = AdjustInfo;
    std::vector<AdjustInfoFloat> adjustInfos;

protected:
    [[nodiscard]] const std::vector<AdjustInfo>& AdjustInfos() const override { return adjustInfos; }

private:
    static void Describe(Engine::TypeBuilder<UiAdjustFloat>& type);
};

/// An adjuster of one 3D vector, with its records stored as authored.
class UiAdjustVector3 : public UiAdjustGeneric<glm::vec3> {
    VANTREL_TYPE(UiAdjustVector3, UiAdjustGeneric<glm::vec3>)
public:
    using AdjustInfoVector3 = AdjustInfo;
    std::vector<AdjustInfoVector3> adjustInfos;

protected:
    [[nodiscard]] const std::vector<AdjustInfo>& AdjustInfos() const override { return adjustInfos; }

private:
    static void Describe(Engine::TypeBuilder<UiAdjustVector3>& type);
};

} // namespace Torvane::Ui::UiAdjust
