/*
 * Checks the character dictionary against small dictionaries written by each test: lookups and
 * their misses, repeated ids, and the choice of wrong answers by stroke count and pinyin. Most
 * tests just start asking, as a lookup works without a call to Initialize; two call it and step
 * frame by frame to watch the build being spread out. The last tests cover phase ranges, lesson
 * counts and the tables that link neighbouring characters. WriteDictionary must come before the
 * first lookup or build, which reads what it wrote.
 */
#include <gmock/gmock.h>

#include "LearningDataFixture.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "app/data/CharacterIDHelper.h"
#include "app/data/CharacterRedirection.h"
#include "app/data/LessonConfigs.h"

using namespace TB::QL;
using ::testing::ElementsAre;

namespace {

class CharacterDictionaryTest : public LearningDataFixture {
protected:
    // A null entry becomes 0, an id that GetCharacter refuses, so a list comparison also shows
    // where the misses are.
    std::vector<int> Ids(const std::vector<const Character*>& characters) {
        std::vector<int> ids;
        for (const auto* c : characters) ids.push_back(c ? c->ID : 0);
        return ids;
    }
};

TEST_F(CharacterDictionaryTest, LookupsByIdTextPinyinAndWordsAndTheirMisses) {
    // The data overlaps on purpose: ids 2, 3 and 20001 share a pinyin, 2 and 20001 also share
    // their text, and words 1 and 3 have the same text.
    WriteDictionary({Make(1, "一", "yi-1", 1), Make(2, "人", "re-2n", 2), Make(3, "仁", "re-2n", 4),
                     Make(20001, "人", "re-2n", 2), Make(10001, "女", "nv-3", 3)},
                    {{1, "一个"}, {2, "大人"}, {3, "一个"}});
    const Character* c = nullptr;
    EXPECT_TRUE(CharacterDictionary::GetCharacter(2, c));
    EXPECT_EQ(c->CharacterName, "人");
    EXPECT_FALSE(CharacterDictionary::GetCharacter(0, c));
    // The pointer still held character 2 from the lookup above, so null shows that a miss resets
    // it.
    EXPECT_EQ(c, nullptr);
    EXPECT_FALSE(CharacterDictionary::GetCharacter(99999, c));

    // Pinyin is found both with its tone mark and in the stored form, where a dash and the tone
    // digit follow the vowel. The stored form writes ü as v, so "nǚ" finds "nv-3". Case is not
    // folded, hence the miss for "RÉN".
    EXPECT_TRUE(CharacterDictionary::GetCharacter(std::string_view("rén"), c));
    EXPECT_EQ(c->ID, 2) << "the first character with that pinyin";
    EXPECT_TRUE(CharacterDictionary::GetCharacter(std::string_view("re-2n"), c));
    EXPECT_EQ(c->ID, 2);
    EXPECT_TRUE(CharacterDictionary::GetCharacter(std::string_view("nǚ"), c));
    EXPECT_EQ(c->ID, 10001);
    EXPECT_FALSE(CharacterDictionary::GetCharacter(std::string_view("RÉN"), c));

    // The flag chooses between the two entries with the same text: false gives the ordinary
    // character 2, true the radical 20001.
    EXPECT_EQ(CharacterDictionary::FindCharacter("人", false)->ID, 2);
    EXPECT_EQ(CharacterDictionary::FindCharacter("人", true)->ID, 20001);
    EXPECT_EQ(CharacterDictionary::FindCharacter("", false), nullptr);
    EXPECT_EQ(CharacterDictionary::FindCharacter("大", false), nullptr);
    // The unknown character keeps its place as null, so results line up with the requested names.
    EXPECT_THAT(Ids(CharacterDictionary::FindCharacters({"一", "大", "女"})), ElementsAre(1, 0, 10001));
    EXPECT_EQ(CharacterDictionary::FindCharacterByVisualName("仁")->ID, 3);

    const Word* word = nullptr;
    EXPECT_TRUE(CharacterDictionary::GetWord(std::string_view("一个"), word));
    EXPECT_EQ(word->ID, 1) << "the first word with that text";
    EXPECT_TRUE(CharacterDictionary::GetWord(3, word));
    EXPECT_FALSE(CharacterDictionary::GetWord(4, word));
    EXPECT_EQ(word, nullptr);

    std::vector<const Character*> list;
    // Of the four ids the repeat, the radical and the unknown one are dropped, which leaves 1. The
    // next request holds only a radical, so nothing is left and the answer is false.
    EXPECT_TRUE(CharacterDictionary::GetCharacterList({1, 1, 20001, 99999}, list, true, true));
    EXPECT_THAT(Ids(list), ElementsAre(1));
    EXPECT_FALSE(CharacterDictionary::GetCharacterList({20001}, list, true, true));
    EXPECT_THAT(Ids(CharacterDictionary::GetCharactersOfPart(1, false)), ElementsAre(1, 2, 3, 10001));
    // The order is that of the written dictionary, not of the ids: 20001 comes before 10001.
    EXPECT_THAT(Ids(CharacterDictionary::GetAllCharacters()), ElementsAre(1, 2, 3, 20001, 10001));
    // 20001 and 29999 count as radicals while 30000 no longer does, which leaves 1 and 30000.
    EXPECT_EQ(CharacterDictionary::GetNonRadicalCharacterCount({1, 20001, 29999, 30000}), 2);
    EXPECT_TRUE(CharacterDictionary::IsType(10001, CharacterDictionary::CharacterType::Comprehensive));
    EXPECT_TRUE(CharacterDictionary::IsType(20001, CharacterDictionary::CharacterType::Radical));
}

TEST_F(CharacterDictionaryTest, ARepeatedIdIsReportedAndTheFirstKept) {
    WriteDictionary({Make(1, "一", "yi-1"), Make(1, "二", "e-4r")});
    const Character* c = nullptr;
    ASSERT_TRUE(CharacterDictionary::GetCharacter(1, c));
    EXPECT_EQ(c->CharacterName, "一");
    // The rejected entry must not be reachable by its text either, so it may not enter any index
    // before its id is checked.
    EXPECT_EQ(CharacterDictionary::FindCharacter("二"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the character id 1 (二) is used twice"));
}

TEST_F(CharacterDictionaryTest, TheSpreadBuildAdds50CharactersThen50WordsAFrame) {
    std::vector<Character> characters;
    for (int id = 1; id <= 120; ++id) characters.push_back(Make(id, "c" + std::to_string(id), "p" + std::to_string(id)));
    std::vector<std::pair<int, std::string>> words;
    for (int id = 1; id <= 60; ++id) words.emplace_back(id, "w" + std::to_string(id));
    WriteDictionary(characters, words);
    CharacterDictionary::Initialize();
    auto& holder = CharacterDictionary::Instance();
    EXPECT_EQ(holder.State(), CharacterDictionaryHolder::BuildState::Building);
    std::vector<std::pair<size_t, size_t>> sizes;
    // Five frames are enough for the build; the other three show that it stops and adds nothing
    // twice.
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        sizes.emplace_back(holder.AllCharacters().size(), holder.AllWords().size());
    }
    // The third frame adds only the last 20 characters and no words, though its quota of 50 is not
    // used up. Words start a frame later and take 50, then 10.
    EXPECT_THAT(sizes, ElementsAre(std::pair<size_t, size_t>{50, 0}, std::pair<size_t, size_t>{100, 0},
                                   std::pair<size_t, size_t>{120, 0}, std::pair<size_t, size_t>{120, 50},
                                   std::pair<size_t, size_t>{120, 60}, std::pair<size_t, size_t>{120, 60},
                                   std::pair<size_t, size_t>{120, 60}, std::pair<size_t, size_t>{120, 60}));
    EXPECT_TRUE(CharacterDictionary::IsBuilt());
    const Character* c = nullptr;
    EXPECT_TRUE(CharacterDictionary::GetCharacter(120, c));
}

TEST_F(CharacterDictionaryTest, BuildingAtOnceDuringASpreadBuildFinishesEverythingOnce) {
    std::vector<Character> characters;
    for (int id = 1; id <= 120; ++id) characters.push_back(Make(id, "c" + std::to_string(id), "p" + std::to_string(id)));
    WriteDictionary(characters);
    CharacterDictionary::Initialize();
    Step();
    auto& holder = CharacterDictionary::Instance();
    EXPECT_EQ(holder.AllCharacters().size(), 50u);
    // The first frame added 50 characters, so this call has 70 left to add and must not start
    // over.
    holder.InitializeImmediately();
    EXPECT_EQ(holder.AllCharacters().size(), 120u);
    // These frames would let a spread build that was still running add its entries again, which
    // would show as a larger count or as ids used twice.
    RunFor(0.2f);
    EXPECT_EQ(holder.AllCharacters().size(), 120u);
    EXPECT_FALSE(log().Contains("used twice"));
}

// Strokes and stored pinyin of the distractor pool around a target of 3 strokes, "ma-3".
class DistractorTest : public CharacterDictionaryTest {
protected:
    void SetUp() override {
        CharacterDictionaryTest::SetUp();
        WriteDictionary({Make(1, "马", "ma-3", 3), Make(2, "妈", "ma-1", 6), Make(3, "麻", "ma-2", 5),
                         Make(4, "木", "mu-4", 4), Make(5, "二", "e-4r", 2), Make(6, "真", "zhe-1n", 10),
                         Make(7, "山", "sha-1n", 3), Make(8, "上", "sha-4ng", 3), Make(9, "七", "qi-1", 2),
                         Make(201, "后", "ho-4u", 6), Make(20001, "口", "ko-3u", 3)});
    }
};

TEST_F(DistractorTest, TheFirstPassTakesSimilarStrokeCountsOfDissimilarPinyin) {
    const Character* target = nullptr;
    ASSERT_TRUE(CharacterDictionary::GetCharacter(1, target));
    // A single run could meet the limits by chance, so they are checked over 20.
    for (int run = 0; run < 20; ++run) {
        std::vector<const Character*> wrong;
        EXPECT_TRUE(CharacterDictionary::GetWrongAnswerList(*target, wrong, 3, 3));
        ASSERT_EQ(wrong.size(), 3u);
        for (const auto* c : wrong) {
            // Strokes are similar when they differ by less than 3, so a target of 3 allows 1 to 5.
            // Character 2 with its 6 strokes is already too far off.
            EXPECT_GE(c->Stroke, 1);
            EXPECT_LE(c->Stroke, 5);
            EXPECT_NE(c->ID, 1) << "never the target";
            EXPECT_NE(c->ID, 201) << "outside the pool's character part";
            EXPECT_NE(c->ID, 20001) << "radicals are not in the pool";
        }
    }
}

TEST_F(DistractorTest, TooFewMatchesAreLoggedAndToppedUpFromTheRestOfThePool) {
    const Character* target = nullptr;
    ASSERT_TRUE(CharacterDictionary::GetCharacter(6, target));  // 10 strokes: only none match
    std::vector<const Character*> wrong;
    // The nearest stroke count in the pool is 6, a difference of 4, so the stroke rule finds
    // nobody. The answer is still true because the top-up reaches the three requested.
    EXPECT_TRUE(CharacterDictionary::GetWrongAnswerList(*target, wrong, 3, 3));
    EXPECT_EQ(wrong.size(), 3u);
    EXPECT_TRUE(log().Contains("Cant find enough wrong answers! 真 6, fill with other character"));
    for (const auto* c : wrong) EXPECT_NE(c->ID, 6);

    std::vector<const Character*> every;
    EXPECT_FALSE(CharacterDictionary::GetWrongAnswerList(*target, every, -1, 3)) << "a negative request is never met";
}

TEST_F(DistractorTest, PinyinLevelsReadTheStoredFormWithItsToneCodes) {
    const Character *ma3, *ma1, *shan, *shang, *zhen;
    CharacterDictionary::GetCharacter(1, ma3);
    CharacterDictionary::GetCharacter(2, ma1);
    CharacterDictionary::GetCharacter(7, shan);
    CharacterDictionary::GetCharacter(8, shang);
    CharacterDictionary::GetCharacter(6, zhen);
    // Each level is looser than the one before: 1 needs the same syllable and tone, 2 ignores the
    // tone, and 3 also treats an and ang endings as alike. For "sha-1n" and "sha-4ng" both tone
    // and ending differ, so they first match at 3.
    EXPECT_TRUE(CharacterDictionary::IsPinyinSimilar(*ma3, *ma3, 1));
    EXPECT_FALSE(CharacterDictionary::IsPinyinSimilar(*ma3, *ma1, 1));
    EXPECT_TRUE(CharacterDictionary::IsPinyinSimilar(*ma3, *ma1, 2)) << "the same syllable in another tone";
    EXPECT_FALSE(CharacterDictionary::IsPinyinSimilar(*shan, *shang, 2));
    EXPECT_TRUE(CharacterDictionary::IsPinyinSimilar(*shan, *shang, 3)) << "an / ang";
    EXPECT_FALSE(CharacterDictionary::IsPinyinSimilar(*shan, *zhen, 3));
    EXPECT_TRUE(CharacterDictionary::IsPinyinSimilar(*shan, *shang, 4));
    EXPECT_TRUE(CharacterDictionary::IsStrokeSimilar(*ma3, *shan, 3));
    // 3 against 6 strokes is a difference of exactly 3, which no longer counts as similar.
    EXPECT_FALSE(CharacterDictionary::IsStrokeSimilar(*ma3, *ma1, 3));
}

TEST_F(CharacterDictionaryTest, PhaseRangesAndTitles) {
    EXPECT_EQ(CharacterIDHelper::GetPhaseCharacterTitle(LessonPhase::Phase1), "1-230");
    EXPECT_EQ(CharacterIDHelper::GetPhaseCharacterTitle(LessonPhase::Phase2), "231-591");
    EXPECT_EQ(CharacterIDHelper::GetPhaseCharacterTitle(LessonPhase::Phase3), "592-1213");
    // The value 3 lies past the last phase and gives an empty range instead of an error.
    EXPECT_EQ(CharacterIDHelper::GetPhaseCharacterTitle(static_cast<LessonPhase>(3)), "0-0");
    int start = -1, end = -1;
    EXPECT_FALSE(CharacterIDHelper::GetPhaseCharacterID(static_cast<LessonPhase>(3), start, end));
    // Both start at -1, so a sum of 0 instead of -2 shows that they are overwritten although the
    // call returns false.
    EXPECT_EQ(start + end, 0);
    // The counts agree with 23 characters a lesson, rounded up: 230 / 23 = 10, 361 / 23 gives 16
    // and 622 / 23 gives 28.
    EXPECT_EQ(CharacterIDHelper::GetCalculatedLessonCount(LessonPhase::Phase1), 10);
    EXPECT_EQ(CharacterIDHelper::GetCalculatedLessonCount(LessonPhase::Phase2), 16);
    EXPECT_EQ(CharacterIDHelper::GetCalculatedLessonCount(LessonPhase::Phase3), 28);
    // Part 1 ends at 200 for the ordinary ids and at 10030 for those from 10001; the next id of
    // either range falls into part 0.
    EXPECT_EQ(Character::GetCharacterPart(200), 1);
    EXPECT_EQ(Character::GetCharacterPart(201), 0);
    EXPECT_EQ(Character::GetCharacterPart(10030), 1);
    EXPECT_EQ(Character::GetCharacterPart(10031), 0);
}

TEST_F(CharacterDictionaryTest, TwinAndOffsetCharacters) {
    WriteDictionary({Make(1, "自", "zi-4"), Make(2, "己", "ji-3"), Make(3, "吧", "ba"), Make(4, "以", "yi-3")});
    const auto& redirection = CharacterRedirection::Instance();
    const Character *zi, *ji, *ba;
    CharacterDictionary::GetCharacter(1, zi);
    CharacterDictionary::GetCharacter(2, ji);
    CharacterDictionary::GetCharacter(3, ba);
    // The comparison is by pointer, so the links must return the dictionary's own entries and not
    // copies.
    EXPECT_EQ(redirection.TryToGetNextTwinCharacter(*zi), ji);
    EXPECT_EQ(redirection.TryToGetPreviousTwinCharacter(*ji), zi);
    // A pair has a direction: the second character leads back to the first but has no next twin of
    // its own.
    EXPECT_EQ(redirection.TryToGetNextTwinCharacter(*ji), nullptr);
    EXPECT_EQ(redirection.TryToGetNextOffsetCharacter(*ji), ba);
    EXPECT_EQ(redirection.TryToGetPreviousOffsetCharacter(*ba), ji);
    // Four characters were written but seven entries are expected, so the table's size does not
    // follow what is loaded.
    EXPECT_EQ(redirection.TwinTable().size(), 7u);
}

}  // namespace
