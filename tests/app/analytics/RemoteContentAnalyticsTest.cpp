/*
 * Checks the records that QLAnalytics::RemoteContent builds for a download attempt. Its calls
 * return the properties as ordered name and value pairs, which the tests compare directly, so no
 * analytics module or engine is needed. The memory and storage figures come through the link
 * DataLinks::ReadDeviceFigures, which the second test fills and empties again.
 */
#include <gmock/gmock.h>

#include "app/analytics/QLAnalytics.h"
#include "app/data/DataLinks.h"

namespace TB::QL::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// With no reader filled in, the device figures are "0.00" instead of being left out, so a record
// keeps the same shape.
TEST(RemoteContentAnalyticsTest, TheAttemptRecordsCarryTheAttemptTheOutcomeAndTheDeviceValues) {
    EXPECT_THAT(QLAnalytics::RemoteContent.LogAddressableDownloadBegin("StartScene", 1),
                ElementsAre(Pair("AccessPoint", "StartScene"), Pair("TryCount", "1"), Pair("RuntimeMemoryLeft", "0.00"),
                            Pair("InternalMemoryLeft", "0.00"), Pair("SDCardLeft", "0.00")));
    EXPECT_THAT(QLAnalytics::RemoteContent.LogAddressableDownloadEnd("Lesson_8", 3, 1.234f, false),
                ElementsAre(Pair("AccessPoint", "Lesson_8"), Pair("TryCount", "3"), Pair("Success", "False"), Pair("TimeSpent", "1.23"),
                            Pair("RuntimeMemoryLeft", "0.00"), Pair("InternalMemoryLeft", "0.00"), Pair("SDCardLeft", "0.00")));
}

TEST(RemoteContentAnalyticsTest, TheDeviceValuesAreReadAfreshForEveryRecord) {
    int reads = 0;
    // The runtime figure grows with the number of reads: 512 at the first and 1024 at the second.
    // A record that reused the first figures would show 512 twice.
    DataManagement::DataLinks::ReadDeviceFigures.Fill([&reads] {
        ++reads;
        return DataManagement::DeviceFigures{4096, 100, 512 * reads, 2048, 0};
    });
    const auto first = QLAnalytics::RemoteContent.LogAddressableDownloadBegin("StartScene", 1);
    const auto second = QLAnalytics::RemoteContent.LogAddressableDownloadBegin("StartScene", 2);
    // The lambda holds a reference to the local counter, so it has to be unhooked before this test
    // returns. The test above also expects the zeros of an empty link.
    DataManagement::DataLinks::ReadDeviceFigures.Fill(nullptr);
    EXPECT_THAT(first, ElementsAre(Pair("AccessPoint", "StartScene"), Pair("TryCount", "1"), Pair("RuntimeMemoryLeft", "512.00"),
                                   Pair("InternalMemoryLeft", "2048.00"), Pair("SDCardLeft", "0.00")));
    EXPECT_THAT(second[2], Pair("RuntimeMemoryLeft", "1024.00"));
}

}  // namespace
}  // namespace TB::QL::testing
