// The binding tests' fixture types, for the tests here that open the game's panels with every
// class of the game linked.
#include "ui/binding/BindingTestTypes.cpp" // NOLINT(bugprone-suspicious-include)
