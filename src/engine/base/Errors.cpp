#include "engine/base/Errors.h"

// The error family is header-only; this file anchors the engine library.
