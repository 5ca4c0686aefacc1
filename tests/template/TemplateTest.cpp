/*
 * Registers the host initialiser as an engine type.
 */
#include "TemplateTest.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(TemplateTest::HostInitialiser)
