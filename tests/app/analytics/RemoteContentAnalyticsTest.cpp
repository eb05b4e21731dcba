#include <gmock/gmock.h>

#include "app/analytics/RemoteContentAnalytics.h"

namespace TB::QL::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(RemoteContentAnalyticsTest, TheAttemptRecordsCarryTheAttemptTheOutcomeAndTheDeviceValues) {
    EXPECT_THAT(RemoteContentAnalytics::LogAddressableDownloadBegin("StartScene", 1),
                ElementsAre(Pair("AccessPoint", "StartScene"), Pair("TryCount", "1"), Pair("RuntimeMemoryLeft", "0.00"),
                            Pair("InternalMemoryLeft", "0.00"), Pair("SDCardLeft", "0.00")));
    EXPECT_THAT(RemoteContentAnalytics::LogAddressableDownloadEnd("Lesson_8", 3, 1.234f, false),
                ElementsAre(Pair("AccessPoint", "Lesson_8"), Pair("TryCount", "3"), Pair("Success", "False"), Pair("TimeSpent", "1.23"),
                            Pair("RuntimeMemoryLeft", "0.00"), Pair("InternalMemoryLeft", "0.00"), Pair("SDCardLeft", "0.00")));
}

}  // namespace
}  // namespace TB::QL::testing
