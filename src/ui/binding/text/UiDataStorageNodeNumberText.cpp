/*
 * Rounds numbers, counts them towards a target and turns them into text. SetTargetNumber starts a
 * timed count that OnUpdate advances, and FormatText puts prefix and suffix around what the
 * virtual AppendNumber yields, which the ordinal kind overrides. The counting kind uses no timer
 * of its own: each formatting takes the number from its animate node's position.
 */
#include "ui/binding/text/UiDataStorageNodeNumberText.h"

#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeNumberText)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeNumberCountText)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeOrdinalNumber)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCount)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeNumberText::ValueRoundingOption, None, Floor, Ceiling, Round,
             RoundToNearest10)

namespace Torvane::Ui {

namespace {

// The smallest positive float, so a float is below it only when zero or negative; even a very
// short count duration still counts.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Inserts a thousands separator into the integer digits of `digits` (which may hold a sign and a
/// fraction).
std::string Group(const std::string& digits) {
    // Starting at the first digit keeps a separator from following the sign. "-1234567.5" becomes
    // "-1234,567" and then "-1,234,567" before ".5" is put back; "123" stays whole because the
    // loop needs more than three digits.
    const auto start = digits.find_first_of("0123456789");
    auto end = digits.find('.');
    if (end == std::string::npos)
        end = digits.size();
    std::string grouped = digits.substr(0, end);
    for (auto at = end; at > start + 3; at -= 3)
        grouped.insert(at - 3, ",");
    return grouped + digits.substr(end);
}

/// A custom pattern of `0`, `#`, `,` and `.`: the places after the point give the fixed ("0") and
/// optional ("#") decimals; a comma before the point groups thousands.
std::string Custom(double value, const std::string& pattern) {
    const auto point = pattern.find('.');
    const std::string whole = pattern.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : pattern.substr(point + 1);
    const auto fixed = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
    const auto optional = static_cast<int>(std::count(fraction.begin(), fraction.end(), '#'));
    // Prints all places first, then trims only the optional ones. For "0.0#", 3 gives "3.00" and
    // is cut to "3.0"; for "0.##", 2.5 gives "2.50" and then "2.5".
    std::string text = fmt::format("{:.{}f}", value, fixed + optional);
    if (optional > 0) {
        const auto keep = text.find('.') + 1 + static_cast<std::size_t>(fixed);
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        // With no fixed places all decimals may go: 3 in "0.##" shrinks to "3." and then to "3".
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative can print as a signed zero: -0.4 in "0" gives "-0".
    if (text == "-0")
        text = "0";
    return whole.find(',') != std::string::npos ? Group(text) : text;
}

} // namespace

void UiDataStorageNodeNumberText::Describe(Engine::TypeBuilder<UiDataStorageNodeNumberText>& type) {
    type.Field("countDuration", &UiDataStorageNodeNumberText::countDuration)
        .Field("valueRoundingOption", &UiDataStorageNodeNumberText::valueRoundingOption)
        .Field("stringFormat", &UiDataStorageNodeNumberText::stringFormat)
        .Field("number", &UiDataStorageNodeNumberText::number)
        .Field("displayShortText", &UiDataStorageNodeNumberText::displayShortText)
        .Field("emptyWhenZero", &UiDataStorageNodeNumberText::emptyWhenZero);
}

double UiDataStorageNodeNumberText::Round(double value) const {
    switch (valueRoundingOption) {
    case ValueRoundingOption::None:
        return value;
    case ValueRoundingOption::Floor:
        return std::floor(value);
    case ValueRoundingOption::Ceiling:
        return std::ceil(value);
    case ValueRoundingOption::Round:
        return std::nearbyint(value); // the default rounding mode sends halves to the even neighbour
    case ValueRoundingOption::RoundToNearest10:
        // Halves go to the even ten: 25 becomes 20 and 35 becomes 40.
        return std::nearbyint(value / 10) * 10;
    }
    // Reached when the stored option is none of the five named values.
    throw Engine::InvalidOperationError("Unsupported rounding option: " +
                                        std::to_string(static_cast<int>(valueRoundingOption)));
}

void UiDataStorageNodeNumberText::SetTargetNumber(double value) {
    const double rounded = Round(value);
    if (countDuration < Epsilon) {
        number = rounded;
        return;
    }
    // Returning here lets a running count finish on its own timer when the same target is set
    // again.
    if (std::abs(rounded - targetNumber) <= Epsilon)
        return;
    targetNumber = rounded;
    // During a count `number` is the value reached so far, so a new target carries on from there
    // without a jump, over a full duration.
    startingNumber = number;
    countTimer = countDuration;
    if (!IsRegisteredForUpdate(UpdateType::Update))
        RegisterForUpdate(UpdateType::Update);
}

UpdateState UiDataStorageNodeNumberText::OnUpdate() {
    const UiManager* manager = Manager();
    // Without a manager no time passes, and the count waits where it is.
    countTimer -= manager ? manager->DeltaTime() : 0;
    if (countTimer <= 0) {
        number = targetNumber;
        return UpdateState::Finished;
    }
    // Share of the duration already elapsed: from 0 to 100 over 2 seconds with 1.5 left it is
    // 0.25, giving 25. Each step is rounded like a stored number.
    const double share = std::clamp(1.0 - countTimer / countDuration, 0.0, 1.0);
    number = Round(startingNumber + (targetNumber - startingNumber) * share);
    return UpdateState::Updating;
}

void UiDataStorageNodeNumberText::OnShutdown() {
    // A count still running must not outlive the screen's data.
    if (IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
    UiDataStorageNodeRawText::OnShutdown();
}

std::string UiDataStorageNodeNumberText::FormatNumber(double value, const std::string& pattern) {
    // Negative zero also equals 0, so it prints as plain "0" without a sign.
    if (pattern.empty())
        return fmt::format("{}", value == 0 ? 0.0 : value);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    // Taken only when digits or nothing follow the letter, in either case: "F" means two decimals,
    // and "n1" turns 1234.56 into "1,234.6". Other patterns go to Custom.
    if ((kind == 'F' || kind == 'N') && pattern.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int digits = pattern.size() > 1 ? std::stoi(pattern.substr(1)) : 2;
        std::string text = fmt::format("{:.{}f}", value, digits);
        return kind == 'N' ? Group(text) : text;
    }
    return Custom(value, pattern);
}

// The short form takes precedence; `stringFormat` is then ignored.
void UiDataStorageNodeNumberText::AppendNumber(double value, std::string& output) const {
    if (displayShortText)
        output += UiManager::ShortValue(value, "0");
    else
        output += FormatNumber(value, stringFormat);
}

// Leaves out prefix, suffix and `emptyWhenZero`, which only FormatText applies.
std::string UiDataStorageNodeNumberText::AssignedText() const {
    if (BypassFormatting())
        return text.Value();
    std::string output;
    AppendNumber(number, output);
    return output;
}

void UiDataStorageNodeNumberText::FormatText(const std::string&, std::string& output) const {
    // Tests the stored, already rounded number, so 0.4 under Floor counts as zero. Prefix and
    // suffix vanish with it.
    if (emptyWhenZero && std::abs(number) < Epsilon) {
        output.clear();
        return;
    }
    output.clear();
    if (prefix.Assigned())
        output += prefix.Value();
    AppendNumber(number, output);
    if (suffix.Assigned())
        output += suffix.Value();
}

void UiDataStorageNodeNumberCountText::Describe(Engine::TypeBuilder<UiDataStorageNodeNumberCountText>& type) {
    type.Field("animateCountDataStorage", &UiDataStorageNodeNumberCountText::animateCountDataStorage)
        .Field("linearDuration", &UiDataStorageNodeNumberCountText::linearDuration)
        .Field("perInterval", &UiDataStorageNodeNumberCountText::perInterval);
}

UiDataStorageNodeAnimate* UiDataStorageNodeNumberCountText::Animate() const {
    return animateCountDataStorage.Get();
}

void UiDataStorageNodeNumberCountText::SetAnimate(UiDataStorageNodeAnimate* value) {
    animateCountDataStorage = Engine::Ref<UiDataStorageNodeAnimate>(value);
}

void UiDataStorageNodeNumberCountText::SetCountValues(double start, double target) {
    startValue = start;
    targetValue = target;
    // With `perInterval` the length grows with the distance in either direction: 0.5 seconds per
    // unit from 10 to 16 plays for 3 seconds.
    const float length =
        perInterval ? linearDuration * static_cast<float>(std::abs(target - start)) : linearDuration;
    if (UiDataStorageNodeAnimate* animate = animateCountDataStorage.Get())
        animate->SetAnimationTimeValues(length);
}

double UiDataStorageNodeNumberCountText::RawCurrentValue() const {
    const UiDataStorageNodeAnimate* animate = animateCountDataStorage.Get();
    if (!animate)
        throw Engine::InvalidOperationError("A counting number needs its animate node");
    const float position = animate->NormalizedPlaybackTime();
    // At the end the target itself, so that a large start does not round a small target away.
    if (position >= 1)
        return targetValue;
    return startValue + position * (targetValue - startValue);
}

// The other options are left to SetNumber in FormatText: under RoundToNearest10, 47.3 is returned
// as it is and stored as 50.
double UiDataStorageNodeNumberCountText::CurrentValue() const {
    const double raw = RawCurrentValue();
    if (RoundingOption() == ValueRoundingOption::Floor)
        return std::floor(raw);
    if (RoundingOption() == ValueRoundingOption::Ceiling)
        return std::ceil(raw);
    return raw;
}

// Number() therefore holds the value of the last formatting, not the present position. Without an
// animate node this throws.
void UiDataStorageNodeNumberCountText::FormatText(const std::string& input, std::string& output) const {
    // Shown numbers follow the playback: store the rounded position value, then format as a number.
    const_cast<UiDataStorageNodeNumberCountText*>(this)->SetNumber(CurrentValue());
    UiDataStorageNodeNumberText::FormatText(input, output);
}

std::string UiDataStorageNodeOrdinalNumber::Ordinal(double value) {
    // Whole towards zero; kept within the 32-bit range, where a plain conversion has no answer.
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    // NaN is replaced first, since clamp would let it through to a conversion with no defined
    // result.
    const auto n =
        static_cast<std::int32_t>(std::isnan(value) ? 0 : std::clamp(std::trunc(value), Lowest, Highest));
    std::string text = std::to_string(n);
    if (n <= 0)
        return text;
    // The last two digits decide first, so 111 gives "111th" although it ends in 1, while 121
    // gives "121st".
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 13)
        return text + "th";
    return text + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

// Replaces both short form and pattern; rounding, prefix, suffix and `emptyWhenZero` still apply.
void UiDataStorageNodeOrdinalNumber::AppendNumber(double value, std::string& output) const {
    output += Ordinal(value);
}

void UiDataStorageNodeCount::Describe(Engine::TypeBuilder<UiDataStorageNodeCount>& type) {
    type.Field("defaultValue", &UiDataStorageNodeCount::defaultValue)
        .Field("countValue", &UiDataStorageNodeCount::countValue);
}

} // namespace Torvane::Ui
