// The idle template's small economy, for the menus that sell from it.
#include "idle/IdleEconomyTest.cpp" // NOLINT(bugprone-suspicious-include)
