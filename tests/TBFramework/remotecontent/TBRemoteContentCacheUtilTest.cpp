/*
 * Exercises the cache listing and deletion against real files below the engine's cache folder. Put
 * creates bundles of an exact size, so the size threshold and the reported totals can be checked
 * to the byte. Deletion is also given paths that leave the cache, with a file outside it as the
 * witness that nothing there was touched.
 */
#include "TBFramework/remotecontent/TBRemoteContentCacheUtil.h"

#include <gmock/gmock.h>

#include "engine/addressables/Addressables.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace TB::Common::RemoteContent {
namespace {

namespace fs = std::filesystem;

class TBRemoteContentCacheUtilTest : public engine::testing::EngineTest {
protected:
    fs::path Root() const { return engine::Addressables::CacheFolder(); }
    void Put(const fs::path& file, std::size_t bytes) { ASSERT_TRUE(engine::AtomicFile::Write(file, std::string(bytes, 'b'))); }
};

TEST_F(TBRemoteContentCacheUtilTest, ListsTheFoldersThatHoldMoreThanFiftyBytes) {
    EXPECT_TRUE(TBRemoteContentCacheUtil::GetCachedBundles().empty()) << "no cache folder yet";
    // The limit is exclusive, so 50 bytes are left out. Files in subfolders count towards their
    // top folder: 30 + 21 = 51 gets "pack" listed, and "inner" is no entry of its own.
    Put(Root() / "leftover" / "a.bundle", 50);
    Put(Root() / "pack" / "a.bundle", 30);
    Put(Root() / "pack" / "inner" / "b.bundle", 21);
    const auto bundles = TBRemoteContentCacheUtil::GetCachedBundles();
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].Name(), "pack");
    EXPECT_EQ(bundles[0].Size(), 51);
    EXPECT_EQ(bundles[0].Path(), Root() / "pack");
}

TEST_F(TBRemoteContentCacheUtilTest, DeletesAFolderInsideTheCacheAndRefusesEveryPathOutsideIt) {
    const fs::path outside = dataPath() / "SaveData";
    Put(outside / "child.json", 10);
    Put(Root() / "pack" / "a.bundle", 100);
    fs::create_directory_symlink(outside, Root() / "link");

    // Two paths start with the cache root but climb out through "..", and the link lies inside but
    // points out, so comparing path prefixes alone would let them pass. The root itself is refused
    // as well.
    for (const fs::path& path : {outside, Root(), Root() / "pack" / ".." / ".." / "SaveData", Root() / "link", Root() / ".." / "SaveData"}) {
        EXPECT_FALSE(TBRemoteContentCacheUtil::DeleteCachedBundle(path)) << path;
        EXPECT_TRUE(fs::exists(outside / "child.json")) << "deleted through " << path;
    }
    EXPECT_TRUE(fs::exists(Root() / "pack" / "a.bundle"));
    EXPECT_EQ(log().Count(engine::LogType::Error, "is not inside the cache folder"), 5);

    EXPECT_TRUE(TBRemoteContentCacheUtil::DeleteCachedBundle(Root() / "pack"));
    EXPECT_FALSE(fs::exists(Root() / "pack"));
    EXPECT_FALSE(TBRemoteContentCacheUtil::DeleteCachedBundle(Root() / "pack")) << "a folder that is gone: nothing to do";
    // Still five: neither the successful delete nor the repeated one logged an error.
    EXPECT_EQ(log().Count(engine::LogType::Error, "TBRemoteContent"), 5);
}

TEST_F(TBRemoteContentCacheUtilTest, DeletingAllCacheEmptiesIt) {
    Put(Root() / "pack" / "a.bundle", 100);
    Put(Root() / "other" / "b.bundle", 100);
    EXPECT_TRUE(TBRemoteContentCacheUtil::DeleteAllCache());
    EXPECT_TRUE(TBRemoteContentCacheUtil::GetCachedBundles().empty());
}

}  // namespace
}  // namespace TB::Common::RemoteContent
