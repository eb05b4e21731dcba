/*
 * Checks the text conversions behind the learning data: pinyin between tone marks and its stored
 * form, pattern-based splitting and stripping of text, and digits written out in Chinese words.
 * The helpers are called statically with literal input and their results are compared exactly. Bad
 * input does not throw in these cases; it gives a reduced text or a fixed error text plus a log
 * line. The log builds up during a test, so it is cleared before lines are counted.
 */
#include <gmock/gmock.h>

#include "LearningDataFixture.h"
#include "app/data/DigitToChnText.h"
#include "app/data/RegularExpressionHelper.h"

using namespace TB::QL;
using ::testing::ElementsAre;

namespace {

class PinyinAndTextTest : public LearningDataFixture {};

TEST_F(PinyinAndTextTest, PinyinConvertsBetweenToneMarksAndTheStoredForm) {
    // In the stored form the tone digit follows the vowel that carries the mark, not the syllable:
    // rén becomes re-2n, with the n after the digit. ü is stored as v, and a syllable without a
    // mark, such as de, stays as it is.
    struct Case {
        const char* marked;
        const char* stored;
    };
    for (const auto& c : std::vector<Case>{{"mā", "ma-1"}, {"rén", "re-2n"}, {"nǚ", "nv-3"}, {"lǜ", "lv-4"},
                                           {"de", "de"}, {"shuǐ", "shui-3"}, {"èr", "e-4r"}}) {
        EXPECT_EQ(VowelToneEncodeTable::EncodeVowel(c.marked), c.stored) << c.marked;
        // Both encoders have to give the same stored text, so a change to one must be made in the
        // other.
        EXPECT_EQ(PinyinUtils::PinyinReformTone(c.marked), c.stored) << c.marked;
    }
    EXPECT_EQ(Character::DecodeVowel("re-2n"), "rén");
    EXPECT_EQ(Character::DecodeVowel("nv-3"), "nǚ");
    EXPECT_EQ(Character::DecodeVowel("nv"), "nv") << "v stays v for characters";
    EXPECT_EQ(VowelToneEncodeTable::DecodeVowel("nv"), "nü") << "the table's decoder writes ü";
    EXPECT_EQ(VowelToneEncodeTable::DecodeVowel("lv-4"), "lǜ");
    // Text without a tone mark passes through unchanged, capitals included.
    EXPECT_EQ(VowelToneEncodeTable::EncodeVowel("Ma"), "Ma");
    EXPECT_EQ(Make(1, "人", "re-2n").PinyinWithTone(), "rén");
}

TEST_F(PinyinAndTextTest, AnIllFormedToneCodeIsReportedAndDropped) {
    // Tone digits run from 1 to 4. For 5, both the hyphen and the digit are dropped and the plain
    // syllable remains.
    EXPECT_EQ(Character::DecodeVowel("ma-5"), "ma");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the vowel is  illegal! --- (\"ma-5\") "));
    // Without clearing, the error from ma-5 would be counted too and the total below would be 3.
    log().Clear();
    // Here no vowel stands before the hyphen, and in the next case no digit follows it.
    EXPECT_EQ(Character::DecodeVowel("-ma"), "ma");
    EXPECT_EQ(Character::DecodeVowel("ma-"), "ma");
    EXPECT_EQ(log().Count(engine::LogType::Error, "illegal"), 2);
}

TEST_F(PinyinAndTextTest, TonesAndLookupsOfTheTable) {
    int index = 0;
    EXPECT_EQ(VowelToneEncodeTable::GetTone("mǎ", index), 3);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(VowelToneEncodeTable::GetTone("ma", index), 0);
    EXPECT_EQ(index, -1);
    // Stored text has no marked vowel, so the tone is 0, but the index points at the hyphen
    // instead of being -1.
    EXPECT_EQ(VowelToneEncodeTable::GetTone("ma-2", index), 0);
    EXPECT_EQ(index, 2);
    std::string text;
    EXPECT_TRUE(VowelToneEncodeTable::GetVowelWithTone("o-2", text));
    EXPECT_EQ(text, "ó");
    // A failed lookup of a marked vowel empties the output, whereas the reverse lookup below hands
    // its input back.
    EXPECT_FALSE(VowelToneEncodeTable::GetVowelWithTone("o-5", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(VowelToneEncodeTable::GetEncodeVowel("x", text));
    EXPECT_EQ(text, "x");
    // One escape per character, with four lower-case hex digits.
    EXPECT_EQ(VowelToneEncodeTable::String2Unicode("a人"), "\\u0061\\u4eba");
}

TEST_F(PinyinAndTextTest, RemovingTonesTakesOnlyTheFirstMarkedVowel) {
    // The first marked vowel found is ǎ, and only that letter is replaced, so á stays. In the next
    // case both vowels are ǎ and both are replaced.
    EXPECT_EQ(PinyinUtils::PinyinRemoveTone("mǎmá"), "mamá");
    EXPECT_EQ(PinyinUtils::PinyinRemoveTone("mǎmǎ"), "mama");
    EXPECT_EQ(PinyinUtils::PinyinRemoveTone("lǜ"), "lv");
    EXPECT_EQ(PinyinUtils::StoredPinyinRemoveTone("re-2n"), "ren");
    // Two kinds of pair count as similar: endings in n and ng, and initials l and n. ren and ran
    // differ in the vowel, so they do not.
    EXPECT_TRUE(PinyinUtils::IsNasalSimilar("ren", "reng"));
    EXPECT_TRUE(PinyinUtils::IsNasalSimilar("lan", "nan"));
    EXPECT_FALSE(PinyinUtils::IsNasalSimilar("ren", "ran"));
    // The pair may differ only by the h after the initial; zi and ci have different initials.
    EXPECT_TRUE(PinyinUtils::IsCacuminalSimilar("zi", "zhi"));
    EXPECT_FALSE(PinyinUtils::IsCacuminalSimilar("zi", "ci"));
}

TEST_F(PinyinAndTextTest, TextPatterns) {
    using R = RegularExpressionHelper;
    EXPECT_THAT(R::GetIntArray("a12b3 45"), ElementsAre(12, 3, 45));
    EXPECT_THAT(R::GetFloatArray("x-1.5,2;3.25"), ElementsAre(-1.5f, 2.0f, 3.25f));
    // The full-width ￥ counts as part of a Chinese run, while spaces, letters and digits end one.
    EXPECT_THAT(R::GetChineseArray("ab中文 12字￥"), ElementsAre("中文", "字￥"));
    EXPECT_THAT(R::GetCharacterArray("a中b文"), ElementsAre("中", "文"));
    EXPECT_THAT(R::GetEnglishArray("ab 中 cD1e"), ElementsAre("ab", "cD", "e"));
    // Spaces around a piece are trimmed, but the empty piece between two commas is kept, so
    // positions stay aligned.
    EXPECT_THAT(R::SplitStringBySymbol(" 1, 2,,3 ", ","), ElementsAre("1", "2", "", "3"));
    // Only the lower-case word true gives true; True is read as false.
    EXPECT_THAT(R::GetBoolArray("true false True"), ElementsAre(true, false, false));
    EXPECT_EQ(R::GetFileName("a/b/name.png"), "name");
    // The name is taken from between the last slash and the extension, so a path without a slash
    // gives nothing.
    EXPECT_EQ(R::GetFileName("name.png"), "");
    EXPECT_EQ(R::GetFileName("/字卡.asset"), "字卡");
    // With true a space takes the place of a tag; with false the tag just disappears. Brackets
    // with spaces inside, as in the next case, are not tags.
    EXPECT_EQ(R::RemoveRichTextSymbols("<b>x</b>", true), " x ");
    EXPECT_EQ(R::RemoveRichTextSymbols("<b>x</b> < y >", false), "x < y >");
    // Only a size tag with a number is removed together with its closing tag; an empty one stays
    // as text.
    EXPECT_EQ(R::RemoveSizeFromRichText("<size=75>大</size><size=>"), "大<size=>");
    EXPECT_TRUE(R::IsPunctuation(U'，'));
    EXPECT_FALSE(R::IsPunctuation(U','));
    EXPECT_TRUE(R::JudgeIsChinese(U'中'));
    EXPECT_FALSE(R::JudgeIsChinese(U'a'));
    EXPECT_TRUE(R::JudgeIsNumber(U'7'));
}

TEST_F(PinyinAndTextTest, NumbersInChineseWords) {
    struct Case {
        const char* digits;
        const char* plain;
        const char* money;
    };
    // The rows pin where zeros are spoken. A gap gives a single 零 however long it is: 100001000
    // skips the whole 万 group and still has one. Plain 10 drops the leading 一, money keeps 壹.
    // Money leaves out a zero yuan part, so 0.05 is just 伍分, and ends in 整 when there are no
    // decimals, even for 10.0.
    for (const auto& c : std::vector<Case>{
             {"0", "零", "零圆整"},
             {"10", "十", "壹拾圆整"},
             {"101", "一百零一", "壹佰零壹圆整"},
             {"1010", "一千零一十", "壹仟零壹拾圆整"},
             {"10001", "一万零一", "壹萬零壹圆整"},
             {"100000", "十万", "壹拾萬圆整"},
             {"100000001", "一亿零一", "壹億零壹圆整"},
             {"100001000", "一亿零一千", "壹億零壹仟圆整"},
             {"1.05", "一点零五", "壹圆零伍分"},
             {"0.05", "零点零五", "伍分"},
             {"100.5", "一百点五", "壹佰圆伍角"},
             {"3.14", "三点一四", "叁圆壹角肆分"},
             {".5", "零点五", "伍角"},
             {"10.0", "十点零", "壹拾圆整"},
         }) {
        EXPECT_EQ(DigitToChnText::Convert(c.digits, false), c.plain) << c.digits;
        EXPECT_EQ(DigitToChnText::Convert(c.digits, true), c.money) << c.digits;
    }
    EXPECT_EQ(DigitToChnText::Convert("-15", false), "负十五");
    // A minus sign is accepted at either end of a plain number. Money refuses negative amounts.
    EXPECT_EQ(DigitToChnText::Convert("15-", false), "负十五");
    EXPECT_EQ(DigitToChnText::Convert("-15", true), "数据无效！");
    EXPECT_TRUE(log().Contains("不允许人民币为负值！"));
    EXPECT_EQ(DigitToChnText::Convert("12a", false), "数据无效！");
    EXPECT_TRUE(log().Contains("12a输入数字的格式不正确！"));
    // 17 digits are out of range. The 16 nines at the end of the test are still converted.
    EXPECT_EQ(DigitToChnText::Convert("10000000000000000", false), "数据无效！");
    EXPECT_TRUE(log().Contains("输入数字太大或太小，超出范围！"));
    EXPECT_EQ(DigitToChnText::Convert("10000000000000000", true), "数据无效！");
    EXPECT_TRUE(log().Contains("输入数字太大，超出范围！"));
    EXPECT_EQ(DigitToChnText::Convert("9999999999999999", false), "九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九");
}

}  // namespace
