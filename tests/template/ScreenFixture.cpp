/*
 * Registers the screen tests' UI manager and initialiser as engine types.
 */
#include "template/ScreenFixture.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(TemplateTest::ScreenUiManager)
VANTREL_REGISTER(TemplateTest::ScreenInitialiser)
