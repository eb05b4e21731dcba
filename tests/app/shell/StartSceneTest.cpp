#include "app/shell/StartScene/StartScene.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "TBFramework/common/Utilities/QualityHelper.h"
#include "engine/graphics/QualitySettings.h"

namespace TB::QL::testing {
namespace {

class StartSceneTest : public ShellTest {};

// A high-class device gets the engine's higher quality level as the start scene initialises.
TEST_F(StartSceneTest, InitialisingOnAHighClassDeviceRaisesTheQualityLevel) {
    QualityHelper::SetDeviceQuality(QualityLevels::AndroidHigh);
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    StartScene::StartScene::BuildScene();
    RunFor(0.2f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

}  // namespace
}  // namespace TB::QL::testing
