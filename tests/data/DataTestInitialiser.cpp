/*
 * Registers the tests' initialiser type with the engine's type system.
 */
#include "DataTestInitialiser.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(DataTest::TestInitialiser)
