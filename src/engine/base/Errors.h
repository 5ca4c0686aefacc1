#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// The root of the engine's and the game's error family. The frame loop records any of these
/// that escapes a hook, handler or routine step, and goes on with the frame.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A call that is not allowed in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// An argument that is out of range or malformed.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A lookup by key that found nothing.
class KeyNotFoundError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// An insertion under a key that is already present.
class DuplicateKeyError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// An operation this engine deliberately does not offer.
class NotSupportedError : public Error {
public:
    using Error::Error;
};

/// Use of a reference whose object is gone or was never set.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// An index outside its collection.
class IndexOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// Text that does not have the expected form: content files, numbers, stored values.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A failure of the outside world: a file, a device, a library call.
class IoError : public Error {
public:
    using Error::Error;
};

} // namespace Engine
