/*
 * Writes files into the test's own content folder and looks them up through engine::Resources by
 * path without extension. The tests cover text loading, the difference between a missing and an
 * unreadable file, lookups in a folder that changes, refused paths, loading across a frame, and
 * prefabs built by registered functions. A failed load shows as an empty result rather than an
 * exception, so most checks simply test the returned value.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class ResourcesTest : public engine::testing::EngineTest {};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
    // The first three bytes are the UTF-8 byte-order mark; the loaded text must begin at the
    // brace.
    WriteResource("TBBase/Config.json", "\xEF\xBB\xBF{\"a\":1}");
    WriteResource("TBBase/Language/zh.po", "msgid \"\"");
    auto config = engine::Resources::LoadText("TBBase/Config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->text(), "{\"a\":1}") << "the byte-order mark is dropped";
    EXPECT_EQ(config->name(), "Config");
    EXPECT_TRUE(engine::Resources::LoadText("TBBase/Language/zh"));
    EXPECT_FALSE(engine::Resources::LoadText("TBBase/Missing"));
    // Only Config.json counts, as zh.po lies one folder deeper and is not gathered.
    EXPECT_EQ(engine::Resources::LoadAllText("TBBase").size(), 1u);
}

// Root reads every file, so the reader drops to an unprivileged user in a child process.
TEST_F(ResourcesTest, AFileThatExistsButCannotBeReadIsReportedAsSuchNotAsMissing) {
    WriteResource("TBBase/Locked.json", "{}");
    const auto file = contentPath() / "Resources" / "TBBase" / "Locked.json";
    // Opens each folder from TBBase up to the parent of the content folder, so that the
    // unprivileged user can reach the file. Otherwise the lookup could fail on a closed folder
    // instead of on the file itself.
    for (auto folder = file.parent_path();; folder = folder.parent_path()) {
        std::filesystem::permissions(folder, std::filesystem::perms::all, std::filesystem::perm_options::add);
        if (folder == contentPath().parent_path()) break;
    }
    // Takes reading away from the owner too, which is what the test relies on when it does not run
    // as root.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // The child exits with 0 if all checks hold, 1 if one fails and 2 if it could not change user.
    // The group is dropped first, because after setuid the process may no longer change it. The
    // missing text starts as "unset" and must end up empty, so a file that is simply absent gives
    // no error message.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            std::string error;
            const bool loaded = engine::Resources::LoadText("TBBase/Locked", &error) != nullptr;
            std::string missing = "unset";
            engine::Resources::LoadText("TBBase/Missing", &missing);
            const bool said = error.find("exists but cannot be read: Permission denied") != std::string::npos;
            std::_Exit(!loaded && said && missing.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A folder's listing is kept between lookups; files added or removed later are still seen,
// both in a folder just written and in one whose last change is long past.
TEST_F(ResourcesTest, LookupsSeeFilesAddedAndRemovedAfterTheFolderWasListed) {
    const auto folder = contentPath() / "Resources" / "Sounds";
    // Sets the folder's change time an hour back. Adding or removing a file renews that time, so
    // this has to be repeated after each change.
    const auto settle = [&] {
        std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled folder" : "fresh folder");
        WriteResource("Sounds/b.wav", "x");
        if (settled) settle();
        EXPECT_EQ(engine::Resources::FindFile("Sounds/b").filename(), "b.wav");
        // Asked before any such file exists, so a listing without it may already be kept when
        // a.ogg and a.mp3 are added.
        EXPECT_TRUE(engine::Resources::FindFile("Sounds/a").empty());
        WriteResource("Sounds/a.ogg", "x");
        // Written after a.ogg, so the expected a.mp3 is chosen by name and not by age.
        WriteResource("Sounds/a.mp3", "x");
        if (settled) settle();
        EXPECT_EQ(engine::Resources::FindFile("Sounds/a").filename(), "a.mp3") << "the first in name order";
        // An extension list narrows the choice: a.mp3 would come first but is not allowed here.
        EXPECT_EQ(engine::Resources::FindFile("Sounds/a", {".ogg"}).filename(), "a.ogg");
        EXPECT_TRUE(engine::Resources::FindFile("Sounds/A").empty()) << "names keep their case";
        WriteResource("Sounds/c.d.wav", "x");
        if (settled) settle();
        EXPECT_EQ(engine::Resources::FindFile("Sounds/c.d").filename(), "c.d.wav") << "a name is all but the last extension";
        EXPECT_TRUE(engine::Resources::FindFile("Sounds/c").empty());
        std::filesystem::remove(folder / "a.mp3");
        if (settled) settle();
        EXPECT_EQ(engine::Resources::FindFile("Sounds/a").filename(), "a.ogg");
        // The second round must start without the folder, or its first lookup of Sounds/a would
        // find the leftover a.ogg.
        std::filesystem::remove_all(folder);
    }
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheFolder) {
    WriteResource("Inside.txt", "x");
    // Covers a step up at the start, an absolute path, a path that goes down one folder and up
    // two, and an empty one.
    for (const char* path : {"../Inside", "/etc/passwd", "TBBase/../../x", ""}) {
        EXPECT_FALSE(engine::Resources::LoadText(path)) << path;
    }
    EXPECT_TRUE(engine::Resources::LoadText("Inside"));
}

TEST_F(ResourcesTest, LoadTextAsyncAnswersOnTheNextFrame) {
    WriteResource("TBBase/Language/English.po", "msgid \"a\"");
    auto found = engine::Resources::LoadTextAsync("TBBase/Language/English");
    auto missing = engine::Resources::LoadTextAsync("TBBase/Language/Missing");
    auto refused = engine::Resources::LoadTextAsync("../English");
    // Must be checked before Step, which runs the frame that completes the loads.
    EXPECT_FALSE(found.IsCompleted()) << "the frame that asks is not held up by the read";
    Step();
    ASSERT_TRUE(found.IsCompletedSuccessfully());
    ASSERT_TRUE(found.Result());
    EXPECT_EQ(found.Result()->text(), "msgid \"a\"");
    // A missing file and a refused path are not failures of the task: it completes successfully
    // with an empty result.
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_FALSE(missing.Result());
    ASSERT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_FALSE(refused.Result());
}

TEST_F(ResourcesTest, PrefabsBuildFreshTreesUnderAParent) {
    int built = 0;
    // The builder keeps a reference to the local counter, so it must not be run after this test
    // has ended.
    engine::Resources::RegisterPrefab("QLPopup/Message", [&built](engine::Transform* parent) {
        ++built;
        auto* root = engine::GameObject::Create("Message", parent);
        engine::GameObject::Create("Label", root->transform());
        return root;
    });
    auto* canvas = engine::GameObject::Create("Canvas");
    const auto* prefab = engine::Resources::LoadPrefab("QLPopup/Message");
    ASSERT_NE(prefab, nullptr);
    auto* first = prefab->Instantiate(canvas->transform());
    auto* second = prefab->Instantiate();
    // Exactly one build per Instantiate: registering and loading the prefab do not run the
    // builder.
    EXPECT_EQ(built, 2);
    // The builder names its root "Message"; Instantiate adds the "(Clone)" ending.
    EXPECT_EQ(first->name(), "Message(Clone)");
    EXPECT_EQ(first->transform()->parent(), canvas->transform());
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::Resources::LoadPrefab("QLPopup/None"), nullptr);
}

}  // namespace
