/*
 * Applies the engine's registration macro to ExtendedSerialisationBehaviour, and nothing more.
 */
#include "data/json/ExtendedSerialisationBehaviour.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::ExtendedSerialisationBehaviour)
