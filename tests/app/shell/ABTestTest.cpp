/*
 * Checks how a device gets its A/B bucket and its group in an experiment, and that the decision is
 * kept for the next launch. Where experiments are wanted, a test writes custom game data into the
 * framework's runtime record, loads it through QLCustomGameDataManager, and only then initializes
 * a QLABTestWithBucket. That order matters, because Initialize works from what is already loaded
 * and from the device JSON already in PlayerPrefs. Results are compared both in the object and in
 * PlayerPrefs, so a decision that was made but not saved shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBUpdater/TBUpdater.h"
#include "app/data/ProgressFixture.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLABTestWithBucket.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/FileText.h"

namespace TB::QL {
namespace {

using namespace GameManagement;

// The device's bucket and groups against the backend's experiments: four buckets; "Tutorial"
// runs in buckets 1 and 2 for everyone who gets in (chance 100), "Gone" no longer exists.
class ABTestTest : public ProgressFixture {
protected:
    // Takes experiment objects as comma-separated JSON text and wraps them in a four-bucket
    // configuration. A failing ASSERT in here ends only this helper, so the calling test still
    // runs on.
    void Backend(const std::string& configs) {
        WriteResource("TBBaseRuntimeData.json", "{}");
        const std::string custom = R"({"abTestConfig":{"bucketCount":4,"configs":[)" + configs + "]}}";
        Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.customGameData = custom;
        // The manager is a temporary, yet Data() is read after it is gone: the loaded
        // configuration is static and lasts until ResetData.
        QLCustomGameDataManager().Initialize();
        ASSERT_NE(QLCustomGameDataManager::Data(), nullptr);
    }
    // Parses the saved text anew, so checks see what the next launch would read and not the object
    // in memory.
    static ABTestDeviceData Stored() {
        return QLABTestWithBucket::ReadDeviceData(engine::PlayerPrefs::GetString(QLABTestWithBucket::DeviceDataKey, ""));
    }
    static constexpr const char* Tutorial =
        R"({"key":"Tutorial","examGroupChance":100,"bucket":[1,2],"defaultGroup":"B","overrideGroup":""})";
};

TEST_F(ABTestTest, ANewDeviceGetsABucketAndItsGroupsAndKeepsThem) {
    Backend(Tutorial);
    // Bucket -1 with no groups is a device that is still undecided, so Initialize has to draw.
    engine::PlayerPrefs::SetString(QLABTestWithBucket::DeviceDataKey, R"({"Bucket":-1,"Groups":[]})");
    QLABTestWithBucket test;
    test.Initialize();
    const int bucket = test.DeviceData().Bucket;
    EXPECT_GE(bucket, 1);
    EXPECT_LE(bucket, 4);
    // The bucket is drawn, so the expectation follows from it: bucket 2 gives "A", bucket 3 gives
    // the default "B".
    EXPECT_EQ(test.GetGroup("Tutorial"), bucket <= 2 ? "A" : "B");
    const auto stored = Stored();
    EXPECT_EQ(stored.Bucket, bucket) << "the bucket is kept in QL_ABTestDeviceData";
    // Only a group won by taking part is stored; the default group of buckets 3 and 4 leaves the
    // list empty.
    EXPECT_EQ(stored.Groups.size(), bucket <= 2 ? 1u : 0u);

    QLABTestWithBucket again;  // the next launch
    again.Initialize();
    EXPECT_EQ(again.DeviceData().Bucket, bucket);
    EXPECT_EQ(again.GetAllGroups(), test.GetAllGroups());
}

TEST_F(ABTestTest, StoredGroupsFollowTheBackendsExperiments) {
    struct Case {
        const char* name;
        std::string stored;   // QL_ABTestDeviceData before the launch
        std::string configs;  // the backend's experiments
        std::string group;    // "Tutorial" afterwards
        size_t groups;        // groups kept
    };
    // With a chance of 0 the draw cannot yield "A", so an "A" here can only come from
    // overrideGroup.
    const std::string overridden =
        R"({"key":"Tutorial","examGroupChance":0,"bucket":[1,2],"defaultGroup":"B","overrideGroup":"A"})";
    // The stored value is chosen to differ from what a wrong path would give. In bucket 2 a fresh
    // draw gives "A", so a "B" that survives proves the stored group was kept. With "Gone" stored,
    // the one group left is a newly drawn "Tutorial". Bucket 3 is not in [1,2], so its stored "A"
    // goes and the default "B" is reported.
    const std::vector<Case> cases = {
        {"a decided group is not drawn again", R"({"Bucket":2,"Groups":[{"Key":"Tutorial","Value":"B"}]})", Tutorial, "B", 1},
        {"an experiment that is gone is dropped", R"({"Bucket":2,"Groups":[{"Key":"Gone","Value":"A"}]})", Tutorial, "A", 1},
        {"a bucket left out loses its group", R"({"Bucket":3,"Groups":[{"Key":"Tutorial","Value":"A"}]})", Tutorial, "B", 0},
        {"the backend's override wins", R"({"Bucket":1,"Groups":[{"Key":"Tutorial","Value":"B"}]})", overridden, "A", 1},
        {"repeated keys keep the first",
         R"({"Bucket":1,"Groups":[{"Key":"Tutorial","Value":"B"},{"Key":"Tutorial","Value":"A"}]})", Tutorial, "B", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the static configuration of the case before, so each case sees only its own
        // experiments.
        QLCustomGameDataManager::ResetData();
        Backend(c.configs);
        engine::PlayerPrefs::SetString(QLABTestWithBucket::DeviceDataKey, c.stored);
        QLABTestWithBucket test;
        test.Initialize();
        EXPECT_EQ(test.GetGroup("Tutorial"), c.group);
        EXPECT_EQ(test.DeviceData().Groups.size(), c.groups);
        EXPECT_EQ(Stored().Groups.size(), c.groups) << "the decision is stored";
    }
}

// The draw covers the whole range the server names, up to the largest count it can send.
TEST_F(ABTestTest, TheBucketIsDrawnWithinAnyBucketCountTheServerSends) {
    WriteResource("TBBaseRuntimeData.json", "{}");
    // A count of 1 leaves bucket 1 as the sole valid result. At the largest int, an exclusive
    // upper bound computed as count + 1 would overflow.
    for (const int count : {1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(count);
        QLCustomGameDataManager::ResetData();
        // Without this, the bucket 1 stored in the first round would be kept and the second round
        // would draw nothing.
        engine::PlayerPrefs::DeleteKey(QLABTestWithBucket::DeviceDataKey);
        Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.customGameData =
            R"({"abTestConfig":{"bucketCount":)" + std::to_string(count) + R"(,"configs":[]}})";
        QLCustomGameDataManager().Initialize();
        QLABTestWithBucket test;
        test.Initialize();
        EXPECT_GE(test.DeviceData().Bucket, 1);
        EXPECT_LE(test.DeviceData().Bucket, count);
    }
}

TEST_F(ABTestTest, UnreadableDeviceDataStartsAfreshWithAnError) {
    Backend(Tutorial);
    // The JSON breaks off after the colon, so it cannot be parsed.
    engine::PlayerPrefs::SetString(QLABTestWithBucket::DeviceDataKey, "{\"Bucket\":");
    QLABTestWithBucket test;
    test.Initialize();
    EXPECT_TRUE(log().Contains("unreadable A/B device data; starting afresh"));
    EXPECT_GE(test.DeviceData().Bucket, 1);
    // The unreadable text has been replaced by the new decision, so the next launch can read it.
    EXPECT_EQ(Stored().Bucket, test.DeviceData().Bucket);
}

TEST_F(ABTestTest, WithoutExperimentsEveryKeyIsInTheDefaultGroup) {
    // Backend is not called, so there is no bucket count to draw from and the device stays
    // undecided.
    QLABTestWithBucket test;
    test.Initialize();
    EXPECT_EQ(test.GetGroup("Tutorial"), QLABTest::DefaultGroup);
    EXPECT_EQ(test.DeviceData().Bucket, QLABTestWithBucket::NoBucketMark);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(QLABTestWithBucket::DeviceDataKey)) << "nothing decided, nothing stored";
}

// The development backend's answer, member by member as the framework hands it on (compact
// JSON text), reads into the app's records: the gift center on https, an experiment for every
// key the app asks, and the updater's alerts.
TEST_F(ABTestTest, TheDevelopmentBackendsSampleReadsIntoTheAppsRecords) {
    engine::JsonDocument answer;
    ASSERT_TRUE(engine::Json::TryParseDocument(
        engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/config.json"), answer));
    WriteResource("TBBaseRuntimeData.json", "{}");
    // customGameData is held as text that the manager parses itself, so the member is dumped back
    // to a string.
    Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.customGameData = answer.at("customGameData").dump();
    QLCustomGameDataManager custom;
    custom.Initialize();
    ASSERT_TRUE(log().Contains("Got Custom Game Data"));

    WelfareCenterData welfare;
    ASSERT_TRUE(custom.TryGetWelfareCenterData(welfare));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(welfare.jumpUrl.rfind("{{self}}/", 0), 0u) << "the development backend serves the gift-center page: " << welfare.jumpUrl;
    EXPECT_TRUE(welfare.iconDefaultFlag || !welfare.iconUrl.empty());
    ABTestRemoteData remote;
    ASSERT_TRUE(custom.TryGetABTestRemoteData(remote));
    // configs is a pointer and may be null, so it is checked before the loop dereferences it.
    ASSERT_NE(remote.configs, nullptr);
    for (const char* key : {QLABTestKey::ForceLoginFirst, QLABTestKey::Referral, QLABTestKey::ReferralPopup,
                            QLABTestKey::NewTutorialTest}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(std::any_of(remote.configs->begin(), remote.configs->end(), [&](const auto& c) { return c.key == key; }));
    }

    QLABTestWithBucket test;
    test.Initialize();
    EXPECT_GE(test.DeviceData().Bucket, 1);
    EXPECT_LE(test.DeviceData().Bucket, remote.bucketCount);
    // Holds whichever bucket was drawn above, so the test does not depend on the draw.
    EXPECT_EQ(test.GetGroup(QLABTestKey::NewTutorialTest), "A") << "the sample overrides it for every bucket";
    EXPECT_FALSE(Stored().Groups.empty()) << "the groups decided are stored";

    Updater::TBUpdaterData updater;
    ASSERT_TRUE(Updater::TBUpdater::TryParse(answer.at("updaterData").dump(), updater));
    ASSERT_NE(updater.core, nullptr);
    ASSERT_NE(updater.gameCustomisable, nullptr);
    EXPECT_FALSE(updater.core->title.empty());
    EXPECT_FALSE(updater.cmsDataVersion.empty());
    // No update waits for a development run: neither alert names a store page.
    EXPECT_FALSE(Updater::TBUpdater::Validate(updater.core.get()));
    EXPECT_FALSE(Updater::TBUpdater::Validate(updater.gameCustomisable.get()));
}

}  // namespace
}  // namespace TB::QL
