// The sample content in the repository, as the app reads it.
#include <gmock/gmock.h>

#include <set>

#include "app/data/SVGCharacterDataLoader.h"
#include "app/data/ShippedContentFixture.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "engine/audio/AudioClip.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/VowelToneEncodeTable.h"
#include "app/lesson/Lesson.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

using namespace TB::QL;

namespace {

// Checks that the content tables in the repository agree with one another, so an edit to one that
// breaks a link to another fails here. The tests follow IDs from lessons to dictionary characters,
// and from those to stroke data, words and audio clips. They read through static lookups, which
// depend on the runtime that the fixture builds on the content folder before each test and drops
// afterwards.
class ShippedContentTest : public TB::QL::testing::ShippedContentFixture {};

TEST_F(ShippedContentTest, EveryLessonTeachesCharactersOfTheDictionaryWithGlyphData) {
    const auto& catalogue = LessonConfigsContainer::Instance();
    ASSERT_GE(catalogue.lessonConfigs.size(), 20u);
    std::set<int> chapters;
    for (const auto& lesson : catalogue.lessonConfigs) {
        chapters.insert(lesson.Chapter);
        LessonPhase lessonPhase;
        // The phase decides whether the chapter rule applies. Integer division puts seven lessons
        // in a chapter: ID 7 gives 6 / 7 + 1 = 1, and ID 8 gives 7 / 7 + 1 = 2.
        LessonConfigsContainer::GetLessonPhase(lesson.ID, lessonPhase);
        // The modularized lesson after them goes with the first chapter.
        if (lessonPhase == LessonPhase::Phase1) { EXPECT_EQ(lesson.Chapter, (lesson.ID - 1) / 7 + 1) << "chapters of 7, lesson " << lesson.ID; }
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(lesson.MyLessonInfo.CharacterIDArray.empty()) << lesson.ID;
        for (int id : lesson.MyLessonInfo.CharacterIDArray) {
            const Character* character = nullptr;
            // A fatal assertion, because the pointer is dereferenced next; a failure ends the
            // whole test, leaving later lessons unchecked.
            ASSERT_TRUE(CharacterDictionary::GetCharacter(id, character)) << "lesson " << lesson.ID << " id " << id;
            const auto glyph = character->GetSVGCharacterData();
            ASSERT_NE(glyph, nullptr) << character->CharacterName;
            // The dictionary's stroke count and the glyph data are separate records, so both must
            // change together, with one median for each stroke.
            EXPECT_EQ(static_cast<int>(glyph->Strokes.size()), character->Stroke) << character->CharacterName;
            EXPECT_EQ(glyph->Medians.size(), glyph->Strokes.size()) << character->CharacterName;
            EXPECT_FALSE(character->pinyin.empty()) << character->CharacterName;
        }
        const auto type = lesson.MyLessonInfo.MyLessonType;
        if (Lesson::Lesson::IsPracticeOrChallengeLesson(type)) {
            // The lookup of ID + 1 must succeed, so a practice or challenge lesson cannot come
            // last in the catalogue.
            LessonConfigs next;
            ASSERT_TRUE(LessonConfigsContainer::GetLessonConfigs(lesson.ID + 1, next));
            const auto& tasks = next.LessonTasks;
            EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(),
                                    [](const auto& t) { return t.Type == LessonConfigsTask::TaskType::Challenge; }))
                << "lesson " << next.ID << " carries the Challenge task that lesson " << lesson.ID << " fulfils";
        }
    }
    // The set drops repeats, so this counts distinct chapters.
    EXPECT_GE(chapters.size(), 3u);
    LessonPhaseConfigs phase;
    ASSERT_TRUE(LessonConfigsContainer::GetPhaseConfigs(LessonPhase::Phase1, phase));
    int phased = 0;
    // The phase counts must add up to the catalogue size, so adding a lesson also means raising
    // its phase's LessonCount.
    for (const auto& each : catalogue.phaseConfigs) phased += each.LessonCount;
    EXPECT_EQ(phase.StartID, 1);
    EXPECT_EQ(phased, static_cast<int>(catalogue.lessonConfigs.size())) << "every lesson in one phase";
    EXPECT_EQ(VowelToneEncodeTable::Instance().vowelWithTone.size(), 24u);
    EXPECT_EQ(CharacterDictionary::FindCharacter("一")->ID, 1);
    EXPECT_EQ(CharacterDictionary::FindCharacter("人")->PinyinWithTone(), "rén");
}

TEST_F(ShippedContentTest, EveryCharactersWordsExistAndContainIt) {
    const auto& holder = CharacterDictionary::Instance();
    ASSERT_FALSE(holder.AllWords().empty());
    // Covers the whole dictionary, not just the characters that lessons use.
    for (const auto* character : holder.AllCharacters()) {
        for (int id : character->WordIDs) {
            const Word* word = nullptr;
            ASSERT_TRUE(CharacterDictionary::GetWord(id, word)) << character->CharacterName << " word " << id;
            EXPECT_NE(word->WordName.find(character->CharacterName), std::string::npos)
                << word->WordName << " for " << character->CharacterName;
        }
    }
}

// The pronunciations are spoken clips: each lesson character's sound description names one clip
// that decodes to speech of a syllable's length.
TEST_F(ShippedContentTest, EveryLessonCharacterIsVoicedByAClip) {
    for (const auto& lesson : LessonConfigsContainer::Instance().lessonConfigs) {
        for (int id : lesson.MyLessonInfo.CharacterIDArray) {
            const Character* character = nullptr;
            ASSERT_TRUE(CharacterDictionary::GetCharacter(id, character));
            const auto clip = character->GetAudioClip();
            ASSERT_NE(clip, nullptr) << character->CharacterName << " " << character->pinyin;
            // Both bounds are exclusive, so a length of exactly 0.25 or 2.0 fails.
            EXPECT_GT(clip->length(), 0.25f) << character->CharacterName;
            EXPECT_LT(clip->length(), 2.0f) << character->CharacterName;
        }
    }
}

}  // namespace
