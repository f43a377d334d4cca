#include "engine/base/Static.h"

#include <gmock/gmock.h>

namespace {

/// Tests that use the engine without an Application would otherwise hand their statics on.
class StaticsReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Engine::StaticBase::ResetAll(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StaticsReset);
    return RUN_ALL_TESTS();
}
