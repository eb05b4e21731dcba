/*
 * Runs the content builder over a tiny hand-written copy of its sources in a temporary folder,
 * then checks the dictionary, lessons, vowels and glyphs it returns and the files it writes. SetUp
 * lays down strokes, readings, radicals and a word list and fills the character sequence. Build
 * reads those files afresh at each call, so a test changes the sequence before it builds. Find
 * picks one record out of the result, and its id decides whether it counts as a character or a
 * radical.
 */
#include "ContentBuilder.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/text/Utf.h"

using namespace QuilloraContent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A few characters of each source, written the way the real packages lay them out.
class ContentBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's inside the buffer it is given, so the pattern is a mutable
        // string and root is taken from it after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "strokes");
        std::filesystem::create_directories(root / "unihan");
        // The one-stroke glyph has no radStrokes. The two-stroke one marks stroke 0 as its
        // radical's, which is where the expected "1" and "2" of 人 come from.
        const char* glyph1 = R"({"strokes":["M 1 1 Z"],"medians":[[[1,2],[3,4]]]})";
        const char* glyph2 = R"({"strokes":["M 1 1 Z","M 2 2 Z"],"medians":[[[1,2],[3,4]],[[5,6],[7,8]]],"radStrokes":[0]})";
        for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
                 {"一", glyph1}, {"人", glyph2}, {"大", glyph2}, {"口", glyph1}, {"女", glyph2}, {"⺈", glyph1}, {"乙", glyph1}}) {
            Write("strokes/" + name + ".json", text);
        }
        Write("strokes/ARPHICPL.TXT", "licence");
        Write("strokes/package.json", R"({"version":"9.9.9"})");
        // 乙 is in no lesson, yet has the highest reading count here (900 against 300 and 200). The
        // full build must still number it after the taught characters. ⺈ has strokes but no
        // reading.
        Write("unihan/Unihan_Readings.txt",
              "# Unicode version: 15.0.0\nU+4E00\tkMandarin\tyī\nU+4E00\tkHanyuPinlu\tyī(300)\nU+4EBA\tkMandarin\trén\n"
              "U+4EBA\tkHanyuPinlu\trén(200) ren(5)\nU+5927\tkMandarin\tdà\nU+53E3\tkMandarin\tkǒu\nU+5973\tkMandarin\tnǚ\n"
              "U+4E59\tkMandarin\tyǐ\nU+4E59\tkHanyuPinlu\tyǐ(900)\n");
        Write("unihan/Unihan_DictionaryLikeData.txt", "U+4E00\tkFrequency\t1\n");
        Write("unihan/Unihan_IRGSources.txt",
              "U+4E00\tkRSUnicode\t1.0\nU+4EBA\tkRSUnicode\t9.0\nU+5927\tkRSUnicode\t37.0\nU+53E3\tkRSUnicode\t30.0\n");
        Write("unihan/CJKRadicals.txt", "1; 2F00; 4E00\n9; 2F08; 4EBA\n30; 2F1D; 53E3\n37; 2F24; 5927\n");
        Write("all.js", R"js(export default {"all":[["一人","一人","yi1 ren2","one person",[],[]],)js"
                        R"js(["大人","大人","da4 ren5","adult",[],[]],["大口","大口","da4 kou3","big mouthful",[],[]],)js"
                        R"js(["人口","人口","ren2 kou3","population",[],[]],["大大","大大","Da4 Da4","(a name)",[],[]],)js"
                        R"js(["口人","口人","kou3 ren2","(vulgar) something",[],[]]]};)js");
        // One chapter: four lesson slots, the last left empty for a test to fill, and 女 as the
        // comprehensive character. 一, 人, 大 and 口 thus get ids 1 to 4 in this order.
        sequence.chapters = {{{"一人", "大", "口", ""}, "女"}};
        // Characters grouped here exclude each other as wrong answers by id: 人 (2) must list 大
        // (3).
        sequence.similar = {"人大"};
        // The first number is a lesson's id, counted from 1, so the unlock is looked for in
        // lessons[1] and the grade reading below in lessons[4].
        sequence.unlocks = {{2, "Caterpillar"}};
        sequence.gradeReading = {5};
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The stream is a temporary, so the file is closed when the statement ends and the builder
    // finds it complete. The parent folder must exist already.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative, std::ios::binary) << text; }

    BuiltContent Build(bool full = false) {
        BuildOptions options;
        options.full = full;
        return QuilloraContent::Build(sequence, HanziWriterData(root / "strokes"), UnihanData(root / "unihan"),
                                      CedictWords(root / "all.js"), options);
    }

    // 人 is both character 2 and a radical, so a name alone is ambiguous; ids from 20000 up count
    // as radicals. The result is null when nothing matches and points into content, which must
    // outlive it.
    static const TB::QL::Character* Find(const BuiltContent& content, const std::string& name, bool radical = false) {
        for (const auto& c : content.dictionary.characters) {
            if (c.CharacterName == name && (c.ID >= 20000) == radical) return &c;
        }
        return nullptr;
    }

    std::filesystem::path root;
    CharacterSequence sequence;
};

TEST_F(ContentBuilderTest, StoredPinyinOfToneMarkedSyllables) {
    EXPECT_EQ(ToStoredPinyin("yī"), "yi-1");
    // The dash and tone number follow the vowel that bore the mark, not the syllable, so the n
    // comes last. ü is stored as v, and a syllable without a mark gets no number.
    EXPECT_EQ(ToStoredPinyin("rén"), "re-2n");
    EXPECT_EQ(ToStoredPinyin("nǚ"), "nv-3");
    EXPECT_EQ(ToStoredPinyin("lü"), "lv");
    EXPECT_EQ(ToStoredPinyin("de"), "de");
}

TEST_F(ContentBuilderTest, TheSequenceBecomesCharactersRadicalsWordsAndLessons) {
    const auto content = Build();
    const auto* one = Find(content, "一");
    const auto* person = Find(content, "人");
    const auto* woman = Find(content, "女");
    ASSERT_TRUE(one && person && woman);
    EXPECT_EQ(one->ID, 1);
    EXPECT_EQ(person->ID, 2);
    EXPECT_EQ(woman->ID, 10001) << "comprehensive characters have their own ids";
    EXPECT_EQ(person->pinyin, "re-2n");
    EXPECT_EQ(person->Stroke, 2);
    EXPECT_EQ(person->Radical, "人");
    EXPECT_THAT(person->ExcludeIDs, ElementsAre(3));
    const auto* radical = Find(content, "人", true);
    ASSERT_NE(radical, nullptr);
    EXPECT_GE(radical->ID, 20001);

    std::vector<std::string> words;
    for (const auto& w : content.dictionary.words) words.push_back(w.WordName);
    // Two of the six listed words must drop out: 大大, whose pinyin is capitalised as a name's is,
    // and 口人, whose meaning is marked vulgar.
    EXPECT_THAT(words, ::testing::UnorderedElementsAre("一人", "大人", "人口", "大口")) << "no names, nothing vulgar";
    // Word ids count from 1 in list order, hence the id - 1 as index.
    for (int id : person->WordIDs) EXPECT_THAT(content.dictionary.words[static_cast<size_t>(id - 1)].WordName, HasSubstr("人"));

    const auto& lessons = content.catalogue.lessonConfigs;
    ASSERT_EQ(lessons.size(), 8u) << "the chapter's seven, then the modularized lesson";
    EXPECT_EQ(lessons[7].MyLessonInfo.MyLessonType, TB::QL::LessonType::LessonModularized);
    EXPECT_EQ(lessons[7].MyLessonInfo.CharacterIDArray, (std::vector<int>{1, 2})) << "the first lesson's first two";
    ASSERT_EQ(content.catalogue.phaseConfigs.size(), 2u);
    // The first phase keeps ids 1 to 7 and the added one starts at 8, so the modularized lesson
    // renumbers none of the others.
    EXPECT_EQ(content.catalogue.phaseConfigs[0].LessonCount, 7) << "the ids before it stay";
    EXPECT_EQ(content.catalogue.phaseConfigs[1].Phase, TB::QL::LessonPhase::Phase3);
    EXPECT_EQ(content.catalogue.phaseConfigs[1].StartID, 8);
    EXPECT_EQ(lessons[0].MyLessonInfo.CharacterIDArray, (std::vector<int>{1, 2}));
    EXPECT_EQ(lessons[2].MyLessonInfo.MyLessonType, TB::QL::LessonType::Practice);
    EXPECT_EQ(lessons[5].MyLessonInfo.MyLessonType, TB::QL::LessonType::Challenge);
    EXPECT_EQ(lessons[6].MyLessonInfo.MyLessonType, TB::QL::LessonType::Comprehensive);
    EXPECT_EQ(lessons[1].SpecialActions.front().Param, "Caterpillar");
    EXPECT_EQ(lessons[4].LessonTasks.back().Type, TB::QL::LessonConfigsTask::TaskType::GradeReading);
    EXPECT_EQ(content.vowels.vowelWithTone.size(), 24u);

    // The search result is dereferenced at once, so 人 must be among the glyphs. Stroke numbers are
    // stored counting from 1: source stroke 0 becomes "1", and the remaining stroke "2".
    const auto& glyph = *std::find_if(content.glyphs.begin(), content.glyphs.end(), [](const auto& g) { return g.Character == "人"; });
    EXPECT_EQ(glyph.RadicalStrokes, "1");
    EXPECT_EQ(glyph.OtherPartStrokes, "2");
    EXPECT_EQ(glyph.Medians[1].Medians[0].x, 5.0f);
}

TEST_F(ContentBuilderTest, TheFullSetAddsEveryOtherCharacterMostFrequentFirst) {
    const auto content = Build(true);
    const auto* second = Find(content, "乙");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ID, 5) << "after the four taught normal characters";
    EXPECT_EQ(second->pinyin, "yi-3");
    const auto* stroke = Find(content, "⺈", true);
    ASSERT_NE(stroke, nullptr) << "a radical form becomes a radical record";
}

TEST_F(ContentBuilderTest, ACharacterTheStrokePackageLacksIsAClearError) {
    // Fills the empty slot with a character for which SetUp wrote no stroke file.
    sequence.chapters[0].lessons[3] = "龘";
    try {
        Build();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("the stroke package has no character 龘"));
    }
}

TEST_F(ContentBuilderTest, WritingReplacesTheGlyphsOfAnEarlierRun) {
    const auto resources = root / "Resources";
    std::filesystem::create_directories(resources / "CharacterSVGData");
    // The first file follows the generated glyphs' naming but belongs to no character of this
    // build, so it must go. The second does not follow it and must survive.
    Write("Resources/CharacterSVGData/CharacterSVGData_旧.json", "{}");
    Write("Resources/CharacterSVGData/Other.txt", "kept");
    QuilloraContent::Write(Build(), resources, {"9.9.9", "15.0.0", "1.1.1", root / "strokes" / "ARPHICPL.TXT"}, true);
    EXPECT_FALSE(std::filesystem::exists(resources / "CharacterSVGData" / "CharacterSVGData_旧.json"));
    EXPECT_TRUE(std::filesystem::exists(resources / "CharacterSVGData" / "Other.txt"));
    EXPECT_TRUE(std::filesystem::exists(resources / "CharacterSVGData" / "CharacterSVGData_人.json"));
    EXPECT_TRUE(std::filesystem::exists(resources / "CharacterSVGData" / "ARPHICPL.TXT"));
    EXPECT_TRUE(std::filesystem::exists(resources / "CharacterAssets" / "CharacterDictionary.json"));
    EXPECT_TRUE(std::filesystem::exists(resources / "Lesson" / "LessonConfigs.json"));
    EXPECT_TRUE(std::filesystem::exists(resources / "MiniGame" / "MiniGameConfigs.json"));
}

}  // namespace
