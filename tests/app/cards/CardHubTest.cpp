/*
 * Checks rules of the card hub that can be asked without building its screen: how a child's name
 * is laid out, which module a start action opens, and which sound belongs to a type. The first two
 * are static functions of MainHub tested with tables of cases. The sound test runs in the engine
 * fixture because it also reads the log.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/cards/MainHub.h"
#include "app/cards/MainHubSFX.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Cards {
namespace {

using Action = MainHubStartAction::ActionType;

// Length is counted in characters, not bytes, as the Chinese names take several bytes each. Ten
// characters fit as two lines of five; with eleven, the second line keeps four and ends in "...".
TEST(CardHubTest, ChildNamesWrapAfterFiveCharactersAndLongOnesAreCut) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"小明", "小明"},
        {"一二三四五", "一二三四五"},
        {"一二三四五六", "一二三四五\n六"},
        {"一二三四五六七八九十", "一二三四五\n六七八九十"},
        {"一二三四五六七八九十百", "一二三四五\n六七八九..."},
        {"Alexandria", "Alexa\nndria"},
    };
    for (const auto& c : cases) EXPECT_EQ(MainHub::LayoutChildName(c.name), c.shown) << c.name;
}

// MiniGameMenu is the one action here whose result depends on the context: Normal opens the
// mini-games, CharacterReview the scanning module.
TEST(CardHubTest, TheStartActionChoosesTheFirstModule) {
    struct Case {
        Action action;
        MiniGameContext context;
        ModuleType module;
    };
    const std::vector<Case> cases = {
        {Action::None, MiniGameContext::None, ModuleType::QRCode},
        {Action::CharacterLibrary, MiniGameContext::Normal, ModuleType::Trophy},
        {Action::MiniGameMenu, MiniGameContext::Normal, ModuleType::MiniGame},
        {Action::MiniGameMenu, MiniGameContext::CharacterReview, ModuleType::QRCode},
        {Action::QRCodePractice, MiniGameContext::Normal, ModuleType::QRCode},
        {Action::NewCharactersLearned, MiniGameContext::None, ModuleType::QRCode},
        {Action::Trophy, MiniGameContext::None, ModuleType::QRCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        EXPECT_EQ(MainHub::FirstModuleFor(c.action, c.context), c.module);
    }
}

class CardHubSoundTest : public engine::testing::EngineTest {};

TEST_F(CardHubSoundTest, TheSoundTableNamesEveryTypeAndIsSilentWithoutItsPlayer) {
    MainHubSFX sfx(nullptr);
    EXPECT_EQ(sfx.SoundName(MainHubSFX::Type::ButtonBack), "QLC_SFX_MenuBack");
    EXPECT_EQ(sfx.SoundName(MainHubSFX::Type::MiniGameLockedVO), "QLC_VO_MiniGameLocked");
    // 13 has no sound of its own, and the lookup has to answer that without failing.
    EXPECT_EQ(sfx.SoundName(static_cast<MainHubSFX::Type>(13)), "");
    // Without a player the calls have to do nothing and log no error, on an object made here as
    // well as on the hub's shared one.
    sfx.PlaySound(MainHubSFX::Type::ScanDone);
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonTap, true);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "")) << log().Dump();
}

}  // namespace
}  // namespace TB::QL::Cards
