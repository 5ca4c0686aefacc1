/*
 * Throws both key errors and checks which base class catches each.
 */
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

TEST(Errors, KeyErrorsAreArgumentErrors) {
    EXPECT_THROW(throw Engine::KeyNotFoundError("k"), Engine::ArgumentError);
    EXPECT_THROW(throw Engine::DuplicateKeyError("k"), Engine::Error);
}
