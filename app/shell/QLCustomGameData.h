#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::GameManagement {

// A key and a text, as the backend and the A/B store write them.
struct QLKeyValuePair {
    std::string Key;
    std::string Value;
};
ENGINE_JSON_RECORD(QLKeyValuePair, Key, Value)

// One experiment of the server's A/B configuration.
struct ABTestConfigs {
    std::string key;
    int examGroupChance = 0;
    std::vector<int> bucket;
    std::string defaultGroup;
    std::string overrideGroup;
};
ENGINE_JSON_RECORD(ABTestConfigs, key, examGroupChance, bucket, defaultGroup, overrideGroup)

struct ABTestRemoteData {
    std::shared_ptr<std::vector<ABTestConfigs>> configs;
    int bucketCount = -1;
};
ENGINE_JSON_RECORD(ABTestRemoteData, configs, bucketCount)

// The hub's gift-center entry.
struct WelfareCenterData {
    bool iconDefaultFlag = false;
    std::string iconUrl;
    std::string jumpUrl;
};
ENGINE_JSON_RECORD(WelfareCenterData, iconDefaultFlag, iconUrl, jumpUrl)

// The app's part of the backend configuration; other members of the backend's record are not read.
struct QLCustomGameData {
    std::shared_ptr<WelfareCenterData> welfareCenter;
    std::shared_ptr<ABTestRemoteData> abTestConfig;
    bool enableOCREntrance = false;
    bool showReferralParentsLock = false;
    std::vector<QLKeyValuePair> educationLimitationData;
};
ENGINE_JSON_RECORD(QLCustomGameData, welfareCenter, abTestConfig, enableOCREntrance, showReferralParentsLock,
                   educationLimitationData)

}  // namespace TB::QL::GameManagement
