#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shell/QLABTest.h"
#include "app/shell/QLCustomGameData.h"

namespace TB::QL::GameManagement {

// What the device keeps of its experiments.
struct ABTestDeviceData {
    int Bucket = -1;
    std::vector<QLKeyValuePair> Groups;
};
ENGINE_JSON_RECORD(ABTestDeviceData, Bucket, Groups)

// Puts the device once into a random bucket and decides its group per experiment from the
// server's configuration; the decisions are kept in "QL_ABTestDeviceData" across launches. Main
// thread only.
class QLABTestWithBucket : public IABTest {
public:
    static constexpr const char* DeviceDataKey = "QL_ABTestDeviceData";
    static constexpr int RandomMax = 100;
    static constexpr const char* EmptyMark = "Null";
    static constexpr int NoBucketMark = -1;

    ~QLABTestWithBucket() override;

    void Initialize() override;
    bool IsExamGroup(const std::string& key) const override;
    std::string GetGroup(const std::string& key) const override;
    void OverrideGroup(const std::string& key, const std::string& group) override;
    std::vector<std::pair<std::string, std::string>> GetAllGroups() const override;

    // QA: the device's bucket (0 without a test), the server's bucket count (1 without a test).
    static int GetBucket();
    static int GetBucketCount();
    static void SetBucket(int bucket);
    static void SaveDeviceData();

    // The stored device data; a fresh record when absent or unreadable.
    static ABTestDeviceData ReadDeviceData(std::string_view text);
    const ABTestDeviceData& DeviceData() const { return _deviceData; }

private:
    void RefreshABTest();
    // True when a group was added, changed or removed.
    bool DecideGroups(const ABTestRemoteData& remote);
    void WriteDeviceData() const;
    const ABTestConfigs* FindConfig(const std::string& key) const;

    ABTestDeviceData _deviceData;
};

}  // namespace TB::QL::GameManagement
