#include "android/gallery/FolderGallery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::FolderGallery;

class FolderGalleryTest : public engine::testing::EngineTest {};

// Pictures named by the second they were saved in share a name when two come in one second:
// each keeps its own file, the later ones numbered, and every answer is a success.
TEST_F(FolderGalleryTest, PicturesSavedUnderOneNameAreAllKept) {
    FolderGallery gallery;
    std::vector<bool> answers;
    for (const char* bytes : {"first", "second", "third"}) {
        const auto source = dataPath() / (std::string(bytes) + ".png");
        ASSERT_TRUE(engine::AtomicFile::Write(source, bytes));
        gallery.SaveImage(source, "20240501093000.png", [&](bool saved) { answers.push_back(saved); });
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    const auto folder = FolderGallery::GalleryFolder();
    const std::vector<std::filesystem::path> expected = {folder / "20240501093000.png", folder / "20240501093000 (1).png",
                                                         folder / "20240501093000 (2).png"};
    EXPECT_EQ(gallery.SavedFiles(), expected);
    const std::vector<std::string> contents = {"first", "second", "third"};
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string bytes;
        ASSERT_TRUE(engine::AtomicFile::Read(expected[i], bytes)) << expected[i];
        EXPECT_EQ(bytes, contents[i]);
    }
    EXPECT_TRUE(log().Contains("Gallery: saved " + expected[1].string()));
}

}  // namespace
