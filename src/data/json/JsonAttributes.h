#pragma once

#include "engine/base/Errors.h"

#include <string>

namespace Torvane {

/// Where type names are written into JSON and accepted from it: never, where the run-time class
/// differs from the declared one, or on every object and array.
enum class JsonTypeHandling { Off = 0, Auto = 1, On = 2 };

/// JSON that does not fit the type it is read into: malformed text, a wrong kind of value, or a
/// type name that is unknown or does not fit the declared type.
class JsonReadError : public Engine::FormatError {
public:
    using Engine::FormatError::FormatError;
};

// Marks that a class's `DescribeJson` puts on its members (see JsonClass).

/// The member is written and read even when it is not public.
struct SerialiseIncludeAttribute {};

/// As include, under the JSON name `Name`.
struct SerialiseNameAttribute {
    std::string Name;
};

/// As include; an enumeration member is written as its value name (lower case when `LowerCase`),
/// under `Name` when that is not empty.
struct SerialiseEnumerationAsStringAttribute {
    std::string Name;
    bool LowerCase = false;
};

/// The member is never written or read.
struct SerialiseIgnoreAttribute {};

/// On a class: only members with an include mark are written and read.
struct SerialiseOptInAttribute {};

} // namespace Torvane
