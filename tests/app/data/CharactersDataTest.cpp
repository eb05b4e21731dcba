/*
 * Drives CharactersData, a list of learning records, through marking, lookup, learning, lesson and
 * merge calls, and checks the records left behind. Each test builds its own list, usually by
 * pushing records straight into characterDatas, then calls the methods under test and reads the
 * result back. A record is written as id, proficiency, strengthen flag and data version.
 * Proficiency 0 stands for unlearned, and the adding and merging calls skip ids below 1.
 */
#include <gmock/gmock.h>

#include "ProgressFixture.h"
#include "app/cards/CardsPartHelper.h"
#include "app/data/CharactersData.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using ::testing::ElementsAre;

namespace {

class CharactersDataTest : public ProgressFixture {
protected:
    // The proficiencies a record passes through when marked over and over from `start`.
    static std::vector<int> Marks(int start, bool correct, int count) {
        // A fresh list for each call keeps one run of marks from affecting the next. The start
        // should not be 0: marking leaves such a record as it is, so the result would be a row of
        // zeros.
        CharactersData records;
        records.characterDatas.emplace_back(9, start, false, 1);
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            correct ? records.MarkCorrect(9) : records.MarkWrong(9);
            values.push_back(records.GetCharacterData(9).proficiency);
        }
        return values;
    }
};

// Correct answers add less as proficiency rises, and wrong ones take away more. The steps pinned
// here are +100 at 300, +75 at 301 and 500, +50 from 575 to 699 and +25 from 700; for wrong
// answers -25 at 300, -50 at 301 and 500, -75 at 699 and -100 at 700.
TEST_F(CharactersDataTest, AnswersStepTheProficiencyByBandWithinTheClamps) {
    EXPECT_THAT(Marks(500, true, 9), ElementsAre(575, 625, 675, 725, 750, 775, 800, 825, 850));
    EXPECT_THAT(Marks(850, true, 4), ElementsAre(875, 900, 900, 900));
    EXPECT_THAT(Marks(500, false, 8), ElementsAre(450, 400, 350, 300, 275, 250, 225, 200));
    EXPECT_THAT(Marks(150, false, 3), ElementsAre(125, 100, 100));
    struct Case {
        int from;
        bool correct;
        int to;
    };
    // The neighbours around 300 and 700 settle which band owns the edge: 300 is still low, while
    // 700 is already high. A start outside 100 to 900 is moved to the nearer clamp with no step
    // applied, so 50 marked correct gives 100 rather than 150, and 950 marked wrong gives 900
    // rather than 850.
    for (const Case& c : std::vector<Case>{{700, false, 600}, {699, false, 624}, {300, false, 275}, {301, false, 251},
                                           {300, true, 400}, {301, true, 376}, {699, true, 749}, {700, true, 725},
                                           {50, true, 100}, {50, false, 100}, {950, true, 900}, {950, false, 900},
                                           {-40, true, 100}, {1, false, 100}}) {
        EXPECT_EQ(Marks(c.from, c.correct, 1).front(), c.to) << c.from << (c.correct ? " correct" : " wrong");
    }
}

TEST_F(CharactersDataTest, MarkingWithoutARecordOrUnlearnedOnlyLogs) {
    CharactersData records;
    records.characterDatas.emplace_back(4);  // proficiency 0
    records.MarkCorrect(3);
    EXPECT_TRUE(log().Contains("CharactersData: mark character 3 correct."));
    // The two cases differ in the log: a missing record gets just the mark line, while a record at
    // proficiency 0 also gets the "proficiency is 0!" line.
    EXPECT_FALSE(log().Contains("character 3 proficiency is 0!"));
    records.MarkWrong(4);
    EXPECT_TRUE(log().Contains("CharactersData: mark character 4 wrong."));
    EXPECT_TRUE(log().Contains("CharactersData: character 4 proficiency is 0!"));
    EXPECT_EQ(records.GetCharacterData(4), CharacterData(4));
    EXPECT_EQ(records.GetTotalCharacterCount(), 1);

    records.SetCharacterProficiency(4, 500);
    records.MarkCorrect(4);
    EXPECT_TRUE(log().Contains("CharactersData: update 4 proficiency from 500 to 575"));
    // The delta is clamped like a mark: 575 + 1000 would be 1575 and ends at 900.
    records.ChangeProficiency(4, 1000);
    EXPECT_EQ(records.GetCharacterData(4).proficiency, 900);
    records.ChangeProficiency(3, 50);
    EXPECT_EQ(records.GetTotalCharacterCount(), 1) << "a delta never creates a record";
}

TEST_F(CharactersDataTest, LookupsOfMissingCharactersGiveTheDefaults) {
    CharactersData records;
    // Id 1 appears twice on purpose. Lookups stop at the first record, which has proficiency 640,
    // the strengthen flag and version 0.
    records.characterDatas = {{1, 640, true, 0}, {2, 0, false, 1}, {1, 100, false, 1}};
    int index = 0;
    EXPECT_TRUE(records.FindCharacterData(1, index));
    EXPECT_EQ(index, 0) << "the first record of an id";
    EXPECT_FALSE(records.FindCharacterData(5, index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(records.GetCharacterData(5), CharacterData{});
    EXPECT_EQ(records.GetCharacterData(5).dataVersion, 0);
    // A missing character reports version 1 through the out parameter although the default record
    // holds 0. That is why it does not count as old, while the stored version 0 of character 1
    // does.
    int version = 0;
    EXPECT_FALSE(records.GetDataVersion(5, version));
    EXPECT_EQ(version, 1);
    EXPECT_FALSE(records.IsOldDataVersion(5));
    EXPECT_TRUE(records.IsOldDataVersion(1));
    int proficiency = -1;
    EXPECT_FALSE(records.GetProficiency(2, proficiency));
    EXPECT_EQ(proficiency, 0);
    EXPECT_TRUE(records.IsStrengthen(1));
    EXPECT_FALSE(records.IsLearned(2));
    // Both records of id 1 are counted, since the learned list does not fold duplicates; character
    // 2 is left out because its proficiency is 0.
    EXPECT_EQ(records.GetLearnedList().size(), 2u);
    // The comparison is the second id minus the first, 7 - 3 = 4, so it is positive when the first
    // id is the smaller.
    EXPECT_EQ(CharactersData::SortListByID({3, 0, false, 0}, {7, 0, false, 0}), 4);
}

TEST_F(CharactersDataTest, DisplayBands) {
    struct Case {
        int proficiency;
        ProficiencyValue::Type band;
        ProficiencyValue::Type value;
    };
    using T = ProficiencyValue::Type;
    // The two classifications part ways on negative values: at -5 the record lookup says UNLEARNED
    // but the static function says WARNING. The edges are the same for both, with 400 opening
    // LEARNED and 700 opening MASTERED.
    for (const Case& c : std::vector<Case>{{0, T::UNLEARNED, T::UNLEARNED},
                                           {-5, T::UNLEARNED, T::WARNING},
                                           {1, T::WARNING, T::WARNING},
                                           {399, T::WARNING, T::WARNING},
                                           {400, T::LEARNED, T::LEARNED},
                                           {699, T::LEARNED, T::LEARNED},
                                           {700, T::MASTERED, T::MASTERED},
                                           {950, T::MASTERED, T::MASTERED}}) {
        CharactersData records;
        records.characterDatas.emplace_back(1, c.proficiency, false, 1);
        EXPECT_EQ(records.GetProficiencyType(1), c.band) << c.proficiency;
        EXPECT_EQ(ProficiencyValue::ProficiencyType(c.proficiency), c.value) << c.proficiency;
    }
    EXPECT_EQ(CharactersData{}.GetProficiencyType(1), T::UNLEARNED);
}

TEST_F(CharactersDataTest, AtMostSixCharactersAreImportant) {
    CharactersData records;
    for (int id = 1; id <= 7; ++id) records.characterDatas.emplace_back(id, 500, false, 1);
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(records.SetStrengthen(id, true)) << id;
    EXPECT_FALSE(records.SetStrengthen(7, true)) << "a seventh";
    // The limit is tested before the existing flag, so setting the flag again on a marked
    // character also fails while six are marked. Clearing a flag, as done for 3 below, frees a
    // place for 7.
    EXPECT_FALSE(records.SetStrengthen(3, true)) << "re-marking one of the six";
    EXPECT_FALSE(records.SetStrengthen(42, false)) << "no record";
    EXPECT_TRUE(records.SetStrengthen(3, false));
    EXPECT_TRUE(records.SetStrengthen(7, true));
    EXPECT_EQ(records.GetStrengthenList().size(), 6u);
    EXPECT_EQ(records.GetCharacterData(7).proficiency, 500);
}

TEST_F(CharactersDataTest, LearningAndVersions) {
    CharactersData records;
    records.characterDatas = {{1, 640, false, 0}, {2, 0, false, 0}};
    records.SetCharacterToLearned(1);
    EXPECT_EQ(records.GetCharacterData(1), CharacterData(1, 640, false, 1));
    // Character 2 has a record at 0 and is raised to 500, and 3 has none and gets a new one at
    // 500. Character 1 above kept its 640 and just had its version raised.
    records.SetCharactersToLearned({2, 3, 0, -4});
    EXPECT_EQ(records.GetCharacterData(2), CharacterData(2, 500, false, 1));
    EXPECT_EQ(records.GetCharacterData(3), CharacterData(3, 500, false, 1));
    EXPECT_EQ(records.GetTotalCharacterCount(), 3) << "ids below 1 are ignored";

    // False does not mean that nothing happened: the call creates a record for 8 at the current
    // version, with proficiency 0. True is returned when an existing record moves up from an older
    // version, as for 9 the first time.
    EXPECT_FALSE(records.UpdateCharacterDataVersion(8));
    EXPECT_EQ(records.GetCharacterData(8), CharacterData(8, 0, false, 1));
    records.characterDatas.emplace_back(9, 300, false, 0);
    EXPECT_TRUE(records.UpdateCharacterDataVersion(9));
    EXPECT_FALSE(records.UpdateCharacterDataVersion(9));
    EXPECT_FALSE(records.UpdateCharacterDataVersion(0));

    records.SetCharacterProficiency(10, 5);
    EXPECT_EQ(records.GetCharacterData(10), CharacterData(10, 5, false, 1));
    records.characterDatas.emplace_back(11, 0, false, 1);
    // The check lifts a positive but very low value, here 5, to 500. It leaves 0 alone because
    // that means unlearned, and 640 is kept.
    records.CheckCharactersProficiency();
    EXPECT_EQ(records.GetCharacterData(10).proficiency, 500);
    EXPECT_EQ(records.GetCharacterData(11).proficiency, 0);
    EXPECT_EQ(records.GetCharacterData(1).proficiency, 640);
}

TEST_F(CharactersDataTest, LessonCharactersAreAddedOnceAndDeletedAfterALesson) {
    CharactersData records;
    records.AddNewCharacters({5, 0, 5, 6, -1});
    EXPECT_EQ(records.GetTotalCharacterCount(), 2) << "one record per id, none for ids below 1";
    // Lesson 3 brings characters 3 and 4, which takes the total from 2 to 4; lesson 99 adds
    // nothing.
    records.AddNewCharactersByLesson(3);
    records.AddNewCharactersByLesson(99);
    EXPECT_EQ(records.GetTotalCharacterCount(), 4);
    EXPECT_EQ(records.GetCharacterData(3), CharacterData(3, 0, false, 1));

    records.characterDatas.emplace_back(77, 500, false, 1);  // taught by no lesson
    // Deletion goes by the lesson that teaches a character, not by its id or place in the list.
    // Lesson 3 itself is kept, and 77 stays because no lesson claims it.
    records.DeleteCharactersAfter(3);
    std::vector<int> left;
    for (const auto& record : records.characterDatas) left.push_back(record.characterID);
    EXPECT_THAT(left, ElementsAre(3, 4, 77)) << "5 (lesson 5) and 6 (lesson 6) go";
}

TEST_F(CharactersDataTest, LearnedListsByPartAndByLesson) {
    CharactersData records;
    records.characterDatas = {{1, 500, false, 1}, {3, 500, false, 1}, {20001, 500, false, 1}, {6, 0, false, 1},
                              {10001, 400, false, 1}, {201, 500, false, 1}};
    auto ids = [](const std::vector<CharacterData>& list) {
        std::vector<int> out;
        for (const auto& record : list) out.push_back(record.characterID);
        return out;
    };
    // Character 6 is missing because its proficiency is 0. The radical 20001 appears just in the
    // calls that pass true, and the results keep the order of characterDatas, not id order.
    EXPECT_THAT(ids(records.GetLearnedListOfPart(1, false)), ElementsAre(1, 3, 10001));
    EXPECT_THAT(ids(records.GetLearnedListOfPart(0, true)), ElementsAre(20001, 201));
    EXPECT_THAT(ids(records.GetLearnedListOfPart(0, false)), ElementsAre(201));
    EXPECT_THAT(ids(records.GetLearnedListBeforeLesson(2, false)), ElementsAre(1));
    EXPECT_THAT(ids(records.GetLearnedListBeforeLesson(6, false)), ElementsAre(1, 3, 10001));
    EXPECT_THAT(ids(records.GetLearnedListBeforeLesson(6, true)), ElementsAre(1, 3, 20001, 10001));
}

TEST_F(CharactersDataTest, TheCardsEditionCountsLearnedChapterCharacters) {
    CharactersData records;
    records.characterDatas = {{1, 500, false, 1}, {2, 720, false, 1}, {6, 100, false, 1}, {20001, 900, false, 1}};
    int count = 0, learned = 0, grasped = 0;
    CardsPartHelper helper;
    helper.GetCharacterLearnedDataByChapter(records, 1, count, learned, grasped);
    EXPECT_EQ(count, 6) << "1, 2, 3, 4, 10001, 5";
    // Characters 1 and 2 are learned in chapter 1, and of these just 2, at 720, counts as grasped.
    // Character 6 belongs to chapter 2, so it enters the overall count below, where a proficiency
    // of 100 is enough to be learned.
    EXPECT_EQ(learned, 2);
    EXPECT_EQ(grasped, 1);
    helper.GetAllCharacterLearnedData(records, count, learned);
    EXPECT_EQ(count, 8) << "chapter 2 adds 6 and 7; the radical 20001 is not counted";
    EXPECT_EQ(learned, 3);
    EXPECT_EQ(records.GetCharacterProgress(), 3);
    EXPECT_EQ(helper.GetChapterRange(CardsPartHelper::CardsPart::Part2), std::make_pair(11, 26));
}

TEST_F(CharactersDataTest, AMergeTakesTheOtherRecordsAndAnswersTheIdsOnlyThisSideHad) {
    CharactersData local;
    local.characterDatas = {{1, 500, false, 1}, {3, 500, false, 1}, {5, 400, true, 1}, {7, 600, false, 1}};
    CharactersData server;
    server.characterDatas = {{5, 800, false, 0}, {1, 300, false, 1}, {0, 900, false, 1}, {9, 100, false, 1}};
    // Ids 3 and 7 are returned because the server list lacks them, and their records stay in the
    // local list. The incoming record for 5 wins even though its version is lower and it clears
    // the strengthen flag.
    EXPECT_THAT(local.UpdateCharactersData(server), ElementsAre(3, 7));
    EXPECT_EQ(local.GetCharacterData(5), CharacterData(5, 800, false, 0)) << "the whole record comes over";
    EXPECT_EQ(local.GetCharacterData(9), CharacterData(9, 100, false, 1));
    int index = 0;
    EXPECT_FALSE(local.FindCharacterData(0, index)) << "a record with id 0 is not added";
    EXPECT_EQ(local.GetTotalCharacterCount(), 5);

    // Given a plain vector, the call replaces the list instead of merging: the five records are
    // gone, and of the new ones just id 4 is valid.
    local.UpdateCharactersData(std::vector<CharacterData>{{0, 1, false, 1}, {4, 2, false, 1}, {-3, 3, false, 1}});
    EXPECT_EQ(local.characterDatas, (std::vector<CharacterData>{{4, 2, false, 1}}));
}

}  // namespace
