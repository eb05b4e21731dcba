/*
 * Runs the loader's console commands by name through TBConsole and follows the single window they
 * act on, from the loader's start until its destruction takes the commands away.
 */
#include "app/qa/QuilloraCommandsLoader.h"

#include <gtest/gtest.h>

#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::Base::TBConsole;
using TB::QL::QA::QuilloraCommandsLoader;
using TB::QL::QA::ReadCharacterTestUI;

class QuilloraCommandsLoaderTest : public engine::testing::EngineTest {};

// The read-character commands exist exactly while a loader does, and open and close one window.
TEST_F(QuilloraCommandsLoaderTest, TheReadCharacterCommandsLiveWithTheLoader) {
    auto* go = engine::GameObject::Create("QuilloraCommandsLoader");
    go->AddComponent<QuilloraCommandsLoader>();
    EXPECT_FALSE(TBConsole::CommandDescription("OpenReadCharacterTestUI")) << "registered when it starts";
    Step();
    ASSERT_TRUE(TBConsole::RunCommand("OpenReadCharacterTestUI"));
    auto* window = ReadCharacterTestUI::Instance();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->TargetCharacter, "一");
    EXPECT_TRUE(TBConsole::RunCommand("SetReadCharacterCorrectScore 80"));
    // Closing leaves the window object alive, so the pointer taken above can still be asked.
    ASSERT_TRUE(TBConsole::RunCommand("CloseReadCharacterTestUI"));
    EXPECT_FALSE(window->IsOpen());
    // The commands and the direct Instance() call must have met the same window; a second one
    // would make this 2.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ReadCharacterTestUI>().size(), 1u);

    // The loader is gone when this returns, so the lookups below need no further frame.
    engine::DestroyImmediate(go);
    for (const char* name : {"OpenReadCharacterTestUI", "CloseReadCharacterTestUI", "SetReadCharacterWaitResultTime",
                             "SetReadCharacterCorrectScore"})
        EXPECT_FALSE(TBConsole::CommandDescription(name)) << name;
}

}  // namespace
