#pragma once

#include "core/util/VersionNumber.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Template {

class BaseTemplateExperimentManager;

/// An experiment variable as the experiment manager drives it: by remote text.
class IVariable {
public:
    virtual ~IVariable() = default;
    /// Parses and takes the remote text; false, changing nothing, when it does not parse.
    virtual bool Set(const std::string& stringValue) = 0;
    [[nodiscard]] virtual std::string StringValue() const = 0;
    /// Back to the default, forgetting the stored text.
    virtual void Clear() = 0;
};

/// An experiment variable as the game reads it.
template <typename T>
class IVariableOf : public IVariable {
public:
    /// Raised when a set or a clear changed the value.
    Engine::Event<> ValueHasChanged;
    [[nodiscard]] virtual const T& Value() const = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual bool Compare(const T& value) const = 0;
};

/// The remote text last applied to a variable is kept in the saved game under this prefix and the id.
inline constexpr const char* StoredExperimentKeys = "StoredExperiments";

/// A variable of one value type, owned by its experiment manager. It starts at its default (or, when
/// asked to, at its stored text).
template <typename T>
class Variable : public IVariableOf<T> {
public:
    static constexpr std::size_t MaximumIdLength = 12;

    Variable(BaseTemplateExperimentManager& owner, std::string key, T initial);

    bool Set(const std::string& stringValue) override;
    void Clear() override;
    [[nodiscard]] const T& Value() const override { return value; }
    [[nodiscard]] const std::string& Id() const override { return id; }
    [[nodiscard]] bool Compare(const T& other) const override { return value == other; }
    [[nodiscard]] const T& Default() const { return defaultValue; }
    [[nodiscard]] std::string PlayerPreferencesKey() const { return StoredExperimentKeys + id; }
    /// The stored text; empty when there is none.
    [[nodiscard]] std::string StoredValueString() const;
    [[nodiscard]] virtual bool HasStoredValue() const { return !StoredValueString().empty(); }

    /// Starts from the stored text when there is one that parses, else from the default.
    void UseStoredValue();

protected:
    /// Parses the text into the value; false, leaving the value, when it does not parse.
    virtual bool SetValue(const std::string& stringValue) = 0;
    /// Gives the variable its value; subclasses that derive state from it override this.
    virtual void Assign(T newValue) { value = std::move(newValue); }

    BaseTemplateExperimentManager& manager;

private:
    std::string id;
    T defaultValue;
    T value;
};

class BooleanVariable final : public Variable<bool> {
public:
    using Variable::Variable;
    [[nodiscard]] std::string StringValue() const override { return Value() ? "True" : "False"; }

protected:
    bool SetValue(const std::string& stringValue) override;
};

class IntegerVariable final : public Variable<std::int32_t> {
public:
    using Variable::Variable;
    [[nodiscard]] std::string StringValue() const override { return std::to_string(Value()); }

protected:
    bool SetValue(const std::string& stringValue) override;
};

class DoubleVariable final : public Variable<double> {
public:
    using Variable::Variable;
    [[nodiscard]] std::string StringValue() const override;

protected:
    bool SetValue(const std::string& stringValue) override;
};

class StringVariable final : public Variable<std::string> {
public:
    using Variable::Variable;
    [[nodiscard]] std::string StringValue() const override { return Value(); }

protected:
    bool SetValue(const std::string& stringValue) override;
};

/// A text pattern of player segments: "?" stands for exactly one character, "*" for any run of them.
/// It compares true with a whole segment id that it matches, case-sensitively; an empty pattern
/// matches nothing.
class WildcardVariable final : public Variable<std::string> {
public:
    WildcardVariable(BaseTemplateExperimentManager& owner, std::string key, std::string initial);
    [[nodiscard]] std::string StringValue() const override { return Value(); }
    [[nodiscard]] bool Compare(const std::string& segment) const override;

protected:
    bool SetValue(const std::string& stringValue) override;
    /// Every new value, the default restored by a clear included, rebuilds the pattern.
    void Assign(std::string newValue) override;

private:
    std::optional<std::regex> pattern;
};

class Vector2Variable final : public Variable<glm::vec2> {
public:
    using Variable::Variable;
    /// "(x, y)" with two decimals.
    [[nodiscard]] std::string StringValue() const override;

protected:
    bool SetValue(const std::string& stringValue) override;
};

class VersionNumberVariable final : public Variable<Torvane::VersionNumber> {
public:
    using Variable::Variable;
    [[nodiscard]] std::string StringValue() const override { return Value().ToString(); }

protected:
    bool SetValue(const std::string& stringValue) override;
};

} // namespace Template
