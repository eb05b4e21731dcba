/*
 * Checks how a column of stars shows progress through rounds, when a single star plays its effect
 * and sound, and which voice name each mascot and tone gives. The star tests build their objects
 * in code through a shared fixture, then drive them with SetProgress or SetPercent and read back
 * positions, mask scales and active flags. The voice names come from a plain table that needs no
 * engine fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundTestSupport.h"
#include "app/minigames/AnimalSoundHelper.h"
#include "app/minigames/UI/MiniGameProgressBar.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Minigame {
namespace {

using Lesson::LessonAnimalType;

class MiniGameUiTest : public engine::testing::EngineTest {
protected:
    // A star with its three frame pieces, a mask and a hidden effect, under a column.
    ProgressItem* MakeItem(engine::Transform* column) {
        auto* object = engine::GameObject::Create("ProgressItem", column);
        auto* item = object->AddComponent<ProgressItem>();
        item->_topBackground = engine::GameObject::Create("Top", object->transform());
        item->_normalBackground = engine::GameObject::Create("Normal", object->transform());
        item->_bottomBackground = engine::GameObject::Create("Bottom", object->transform());
        item->mask = engine::GameObject::Create("Mask", object->transform())->transform();
        auto* effect = engine::GameObject::Create("Effect", object->transform());
        item->starEffect = effect->AddComponent<Utils::EffectPlayer>();
        // Starts hidden so that a test can see SetPercent switch it on.
        effect->SetActive(false);
        return item;
    }
    // Encodes the active frame pieces as letters in the fixed order T, N, B, so a star with its
    // top and bottom pieces on reads "TB" and one with none reads "".
    static std::string Pieces(const ProgressItem* item) {
        return std::string(item->_topBackground->activeSelf() ? "T" : "") + (item->_normalBackground->activeSelf() ? "N" : "") +
               (item->_bottomBackground->activeSelf() ? "B" : "");
    }
};

TEST_F(MiniGameUiTest, TheBarKeepsOneStarPerRoundFilledUpToTheShareOfTheNext) {
    auto* column = engine::GameObject::Create("Column")->transform();
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<MiniGameProgressBar>();
    bar->_energyStar = engine::GameObject::Create("EnergyStar");
    bar->_energyStar->SetActive(false);
    ProgressItem* templateItem = MakeItem(column);
    templateItem->gameObject()->SetActive(false);
    bar->itemPrefab = templateItem;

    // Two finished rounds of five and half of the next: stars 0 and 1 are full, star 2 is half
    // filled, and stars 3 and 4 are empty.
    bar->SetProgress(2, 5, 0.5f);
    ASSERT_EQ(bar->itemList.size(), 5u);
    const float shares[] = {1.0f, 1.0f, 0.5f, 0.0f, 0.0f};
    // The bottom piece falls to star 4 because the energy star is hidden.
    const char* pieces[] = {"T", "N", "N", "N", "B"};
    for (size_t i = 0; i < 5; ++i) {
        const ProgressItem* item = bar->itemList[i];
        EXPECT_EQ(item->gameObject()->name(), "ProgressItem_" + std::to_string(i));
        EXPECT_EQ(item->transform()->parent(), column);
        EXPECT_FLOAT_EQ(item->transform()->localPosition().y, -1.08f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(item->mask->localScale().y, shares[i]) << i;
        EXPECT_EQ(Pieces(item), pieces[i]) << i;
    }
    // The energy star is placed one step below the last star, at -5.4, even while it is hidden.
    EXPECT_FLOAT_EQ(bar->_energyStar->transform()->localPosition().y, -1.08f * 5.0f);

    // Shrinking drops the last items; a lone star is top and bottom while the energy star hides.
    std::vector<engine::Ref<ProgressItem>> before(bar->itemList.begin(), bar->itemList.end());
    bar->SetProgress(0, 3, 0.0f);
    ASSERT_EQ(bar->itemList.size(), 3u);
    // The surviving star is the same object as before, not a rebuilt copy.
    EXPECT_EQ(bar->itemList[2], before[2].get());
    // The list shrinks within the call, but the dropped items are checked only after a frame has
    // run; the Refs taken earlier then test false.
    Step();
    EXPECT_FALSE(before[3]);
    EXPECT_FALSE(before[4]);
    bar->SetProgress(0, 1, 0.0f);
    EXPECT_EQ(Pieces(bar->itemList[0]), "TB");
    bar->_energyStar->SetActive(true);
    // Same arguments as the call before, yet the pieces must be worked out again: with the energy
    // star showing below, the lone star gives up its bottom piece.
    bar->SetProgress(0, 1, 0.0f);
    EXPECT_EQ(Pieces(bar->itemList[0]), "T");
}

TEST_F(MiniGameUiTest, AStarSparklesAndChimesOnlyWhenItsShareChanges) {
    auto* player = TBCommon::testing::MakePlayer({{TBCommon::testing::Info(ProgressItem::CompleteStarSound, {2.0f})}}, "Game");
    player->gameObject()->AddComponent<Common::GeneralSoundPlayer>();
    ProgressItem* item = MakeItem(nullptr);
    item->SetPercent(0.0f);
    EXPECT_FALSE(Common::GeneralSoundPlayer::IsPlaying(ProgressItem::CompleteStarSound)) << "an empty star is quiet";
    item->SetPercent(0.4f);
    EXPECT_TRUE(Common::GeneralSoundPlayer::IsPlaying(ProgressItem::CompleteStarSound));
    EXPECT_TRUE(item->starEffect->gameObject()->activeSelf()) << "the hidden effect is shown, which starts it";
    // Silences the first chime, so that a sound heard after the next SetPercent can only be a new
    // one.
    Common::GeneralSoundPlayer::StopSound(ProgressItem::CompleteStarSound);
    Step();
    item->SetPercent(0.4f);
    EXPECT_FALSE(Common::GeneralSoundPlayer::IsPlaying(ProgressItem::CompleteStarSound)) << "the same share again";
    // Counts as a change from 0.4, so it chimes, while the mask scale is held at 1.
    item->SetPercent(1.5f);
    EXPECT_TRUE(Common::GeneralSoundPlayer::IsPlaying(ProgressItem::CompleteStarSound));
    EXPECT_FLOAT_EQ(item->mask->localScale().y, 1.0f) << "the mask never grows past the star";
}

TEST(AnimalSoundHelperNames, EachMascotHasItsReactionVoices) {
    struct Case {
        LessonAnimalType animal;
        // Kept as a plain number and cast at the call, which lets the table also try 3, where Nubo
        // has no voice and the name is empty.
        int tone;
        const char* name;
    };
    const Case cases[] = {
        {LessonAnimalType::Kesh, 0, "QL_VO_Role_Kesh_Hi"},
        {LessonAnimalType::Gaspo, 1, "QL_VO_Role_Gaspo_Yeah"},
        {LessonAnimalType::Dru, 2, "QL_VO_Role_Dru_Confused"},
        {LessonAnimalType::Tobrik, 1, "Tobrik_Positive"},
        {LessonAnimalType::Tobrik, 2, "Tobrik_Nagetive"},
        {LessonAnimalType::NuboCrawl, 2, "Nubo_Negative"},
        {LessonAnimalType::Nubo, 0, "Nubo_Hi"},
        {LessonAnimalType::Nubo, 3, ""},
        {LessonAnimalType::Wess, 0, ""},
        {LessonAnimalType::Quen, 1, ""},
        {LessonAnimalType::None, 2, ""},
    };
    // The animal and tone are added to the message because the compared names alone would not tell
    // which row failed, above all where the expected name is empty.
    for (const Case& c : cases) {
        EXPECT_EQ(AnimalSoundHelper::SoundName(c.animal, static_cast<AnimalToneType>(c.tone)), c.name)
            << Lesson::ToString(c.animal) << " " << c.tone;
    }
}

}  // namespace
}  // namespace TB::QL::Minigame
