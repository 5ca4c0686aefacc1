/*
 * Turns remote texts into typed values and keeps the last accepted text in the saved game. Set
 * passes a text to the subclass's SetValue, which parses it and hands the result to Assign; only
 * then is the text stored and, if the value differs, the event raised. A rejected text leaves
 * value, stored text and listeners alone. UseStoredValue takes the same parsing path at start-up,
 * but without storing or raising anything.
 */
#include "template/experiments/ExperimentVariable.h"

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "template/experiments/BaseTemplateExperimentManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace Template {

namespace {

std::string_view Trimmed(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative char values.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename N>
bool ParseNumber(std::string_view text, N& result) {
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus, so one is dropped: "+5" gives 5. "+-5" keeps
    // its plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    N parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up, so "12px" fails, and so does a number out of N's range. The
    // result is written only on success.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    result = parsed;
    return true;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The pattern as a regular expression: everything literal but "?" (one character) and "*" (any run).
std::regex WildcardExpression(const std::string& wildcard) {
    // For example, "eu_?.*" becomes "^eu_.\..*$": the wildcard characters are translated and the
    // literal dot is escaped.
    std::string expression = "^";
    for (const char c : wildcard) {
        if (c == '?')
            expression += '.';
        else if (c == '*')
            expression += ".*";
        else if (std::string_view("\\^$.|+()[]{}").find(c) != std::string_view::npos)
            expression += std::string("\\") + c;
        else
            expression += c;
    }
    return std::regex(expression + "$");
}

} // namespace

// The initial value is copied into the default before it is moved into the value, which relies on
// the order the members are declared in. The virtual Assign is not used, since a subclass's
// override cannot be reached from here.
template <typename T>
Variable<T>::Variable(BaseTemplateExperimentManager& owner, std::string key, T initial)
    : manager(owner), id(std::move(key)), defaultValue(initial), value(std::move(initial)) {
    if (id.size() > MaximumIdLength)
        throw Engine::InvalidOperationError("Experiment ID: " + id + ": is too long. Maximum id length is " +
                                            std::to_string(MaximumIdLength));
}

template <typename T>
std::string Variable<T>::StoredValueString() const {
    return manager.GetSaveGameManager().GetString(PlayerPreferencesKey(), "");
}

template <typename T>
void Variable<T>::UseStoredValue() {
    // An empty stored text counts as none. Falling back through Assign lets a subclass rebuild
    // what it derives from the value.
    const std::string stored = StoredValueString();
    if (stored.empty() || !SetValue(stored))
        Assign(defaultValue);
}

template <typename T>
bool Variable<T>::Set(const std::string& stringValue) {
    const T previous = value;
    if (!SetValue(stringValue))
        return false;
    // The raw text is stored even when the value stays the same: "1" on a variable that is already
    // true replaces the stored text but raises no event.
    manager.GetSaveGameManager().SetString(PlayerPreferencesKey(), stringValue);
    if (!(value == previous))
        this->ValueHasChanged.Invoke();
    return true;
}

template <typename T>
void Variable<T>::Clear() {
    const T previous = value;
    // The stored text goes first, so listeners called below see both the default and an empty
    // store.
    manager.GetSaveGameManager().DeleteKey(PlayerPreferencesKey());
    Assign(defaultValue);
    if (!(value == previous))
        this->ValueHasChanged.Invoke();
}

// The member templates are defined in this source file, so a variable of a new value type needs
// its own line here to link.
template class Variable<bool>;
template class Variable<std::int32_t>;
template class Variable<double>;
template class Variable<std::string>;
template class Variable<glm::vec2>;
template class Variable<Torvane::VersionNumber>;

bool BooleanVariable::SetValue(const std::string& stringValue) {
    // Case is ignored but blanks are not trimmed: "Yes" is true, while " yes" and an empty text
    // are refused.
    static const std::vector<std::string> truths{"true", "1", "yes", "on"};
    static const std::vector<std::string> falsehoods{"false", "0", "no", "off"};
    const std::string lower = Lower(stringValue);
    const bool isTrue = std::find(truths.begin(), truths.end(), lower) != truths.end();
    if (!isTrue && std::find(falsehoods.begin(), falsehoods.end(), lower) == falsehoods.end())
        return false;
    Assign(isTrue);
    return true;
}

bool IntegerVariable::SetValue(const std::string& stringValue) {
    std::int32_t parsed = 0;
    if (!ParseNumber(stringValue, parsed))
        return false;
    Assign(parsed);
    return true;
}

std::string DoubleVariable::StringValue() const { return fmt::format("{}", Value()); }

bool DoubleVariable::SetValue(const std::string& stringValue) {
    double parsed = 0;
    if (!ParseNumber(stringValue, parsed))
        return false;
    Assign(parsed);
    return true;
}

bool StringVariable::SetValue(const std::string& stringValue) {
    Assign(stringValue);
    return true;
}

WildcardVariable::WildcardVariable(BaseTemplateExperimentManager& owner, std::string key, std::string initial)
    : Variable(owner, std::move(key), initial) {
    // The base constructor has set the value but could not build the pattern, so the value is
    // assigned again through this class.
    Assign(std::move(initial));
}

bool WildcardVariable::SetValue(const std::string& stringValue) {
    Assign(stringValue);
    return true;
}

void WildcardVariable::Assign(std::string newValue) {
    // The expression is built before the value changes, so if building it throws, the old value
    // and pattern stay together.
    pattern = newValue.empty() ? std::nullopt : std::optional<std::regex>(WildcardExpression(newValue));
    Variable::Assign(std::move(newValue));
}

bool WildcardVariable::Compare(const std::string& segment) const {
    // The match covers the whole segment: "eu_*" accepts "eu_high" but not "new_eu_high".
    return pattern && std::regex_match(segment, *pattern);
}

std::string Vector2Variable::StringValue() const {
    return fmt::format("({:.2f}, {:.2f})", Value().x, Value().y);
}

bool Vector2Variable::SetValue(const std::string& stringValue) {
    std::string text = stringValue;
    // "(1.5, -2)" becomes "1.5, -2" and splits at the comma; ParseNumber trims the blank before
    // -2. Texts without exactly one comma are refused, and nothing is assigned until both halves
    // parse.
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
        return false;
    glm::vec2 parsed;
    if (!ParseNumber(std::string_view(text).substr(0, comma), parsed.x) ||
        !ParseNumber(std::string_view(text).substr(comma + 1), parsed.y))
        return false;
    Assign(parsed);
    return true;
}

bool VersionNumberVariable::SetValue(const std::string& stringValue) {
    Torvane::VersionNumber parsed;
    if (stringValue.empty() || !Torvane::VersionNumber::TryParse(stringValue, parsed))
        return false;
    Assign(parsed);
    return true;
}

} // namespace Template
