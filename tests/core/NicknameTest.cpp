/*
 * Checks that an id maps to a nickname by its distance from zero, modulo the length of the list:
 * 474 % 473 = 1.
 */
#include "core/NicknameGenerator.h"
#include "support/Driver.h"

#include <climits>

using namespace VantorelTools;

namespace {

using Nicknames = Testing::SceneTest;

TEST_F(Nicknames, AreStableForEveryIdAndAbsentWithoutAList) {
    std::vector<std::string>& options = NicknameGenerator::instance().options;
    EXPECT_EQ(NicknameGenerator::GetNickname(474), options[1]);
    EXPECT_EQ(NicknameGenerator::GetNickname(-474), options[1]);
    // The magnitude of INT_MIN does not fit an int, so negating it as an int would overflow.
    EXPECT_EQ(NicknameGenerator::GetNickname(INT_MIN), options[2147483648 % 473]);
    options.clear();
    EXPECT_FALSE(NicknameGenerator::GetNickname(1) || NicknameGenerator::GetRandomNickname());
}

} // namespace
