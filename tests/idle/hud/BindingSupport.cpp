// The binding tests' fixture types, for the HUD's tests, which open its panel with the game's
// classes linked.
#include "ui/binding/BindingTestTypes.cpp" // NOLINT(bugprone-suspicious-include)
