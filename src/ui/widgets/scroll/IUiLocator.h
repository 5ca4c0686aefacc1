#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>

namespace Torvane::Ui {

/// Something a scroll view can be brought to, found by its id.
class IUiLocator {
public:
    virtual ~IUiLocator() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
    /// In the content's coordinates.
    [[nodiscard]] virtual glm::vec2 Position() const = 0;
    [[nodiscard]] virtual bool Active() const = 0;
};

/// Something that holds locators, such as a list of cells; it answers a fresh map each time.
class IUiLocatorContainer {
public:
    virtual ~IUiLocatorContainer() = default;
    [[nodiscard]] virtual std::map<std::string, IUiLocator*> GetLocators() = 0;
};

} // namespace Torvane::Ui
