#pragma once

#include "ui/binding/text/UiDataStorageNodeRawText.h"

namespace Torvane::Ui {

class UiDataStorageNodeAnimate;

/// A number shown after rounding, in its plain form, in a pattern or in the short form ("12.3K").
/// It can count towards a new value by itself over `countDuration` seconds of UI time.
class UiDataStorageNodeNumberText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeNumberText, UiDataStorageNodeRawText)
public:
    enum class ValueRoundingOption { None = 0, Floor = 1, Ceiling = 2, Round = 3, RoundToNearest10 = 4 };

    [[nodiscard]] double Number() const { return number; }
    /// Stores the rounded value at once.
    void SetNumber(double value) { number = Round(value); }
    /// Counts from the number shown to the rounded value; the same target again changes nothing.
    void SetTargetNumber(double value);
    /// Rounding by `valueRoundingOption`; halfway values go to the even neighbour.
    [[nodiscard]] double Round(double value) const;

    [[nodiscard]] ValueRoundingOption RoundingOption() const { return valueRoundingOption; }
    void SetRoundingOption(ValueRoundingOption value) { valueRoundingOption = value; }
    void SetStringFormat(std::string value) { stringFormat = std::move(value); }
    void SetDisplayShortText(bool value) { displayShortText = value; }
    void SetEmptyWhenZero(bool value) { emptyWhenZero = value; }
    void SetCountDuration(float seconds) { countDuration = seconds; }

    [[nodiscard]] bool Assigned() const override { return true; }
    [[nodiscard]] std::string AssignedText() const override;
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, AssignedText()); }
    [[nodiscard]] bool Dynamic() const override { return true; }
    UpdateState OnUpdate() override;
    void OnShutdown() override;

    /// `value` in a numeric pattern: "" (the shortest plain form), "F2"/"N0" (fixed digits, "N"
    /// with thousands separators), or digits such as "0", "0.0", "0.##", "#,##0".
    [[nodiscard]] static std::string FormatNumber(double value, const std::string& pattern);

protected:
    void FormatText(const std::string& input, std::string& output) const override;
    /// Appends `value` as this kind shows it: short, in the pattern, or plain.
    virtual void AppendNumber(double value, std::string& output) const;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeNumberText>& type);

    float countDuration = 0; // seconds
    ValueRoundingOption valueRoundingOption = ValueRoundingOption::Floor;
    std::string stringFormat;
    double number = 0;
    bool displayShortText = false;
    bool emptyWhenZero = false;
    float countTimer = 0;
    double targetNumber = 0;
    double startingNumber = 0;
};

/// A number that counts between two values along the playback of an animate node: the HUD rolls its
/// currency displays with it (`SetCountValues`, then the animate node to `Start` and `Forward`).
class UiDataStorageNodeNumberCountText : public UiDataStorageNodeNumberText {
    VANTREL_TYPE(UiDataStorageNodeNumberCountText, UiDataStorageNodeNumberText)
public:
    /// Sets both ends and the playback's length; it does not start the playback.
    void SetCountValues(double start, double target);
    /// The value at the animate node's position; exactly the target at the end.
    [[nodiscard]] double RawCurrentValue() const;
    /// `RawCurrentValue` floored or ceiled by the rounding option, unrounded for the others.
    [[nodiscard]] double CurrentValue() const;
    [[nodiscard]] double StartValue() const { return startValue; }
    [[nodiscard]] double TargetValue() const { return targetValue; }
    [[nodiscard]] UiDataStorageNodeAnimate* Animate() const;
    void SetAnimate(UiDataStorageNodeAnimate* value);

protected:
    void FormatText(const std::string& input, std::string& output) const override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeNumberCountText>& type);

    Engine::Ref<UiDataStorageNodeAnimate> animateCountDataStorage;
    float linearDuration = 1; // seconds, or seconds per unit with `perInterval`
    bool perInterval = false;
    double startValue = 0;
    double targetValue = 0;
};

/// A place in an order: "1st", "2nd", "3rd", "4th", "11th", "21st", "111th"; zero and below are plain
/// numbers ("0", "-4"). The number is taken whole, towards zero.
class UiDataStorageNodeOrdinalNumber : public UiDataStorageNodeNumberText {
    VANTREL_TYPE(UiDataStorageNodeOrdinalNumber, UiDataStorageNodeNumberText)
public:
    /// "1st" for 1; the ordinal of the number kept within the 32-bit range.
    [[nodiscard]] static std::string Ordinal(double value);

protected:
    void AppendNumber(double value, std::string& output) const override;
};

/// A whole number that game code sets, such as the hours of a boost.
class UiDataStorageNodeCount : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCount, UiDataStorageNode)
public:
    [[nodiscard]] virtual int Count() const {
        return countValue.Assigned() ? countValue.Value() : defaultValue;
    }
    virtual void SetCount(int value) { countValue.SetValue(value); }

    IntegerValue countValue;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeCount>& type);
    int defaultValue = 0;
};

} // namespace Torvane::Ui
