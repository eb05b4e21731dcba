/*
 * Writes a small content folder of prefabs, a scene and a catalogue with its bundles, runs
 * ContentValidator over it and checks the report's counts and error lines. Faults are planted in
 * the loose files, inside a bundle and in a bundle's own bytes, to show that one fault doesn't
 * stop the check of the rest. A second test runs the validator with nothing written.
 */
#include "engine/addressables/ContentValidator.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentBundle;

class ContentValidatorTest : public engine::testing::EngineTest {
protected:
    void Put(const std::string& path, const std::string& bytes) {
        // A failed ASSERT here leaves Put alone; the calling test goes on.
        ASSERT_TRUE(engine::AtomicFile::Write(contentPath() / path, bytes));
    }

    // Turns the errors into text so that the matchers can look for a line wherever it stands in
    // the list.
    std::vector<std::string> Lines(const engine::ContentValidator::Report& report) {
        std::vector<std::string> lines;
        for (const auto& error : report.errors.kept()) lines.push_back(error.ToString());
        return lines;
    }
};

TEST_F(ContentValidatorTest, ReportsEveryBrokenFileBundleAndEntryOfTheFolder) {
    Put("Resources/Lesson/Good.prefab.json", R"({"root": {"name": "Good", "components": [{"type": "CanvasGroup"}]}})");
    // The string "half" stands where a number belongs. The expected place,
    // /Root/Board/CanvasGroup._alpha, is made of the node names, the component type and the field.
    Put("Resources/Lesson/Lesson_12-3.prefab.json",
        R"({"root": {"name": "Root", "children": [{"name": "Board", "components": [{"type": "CanvasGroup", "fields": {"_alpha": "half"}}]}]}})");
    // The first root names a prefab written above, without its Resources folder and extension; the
    // second names one that doesn't exist, which gives the scene its one error.
    Put("Scenes/Garden.scene.json", R"({"roots": [{"prefab": "Lesson/Good"}, {"prefab": "Lesson/Missing"}]})");

    const std::string pack = ContentBundle::Write({{"Lesson/Remote.prefab.json", R"({"root": {"name": "Remote", "components": [{"type": "Nothing"}]}})"}});
    const std::string other = ContentBundle::Write({{"Lesson/Other.prefab.json", R"({"root": {"name": "Other"}})"}});
    engine::ContentCatalogRecord record;
    record.version = 1;
    // Size and hash are taken from the real bytes, so pack itself is sound and its fault lies in
    // the prefab inside, whose component type is "Nothing".
    record.bundles.push_back({"pack", "pack.bundle", static_cast<std::int64_t>(pack.size()), ContentBundle::Sha256(pack), {}});
    record.bundles.push_back({"other", "other.bundle", static_cast<std::int64_t>(other.size()), ContentBundle::Sha256(other), {}});
    record.entries.push_back({"Remote", engine::ContentKind::Prefab, "pack", "Lesson/Remote.prefab.json", {}});
    record.entries.push_back({"Other", engine::ContentKind::Prefab, "other", "Lesson/Other.prefab.json", {}});
    Put("Remote/catalog.json", engine::ContentCatalog::Write(record));
    Put("Remote/pack.bundle", pack);
    // The catalogue was written with the size of the untouched bytes, so these 7 extra bytes make
    // the file on disk longer than its record.
    Put("Remote/other.bundle", other + "cut off");

    const auto report = engine::ContentValidator::Check(contentPath(), fs::path(engine::Application::persistentDataPath()) / "scratch");
    // Only the two prefabs under Resources count here; those in bundles are counted as entries.
    // The damaged bundle and its entry are still counted.
    EXPECT_EQ(report.prefabs, 2);
    EXPECT_EQ(report.scenes, 1);
    EXPECT_EQ(report.bundles, 2);
    EXPECT_EQ(report.entries, 2);
    const auto lines = Lines(report);
    EXPECT_THAT(lines, ::testing::Contains("Resources/Lesson/Lesson_12-3.prefab.json: /Root/Board/CanvasGroup._alpha: expected a number"));
    EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith("Scenes/Garden.scene.json: /")));
    // A fault inside a bundle is reported under the catalogue and the entry's key, with the bundle
    // and path in the message.
    EXPECT_THAT(lines, ::testing::Contains(::testing::AllOf(::testing::StartsWith("Remote/catalog.json: Remote: "),
                                                            ::testing::HasSubstr("pack/Lesson/Remote.prefab.json"))));
    EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith("Remote/catalog.json: /bundles/1: Remote/other.bundle has ")));
    // One error for each planted fault: the entry Other adds none of its own although its bundle
    // is damaged.
    EXPECT_EQ(report.errors.count(), 4) << report.errors.ToString();
}

TEST_F(ContentValidatorTest, AFolderWithoutContentFilesHasNothingToReport) {
    // Nothing is put in the folder first, so this shows that a missing catalogue is not an error.
    const auto report = engine::ContentValidator::Check(contentPath(), fs::path(engine::Application::persistentDataPath()) / "scratch");
    EXPECT_TRUE(report.errors.empty()) << report.errors.ToString();
    EXPECT_EQ(report.prefabs + report.scenes + report.entries, 0);
}

}  // namespace
