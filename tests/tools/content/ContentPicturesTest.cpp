/*
 * Imports pictures from a small made-up package, checks the names, contents and source notes of
 * the result, and checks that each kind of bad entry stops the import with a message naming it.
 * SetUp writes two usable files and one that is no SVG. The import's result stays in memory until
 * its Write is called.
 */
#include "ContentPictures.h"

#include <gmock/gmock.h>

#include <stdlib.h>

#include <filesystem>

#include "engine/io/AtomicFile.h"

namespace {

using QuilloraContent::ContentPictures;
using QuilloraContent::PictureList;
using ::testing::HasSubstr;

class ContentPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-pictures-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ASSERT_TRUE(engine::AtomicFile::Write(root / "package/1f43c.svg", "<svg viewBox=\"0 0 36 36\"/>"));
        ASSERT_TRUE(engine::AtomicFile::Write(root / "package/2600.svg", "<svg/>"));
        ASSERT_TRUE(engine::AtomicFile::Write(root / "package/2b50.svg", "not a picture"));
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Returns the import's error text, or a marker containing none of the expected messages, so an
    // import that wrongly succeeds shows up as a failed match. Exceptions other than runtime_error
    // pass through.
    std::string FailureOf(PictureList list) {
        try {
            ContentPictures::Import(list, root / "package", "1.0.0");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "(no failure)";
    }

    std::filesystem::path root;
};

TEST_F(ContentPicturesTest, PicturesAreCopiedUnderTheirNamesWithTheirSourceNotes) {
    const PictureList list{"@twemoji/svg", {{"Animals/Panda", "1f43c"}, {"Characters/日", "2600"}}};
    const auto made = ContentPictures::Import(list, root / "package", "15.0.0");
    // The key is the chosen name under Pictures, not the package's code point name, and the bytes
    // are unchanged.
    EXPECT_EQ(made.files.at("Pictures/Animals/Panda.svg"), "<svg viewBox=\"0 0 36 36\"/>");
    EXPECT_EQ(made.files.at("Pictures/Characters/日.svg"), "<svg/>");
    EXPECT_THAT(made.files.at("Pictures/SOURCES.txt"), HasSubstr("@twemoji/svg 15.0.0"));
    EXPECT_THAT(made.files.at("Pictures/SOURCES.txt"), HasSubstr("CC-BY 4.0"));

    made.Write(root / "Resources");
    std::string text;
    ASSERT_TRUE(engine::AtomicFile::Read(root / "Resources/Pictures/Animals/Panda.svg", text));
    EXPECT_EQ(text, "<svg viewBox=\"0 0 36 36\"/>");
}

TEST_F(ContentPicturesTest, AMissingBrokenUnsafeOrDoubledPictureStopsTheImport) {
    EXPECT_THAT(FailureOf({"@twemoji/svg", {{"Animals/Unicorn", "1f984"}}}), HasSubstr("has no 1f984.svg for Animals/Unicorn"));
    EXPECT_THAT(FailureOf({"@twemoji/svg", {{"Items/Star", "2b50"}}}), HasSubstr("2b50.svg of @twemoji/svg is not an SVG file"));
    // Both halves of an entry are checked: here the target name would leave the output folder, and
    // in the next case the source name would leave the package.
    EXPECT_THAT(FailureOf({"@twemoji/svg", {{"../Outside", "2600"}}}), HasSubstr("is not a safe name"));
    EXPECT_THAT(FailureOf({"@twemoji/svg", {{"Items/Sun", "../2600"}}}), HasSubstr("is not a safe name"));
    // Both source files exist and are valid, so the repeated target name is the one thing that can
    // stop this import.
    EXPECT_THAT(FailureOf({"@twemoji/svg", {{"Items/Sun", "2600"}, {"Items/Sun", "1f43c"}}}), HasSubstr("named twice"));
}

}  // namespace
