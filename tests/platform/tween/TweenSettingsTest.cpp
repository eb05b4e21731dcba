#include "tween/TweenSettings.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace {

using engine::LogType;
using tween::LogBehaviour;

class TweenSettingsTest : public tween::testing::TweenFixture {
protected:
    TweenSettingsTest() : TweenFixture(0.125f) {}

    // A tween whose target goes while it plays; the count of lines that mention it.
    int LinesWhenATargetDies() {
        log().Clear();
        auto* go = engine::GameObject::Create("Doomed");
        tween::Move(go->transform(), {3, 0, 0}, 1.0f);
        Frames(1);
        engine::Destroy(go);  // at the end of the next frame; the tween sees it gone in the one after
        Frames(2);
        EXPECT_EQ(tween::ActiveCount(), 0) << "it ends, whatever the settings";
        return log().Count("destroyed");
    }
};

// Out of safe mode the library names a tween that loses its target; in safe mode it stays
// silent unless verbose; errors-only silences its warnings, misuse included.
TEST_F(TweenSettingsTest, SafeModeAndLogBehaviourDecideWhatALostTargetAndMisuseSay) {
    EXPECT_FALSE(tween::IsInitialized());
    EXPECT_EQ(LinesWhenATargetDies(), 0) << "safe mode by default";

    const struct {
        bool safe;
        LogBehaviour behaviour;
        int lostTargetLines;
        LogType lostTargetType;
        int misuseWarnings;
    } cases[] = {
        {true, LogBehaviour::Default, 0, LogType::Log, 1},
        {true, LogBehaviour::Verbose, 1, LogType::Log, 1},
        {false, LogBehaviour::Default, 1, LogType::Warning, 1},
        {false, LogBehaviour::Verbose, 1, LogType::Warning, 1},
        {false, LogBehaviour::ErrorsOnly, 0, LogType::Warning, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.safe ? "safe " : "unsafe ") + tween::ToString(c.behaviour));
        tween::Init({c.safe, c.behaviour, 16});
        EXPECT_TRUE(tween::IsInitialized());
        EXPECT_EQ(tween::SafeMode(), c.safe);
        EXPECT_EQ(LinesWhenATargetDies(), c.lostTargetLines);
        if (c.lostTargetLines > 0) {
            EXPECT_EQ(log().Count(c.lostTargetType, "destroyed"), 1);
        }
        log().Clear();
        tween::Move(nullptr, {1, 0, 0}, 1.0f);
        EXPECT_EQ(log().Count(LogType::Warning, "was given no transform"), c.misuseWarnings);
    }
}

TEST_F(TweenSettingsTest, InitMakesRoomAndSaysHowItIsSetUpWhenVerbose) {
    tween::Init({true, LogBehaviour::Verbose, 64});
    EXPECT_TRUE(log().Contains(LogType::Log, "Tween: initialised, safe mode on, log Verbose, room for 64 tweens."));
    // A tween made after Init plays as before.
    auto* t = NewTransform();
    tween::LocalMoveX(t, 2.0f, 0.25f).SetEase(tween::Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    tween::SetSafeMode(false);
    tween::SetLogBehaviour(LogBehaviour::ErrorsOnly);
    EXPECT_FALSE(tween::SafeMode());
    EXPECT_EQ(tween::GetLogBehaviour(), LogBehaviour::ErrorsOnly);
}

}  // namespace
