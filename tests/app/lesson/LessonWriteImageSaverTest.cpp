#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/data/LessonReportCharacterCache.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/lesson/LessonWriteImageSaver.h"
#include "app/lesson/WriteStepFixture.h"
#include "engine/core/Application.h"
#include "engine/file/FileReader.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL::Lesson {
namespace {

using DataManagement::CharacterCacheType;
using DataManagement::RuntimeDataManager;
using engine::Vector3;

// One writing of 一 at scale 0.01: its glyph box is 10.24 units square around the origin.
constexpr const char* StepOfType = R"({"root": {"name": "Sector",
  "children": [{"name": "Write", "components": [{"type": "TYPE", "fields": {
      "writings": [{"PositionReference": 2, "_decoEffectType": "None", "_overrideScale": 0.01}]}}],
    "children": [{"id": 2, "name": "First"}]}]}})";
constexpr float BoxSide = 10.24f;

class LessonWriteImageSaverTest : public testing::WriteStepFixture {
protected:
    void SetUp() override {
        WriteStepFixture::SetUp();
        auto data = std::make_shared<DataManagement::StorageData>();
        data->CharacterCache = std::make_shared<DataManagement::LessonReportCharacterCache>();
        RuntimeDataManager::StorageData = data;
        // A lesson as the app runs it, not one started by itself in the editor.
        RuntimeDataManager::EditorDirectRunMode = false;
        engine::GameObject::Create("Saver")->AddComponent<LessonWriteImageSaver>();
    }

    // Traces 一 (id 7) in a step of the type 0.6 units above its centre line, where only the
    // child's finger went, and waits for the step to finish.
    void TraceStep(const std::string& type) {
        std::string text = StepOfType;
        text.replace(text.find("TYPE"), 4, type);
        auto* step = LoadWriteStep(text);
        ASSERT_NE(step, nullptr);
        bool done = false;
        step->StartActivity([&](Core::IActivity*) { done = true; });
        auto* writing = step->CharacterWritings()[0].get();
        ASSERT_TRUE(RunUntil([&] { return writing->CurrentStroke() && writing->CurrentStroke()->IsDataReady(); }, 1.0f));
        Step();
        Down({-3.0f, TrailY, 0});
        Drag(-3.0f, 3.4f, TrailY, 0.2f);
        Up();
        ASSERT_TRUE(RunUntil([&] { return done; }, 4.0f));
    }

    // The worker's replies, `count` of them in all so far: each written picture is logged.
    void WaitForWritten(int count) {
        ASSERT_TRUE(StepUntilRealTime(
            [&] { return log().Count(engine::LogType::Log, "LessonWriteImageSaver: character 7 written to") >= count; }, 20.0));
    }

    static constexpr float TrailY = 0.6f;
};

TEST_F(LessonWriteImageSaverTest, AFinishedWritingLeavesThePictureOfTheFingersTrailInTheCache) {
    TraceStep("WriteCharacterLesson");
    auto& entry = RuntimeDataManager::CharacterCache()->GetCacheData(7);
    // In the cache at once, so a save made while the worker draws keeps it.
    ASSERT_TRUE(entry.HasPathValue(CharacterCacheType::WriteImage, 0, false));
    EXPECT_FALSE(entry.HasPathValue(CharacterCacheType::WriteImage, 1, false));
    const std::string path = *entry.GetFilePath(CharacterCacheType::WriteImage, 0);
    WaitForWritten(1);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "LessonWriteImageSaver: character 7 written to " + path));
    EXPECT_TRUE(entry.HasPathValue(CharacterCacheType::WriteImage, 0, true));

    std::string bytes;
    ASSERT_TRUE(engine::FileReader::Read(path, bytes));
    engine::Texture2D picture;
    ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
    ASSERT_EQ(picture.width(), LessonWriteImageSaver::PictureSize);
    ASSERT_EQ(picture.height(), LessonWriteImageSaver::PictureSize);
    const auto pixel = [&](float x, float y) {
        return picture.GetPixel(static_cast<int>((x / BoxSide + 0.5f) * 256), static_cast<int>((y / BoxSide + 0.5f) * 256));
    };
    // Ink along the finger's way, none on the centre line it did not touch nor far from it.
    for (const float x : {-2.8f, -1.0f, 0.0f, 1.5f, 2.8f}) {
        SCOPED_TRACE(x);
        EXPECT_GT(pixel(x, TrailY).a, 200);
        EXPECT_LT(pixel(x, TrailY).r, 80) << "dark ink";
        EXPECT_EQ(pixel(x, 0.0f).a, 0);
        EXPECT_EQ(pixel(x, 3.0f).a, 0);
    }
    EXPECT_EQ(pixel(-4.5f, TrailY).a, 0) << "before the touch began";

    // The next writing of the character keeps the first picture and takes slot 1.
    TraceStep("WriteCharacterLesson");
    WaitForWritten(2);
    EXPECT_EQ(*entry.GetFilePath(CharacterCacheType::WriteImage, 0), path);
    ASSERT_TRUE(entry.HasPathValue(CharacterCacheType::WriteImage, 1, true));
    EXPECT_NE(*entry.GetFilePath(CharacterCacheType::WriteImage, 1), path);
}

// Two more pictures of a character straight away, before the worker is done with either: both
// take slot 1 (the first keeps slot 0), and quitting waits until their file is written.
TEST_F(LessonWriteImageSaverTest, PicturesOnTheirWayKeepTheirSlotsAndAreInTheirFilesWhenTheAppQuits) {
    TraceStep("WriteCharacterLesson");
    WaitForWritten(1);
    const auto* step = engine::GameObject::Find("Write")->GetComponentInChildren<WriteCharacterLesson>(true);
    ASSERT_NE(step, nullptr);
    auto* saver = engine::GameObject::Find("Saver")->GetComponent<LessonWriteImageSaver>();
    const auto again = saver->SaveWriteImages(*step);
    const auto andAgain = saver->SaveWriteImages(*step);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again, andAgain);
    EXPECT_EQ(std::filesystem::path(again[0]).filename(), "7_1.png");
    EXPECT_EQ(log().Count("LessonWriteImageSaver: character 7 written to"), 1) << "the replies come with the next frames";
    runtime().SendApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(again[0]));
    EXPECT_EQ(log().Count("LessonWriteImageSaver: character 7 written to " + again[0]), 2) << "told as the app quits";
    StepForRealTime(0.05);
    EXPECT_EQ(log().Count("LessonWriteImageSaver: character 7 written to"), 3) << "and not again by the replies";
}

// A picture whose file cannot be written is logged with the reason and leaves the cache as it was.
TEST_F(LessonWriteImageSaverTest, APictureThatCannotBeWrittenIsLoggedAndLeavesNoPathBehind) {
    // A file where the pictures' folder should be.
    ASSERT_TRUE(engine::AtomicFile::Write(engine::Application::persistentDataPath() + "/" + LessonWriteImageSaver::Folder, "x"));
    TraceStep("WriteCharacterLesson");
    ASSERT_TRUE(StepUntilRealTime([&] { return log().Contains(engine::LogType::Error, "the picture of character 7 was not written"); }, 20.0));
    EXPECT_FALSE(RuntimeDataManager::CharacterCache()->GetCacheData(7).HasPathValue(CharacterCacheType::WriteImage, 0, false));
}

TEST_F(LessonWriteImageSaverTest, AWritingThatKeepsNoPictureSavesNothing) {
    TraceStep("CollectRiceWriting");
    EXPECT_TRUE(RuntimeDataManager::CharacterCache()->CacheList.empty());
    EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() + "/" + LessonWriteImageSaver::Folder));
}

}  // namespace
}  // namespace TB::QL::Lesson
