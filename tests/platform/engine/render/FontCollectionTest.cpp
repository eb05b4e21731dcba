#include "engine/render/FontCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/testing/EngineTest.h"

namespace engine::render {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* NotoRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct NameRecord {
    std::uint16_t platform, encoding, language, id;
    std::string text;  // UTF-16BE bytes for Windows and Unicode, bytes for Macintosh
};

std::string Utf16Be(std::string_view ascii) {
    std::string out;
    for (const char c : ascii) out += {'\0', c};
    return out;
}

void Put16(std::string& out, std::size_t value) {
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void Put32(std::string& out, std::size_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

// A name table of the records.
std::string NameTable(const std::vector<NameRecord>& records) {
    std::string table, strings;
    Put16(table, 0);
    Put16(table, records.size());
    Put16(table, 6 + 12 * records.size());
    for (const auto& r : records) {
        for (const std::size_t field : {std::size_t{r.platform}, std::size_t{r.encoding}, std::size_t{r.language},
                                        std::size_t{r.id}, r.text.size(), strings.size()})
            Put16(table, field);
        strings += r.text;
    }
    return table + strings;
}

// A face's table directory holding one name table at `tableAt` (from the start of the file).
std::string Directory(std::size_t tableAt, std::size_t tableLength) {
    std::string out;
    Put32(out, 0x00010000);
    Put16(out, 1);
    out += std::string(6, '\0');
    out += "name";
    Put32(out, 0);
    Put32(out, tableAt);
    Put32(out, tableLength);
    return out;
}

// A collection of faces, each with one name table of its records.
std::string Collection(const std::vector<std::vector<NameRecord>>& faces) {
    std::string header = "ttcf";
    Put32(header, 0x00010000);
    Put32(header, faces.size());
    std::size_t at = 12 + 4 * faces.size();
    std::string body;
    for (const auto& records : faces) {
        Put32(header, at + body.size());
        const std::string table = NameTable(records);
        const std::size_t tableAt = at + body.size() + 28;
        body += Directory(tableAt, table.size()) + table;
    }
    return header + body;
}

NameRecord Windows(std::uint16_t id, std::string_view name, std::uint16_t language = 0x409) {
    return {3, 1, language, id, Utf16Be(name)};
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

bool Read(const std::string& file, std::vector<std::string>& families, std::string& error) {
    return FontCollection::TryReadFamilies(Bytes(file), families, error);
}

TEST(FontCollectionTest, TheInstalledCollectionNamesEachFace) {
    std::vector<std::string> families;
    std::string error;
    if (!std::filesystem::exists(NotoRegular)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    ASSERT_TRUE(FontCollection::TryReadFamilies(std::filesystem::path(NotoRegular), families, error)) << error;
    EXPECT_THAT(families, ElementsAre("Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC",
                                      "Noto Sans CJK HK", "Noto Sans Mono CJK JP", "Noto Sans Mono CJK KR",
                                      "Noto Sans Mono CJK SC", "Noto Sans Mono CJK TC", "Noto Sans Mono CJK HK"));
}

// Which record names a face's family among several.
TEST(FontCollectionTest, TheTypographicFamilyInEnglishNamesAFace) {
    const std::string chinese = "\x5B\x8B\x4F\x53";  // 宋体 in UTF-16BE
    const std::string file = Collection({
        {Windows(1, "Sans Medium"), Windows(16, "Sans")},
        {{3, 1, 0x804, 1, chinese}, Windows(1, "Song"), Windows(2, "Regular")},
        {{3, 1, 0x804, 1, chinese}},
        {{1, 0, 0, 1, "Mac\xA5Roman"}},
        {Windows(2, "Regular"), {3, 5, 0x409, 1, Utf16Be("Unreadable encoding")}},
        {},
    });
    std::vector<std::string> families;
    std::string error;
    ASSERT_TRUE(Read(file, families, error)) << error;
    EXPECT_THAT(families, ElementsAre("Sans", "Song", "宋体", "Mac?Roman", "", ""));
}

TEST(FontCollectionTest, ASingleFontIsACollectionOfOne) {
    const std::string table = NameTable({Windows(1, "Only")});
    std::vector<std::string> families;
    std::string error;
    ASSERT_TRUE(Read(Directory(28, table.size()) + table, families, error)) << error;
    EXPECT_THAT(families, ElementsAre("Only"));
}

// A damaged file is refused whole, with what is wrong and where, and leaves the list as it was.
TEST(FontCollectionTest, ADamagedFileIsRefusedWithWhatIsWrong) {
    const std::string good = Collection({{Windows(1, "A")}, {Windows(1, "B")}});
    std::string tooManyFaces = good, noFaces = good, faceOutside = good, nameOutside = good, recordsCut = good,
                stringOutside = good;
    tooManyFaces[8] = '\x7F';
    noFaces[11] = '\0';
    // Two faces: the list of their offsets from byte 12, the first face's directory at 20 with its
    // name table's offset at 40, that table at 48 and its first record's text offset at 64.
    faceOutside[16] = '\x7F';    // the second face far past the end
    nameOutside[40] = '\x7F';    // the first face's name table far past the end
    recordsCut[51] = '\x30';     // 48 records in a table of one
    stringOutside[65] = '\x70';  // the first name's text past its table
    const struct {
        const char* name;
        std::string file;
        const char* error;
    } cases[] = {
        {"Empty", "", "too short for a font"},
        {"NotAFont", "<svg xmlns='http://www.w3.org/2000/svg'/>", "not a TrueType or OpenType font"},
        {"TooManyFaces", tooManyFaces, "the collection's face list is damaged"},
        {"NoFaces", noFaces, "the collection's face list is damaged"},
        {"CutInTheFaceList", good.substr(0, 14), "the collection's face list is damaged"},
        {"FaceOutside", faceOutside, "face 1: no font header at byte"},
        {"CutInADirectory", good.substr(0, 40), "face 0: the table directory at byte 20 runs past the end"},
        {"NameTableOutside", nameOutside, "face 0: the name table at byte"},
        {"NameRecordsCut", recordsCut, "face 0: the name records at byte 48 run past their table"},
        {"NameOutside", stringOutside, "face 0: a name at byte 48 runs past its table"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> families = {"kept"};
        std::string error;
        EXPECT_FALSE(Read(c.file, families, error)) << c.name;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.name;
        EXPECT_THAT(families, ElementsAre("kept")) << c.name;
    }
}

class FontFamilyTest : public engine::testing::EngineTest {};

// A font file that cannot be read, or that is damaged, loads no face and says which file and why.
TEST_F(FontFamilyTest, LoadingAFamilyOfADamagedFileLogsWhy) {
    const auto damaged = dataPath() / "damaged.ttc";
    std::ofstream(damaged, std::ios::binary) << Collection({{Windows(1, "A")}}).substr(0, 40);
    EXPECT_EQ(Font::LoadFamily(damaged, "A"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Font: '" + damaged.string() + "' is damaged: face 0: the table directory"))
        << log().Dump();
    const auto missing = dataPath() / "missing.ttc";
    EXPECT_EQ(Font::LoadFamily(missing, "A"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Font: cannot read '" + missing.string() + "': No such file"))
        << log().Dump();
}

// The face is opened when text is first measured: a file whose names read well but whose face
// FreeType cannot open makes a font at once, and logs the failure, once, when it is first used;
// the font then measures nothing.
TEST_F(FontFamilyTest, TheFaceOpensWhenTextIsFirstMeasured) {
    const auto namesOnly = dataPath() / "names-only.ttc";
    std::ofstream(namesOnly, std::ios::binary) << Collection({{Windows(1, "A")}, {Windows(1, "B")}});
    const auto font = Font::LoadFamily(namesOnly, "B");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "Font:"), 0) << log().Dump();
    EXPECT_FALSE(font->HasGlyph(U'B'));
    EXPECT_EQ(font->Advance(U'B', 20.0f, ui::FontStyle::Normal), 0.0f);
    EXPECT_EQ(font->Glyph(U'B', 20, ui::FontStyle::Normal).width, 0);
    EXPECT_EQ(log().Count(LogType::Error, "Font: cannot open face 1 of '" + namesOnly.string() + "'"), 1) << log().Dump();
}

}  // namespace
}  // namespace engine::render
