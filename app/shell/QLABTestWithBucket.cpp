/*
 * Keeps one bucket number and a list of experiment groups for the device, and brings them in line
 * with the server's configuration. Initialize loads the stored record, refreshes it and then
 * reports the result to analytics; a refresh draws a bucket if there is none, decides the groups
 * and writes only when something changed. Lookups read the record in memory. The static QA methods
 * reach the live instance through Current, so they have little to work on before Initialize.
 */
#include "app/shell/QLABTestWithBucket.h"

#include <algorithm>

#include "app/analytics/QLAnalytics.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL::GameManagement {
namespace {

// The instance the static methods act on, not owned here: Initialize sets it, the destructor
// clears it.
QLABTestWithBucket*& Current() {
    static QLABTestWithBucket* current = nullptr;
    static const engine::StaticStateReset reset("TB::QL::GameManagement::QLABTestWithBucket", [] { current = nullptr; });
    return current;
}

bool TryGetRemote(ABTestRemoteData& out) { return QLCustomGameDataManager().TryGetABTestRemoteData(out); }

// Both an empty text and the "Null" mark mean that the server forces no group.
bool HasOverride(const ABTestConfigs& config) {
    return !config.overrideGroup.empty() && config.overrideGroup != QLABTestWithBucket::EmptyMark;
}

}  // namespace

QLABTestWithBucket::~QLABTestWithBucket() {
    // Clears the pointer only if it is still this object's, so destroying an older instance leaves
    // a newer one registered.
    if (Current() == this) Current() = nullptr;
}

ABTestDeviceData QLABTestWithBucket::ReadDeviceData(std::string_view text) {
    ABTestDeviceData data;
    // A failed parse returns a new record and not `data`, which the parser may have partly filled.
    if (text.empty() || !engine::Json::FromJson(text, data)) return ABTestDeviceData{};
    // One entry per key: a stored list with repeats keeps the first.
    std::vector<QLKeyValuePair> unique;
    for (auto& pair : data.Groups) {
        if (std::none_of(unique.begin(), unique.end(), [&](const auto& u) { return u.Key == pair.Key; }))
            unique.push_back(std::move(pair));
    }
    data.Groups = std::move(unique);
    return data;
}

void QLABTestWithBucket::Initialize() {
    Current() = this;
    const std::string stored = engine::PlayerPrefs::GetString(DeviceDataKey, "");
    _deviceData = ReadDeviceData(stored);
    // ReadDeviceData does not report failure, so it is inferred from a stored text that yields a
    // fresh record; "{}" is excepted because it is a readable empty one.
    if (!stored.empty() && _deviceData.Bucket == NoBucketMark && _deviceData.Groups.empty() && stored != "{}")
        QLLogger::Log("QLABTestWithBucket", "unreadable A/B device data; starting afresh", QLLogger::Type::Error);
    RefreshABTest();
    QLAnalytics::Parameters parameters;
    for (const auto& pair : _deviceData.Groups) parameters.emplace_back(pair.Key, pair.Value);
    parameters.emplace_back("Bucket", std::to_string(_deviceData.Bucket));
    QLAnalytics::LogEvent("QLABTestWithBucket_Initialize", parameters);
}

void QLABTestWithBucket::RefreshABTest() {
    ABTestRemoteData remote;
    // Without a server configuration the stored bucket and groups stay as they are.
    if (!TryGetRemote(remote)) return;
    bool changed = false;
    // The bucket is drawn once and then kept: a device in bucket 7 stays there even if the count
    // later drops to 5. A count below 1 draws nothing.
    if (_deviceData.Bucket == NoBucketMark && remote.bucketCount >= 1) {
        // 1..bucketCount without forming bucketCount + 1, which overflows at the largest count.
        _deviceData.Bucket = engine::Random::Range(0, remote.bucketCount) + 1;
        changed = true;
    }
    if (DecideGroups(remote)) changed = true;
    if (changed) WriteDeviceData();
}

bool QLABTestWithBucket::DecideGroups(const ABTestRemoteData& remote) {
    // A missing list changes nothing, while a list that is present but empty removes every stored
    // group below.
    if (!remote.configs) return false;
    const auto& configs = *remote.configs;
    auto& groups = _deviceData.Groups;
    bool changed = false;
    const auto before = groups.size();
    std::erase_if(groups, [&](const QLKeyValuePair& pair) {
        return std::none_of(configs.begin(), configs.end(), [&](const auto& c) { return c.key == pair.Key; });
    });
    changed = groups.size() != before;
    for (const auto& config : configs) {
        const bool inBucket = std::find(config.bucket.begin(), config.bucket.end(), _deviceData.Bucket) != config.bucket.end();
        auto stored = std::find_if(groups.begin(), groups.end(), [&](const auto& pair) { return pair.Key == config.key; });
        if (stored != groups.end()) {
            // Once the device's bucket is no longer listed, its decision is forgotten; if the
            // bucket is listed again later, the group is drawn anew.
            if (!inBucket) {
                groups.erase(stored);
                changed = true;
            } else if (HasOverride(config) && stored->Value != config.overrideGroup) {
                // The server's override also replaces a group set locally through OverrideGroup.
                // When the override is withdrawn, the last value stays stored.
                stored->Value = config.overrideGroup;
                changed = true;
            }
        } else if (inBucket) {
            // The draw is 0 to 99, so a chance of 30 gives "A" for 0 to 29 and "B" for 30 to 99.
            // It happens only while no group is stored; changing the chance later does not move a
            // device already decided.
            std::string group = HasOverride(config) ? config.overrideGroup
                                : engine::Random::Range(0, RandomMax) < config.examGroupChance ? QLABTest::ExamGroup
                                                                                                : QLABTest::DefaultGroup;
            groups.push_back({config.key, std::move(group)});
            changed = true;
        }
    }
    return changed;
}

void QLABTestWithBucket::WriteDeviceData() const {
    engine::PlayerPrefs::SetString(DeviceDataKey, engine::Json::ToJson(_deviceData));
    engine::PlayerPrefs::Save();
}

const ABTestConfigs* QLABTestWithBucket::FindConfig(const std::string& key) const {
    // Reads the record directly, so a default group is found even when bucketCount is -1, which
    // TryGetRemote refuses. The pointer returned points into that record and must not be kept past
    // a reset.
    const auto* data = QLCustomGameDataManager::Data();
    if (!data || !data->abTestConfig || !data->abTestConfig->configs) return nullptr;
    for (const auto& config : *data->abTestConfig->configs)
        if (config.key == key) return &config;
    return nullptr;
}

std::string QLABTestWithBucket::GetGroup(const std::string& key) const {
    // A stored decision comes first, then the server's default group for the key, then "B".
    for (const auto& pair : _deviceData.Groups)
        if (pair.Key == key) return pair.Value;
    if (const auto* config = FindConfig(key)) return config->defaultGroup.empty() ? QLABTest::DefaultGroup : config->defaultGroup;
    return QLABTest::DefaultGroup;
}

bool QLABTestWithBucket::IsExamGroup(const std::string& key) const { return GetGroup(key) == QLABTest::ExamGroup; }

// The new group is written at once, unless it equals the stored one. A later refresh can still
// drop it, when the configuration lacks the key or does not list the device's bucket.
void QLABTestWithBucket::OverrideGroup(const std::string& key, const std::string& group) {
    auto& groups = _deviceData.Groups;
    auto stored = std::find_if(groups.begin(), groups.end(), [&](const auto& pair) { return pair.Key == key; });
    if (stored != groups.end()) {
        if (stored->Value == group) return;
        stored->Value = group;
    } else {
        groups.push_back({key, group});
    }
    WriteDeviceData();
}

std::vector<std::pair<std::string, std::string>> QLABTestWithBucket::GetAllGroups() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& pair : _deviceData.Groups) all.emplace_back(pair.Key, pair.Value);
    return all;
}

// With a test but no bucket drawn yet this gives -1, not 0.
int QLABTestWithBucket::GetBucket() { return Current() ? Current()->_deviceData.Bucket : 0; }

int QLABTestWithBucket::GetBucketCount() {
    ABTestRemoteData remote;
    return Current() && TryGetRemote(remote) ? remote.bucketCount : 1;
}

// Changes memory only; SaveDeviceData then decides the groups for the new bucket and stores them.
// Setting -1 makes that refresh draw a bucket again.
void QLABTestWithBucket::SetBucket(int bucket) {
    if (Current()) Current()->_deviceData.Bucket = bucket;
}

void QLABTestWithBucket::SaveDeviceData() {
    auto* test = Current();
    ABTestRemoteData remote;
    if (!test || !TryGetRemote(remote)) return;
    test->RefreshABTest();
    // A bucket moved by QA may change no group, and must still outlive the run.
    test->WriteDeviceData();
}

}  // namespace TB::QL::GameManagement
