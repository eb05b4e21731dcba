#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/RuntimeData/GameInformationData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "engine/text/Json.h"

namespace TB::Base {

// Turns the backend configuration answer into the game information of the runtime core data and
// one bus event per module section. The answer is parsed on a pool worker; every result is
// stored and published on the main thread through the thread manager's queue, in this order:
// OnGameDataReceivedEvent, the nine module section events, OnCustomGameReceiveDataEvent,
// OnAllDataReceivedEvent. A step that fails ends the answer's work item with an error line
// naming the step and the value; nothing after it is queued.
//
// The worker reads the answer in one pass without building a document of it (only "gameData"
// becomes one), keeping the compact text of each top-level member it hands on. It only reads its
// own copy of the answer and builds values; the log lines it produces are queued to the main
// thread too, so they appear in order with the events and the framework logger is touched on
// the main thread only.
class TBModulesDataServices {
public:
    static constexpr const char* ClassName = "TBModulesDataServices";

    static constexpr const char* GameDataKey = "gameData";
    static constexpr const char* CountryCodeKey = "countryCode";
    static constexpr const char* CurrentRegionKey = "region";
    static constexpr const char* RegionsEndpointsKey = "regionsEndpoints";
    static constexpr const char* StoreUrlKey = "storeURL";
    static constexpr const char* ReviewModeKey = "reviewMode";
    static constexpr const char* UpdaterDataKey = "updaterData";
    static constexpr const char* MyCenterDataKey = "myCenterData";
    static constexpr const char* CrossPromotionDataKey = "crosspromotionData";
    static constexpr const char* CrossPromotion3DataKey = "crosspromotion3Data";
    static constexpr const char* AccountDataKey = "accountData";
    static constexpr const char* WeChatDataKey = "wechatData";
    static constexpr const char* ReferralDataKey = "referralData";
    static constexpr const char* HuaweiDataKey = "huaweiData";
    static constexpr const char* ParentsLockDataKey = "parentsLockData";
    static constexpr const char* CustomGameDataKey = "customGameData";

    // Hands the answer to a pool worker and returns at once.
    static void ParseAndSendToModules(std::string json);
    // The work item itself, on the calling thread: everything it yields is queued to the main thread.
    static void ParseAndQueueForModules(std::string json);

    // The last answer re-printed as indented JSON; empty until the first one. The answer is
    // stored as it came and re-printed on the first read after it. Main thread only.
    static std::string LatestBackendData();

    // False, with an empty text, when `object` has no such member or it is null; otherwise the
    // value as compact JSON (a string with its quotes).
    static bool TryGetDataAsString(const engine::JsonDocument& object, std::string_view key, std::string& text);

    // Queues the publication of TEvent with the section's text when the section is there.
    template <class TEvent>
    static void TryGetModuleDataAndSendToModule(const engine::JsonDocument& object, std::string_view key) {
        std::string text;
        if (TryGetDataAsString(object, key, text)) SendToModule<TEvent>(std::move(text));
    }
    // Queues the publication of TEvent with a section's compact text.
    template <class TEvent>
    static void SendToModule(std::string text) {
        TBBaseThreadManager::QueueOnMainThread([text = std::move(text)] {
            EventAggregator::TBBaseEventAggregator::GetEvent<TEvent>().Publish(text);
        });
    }

    // The steps of the work item. Each answers false when it failed (after queueing its error line).
    // "gameData" missing, null or not an object: nothing is queued, and the answer goes on.
    static bool TryParseGameData(const engine::JsonDocument& root);
    // A text naming no member (ignoring case; a decimal number is taken as the value) reads as
    // Unknown with a warning line; missing, null or non-text values read as Unknown. Never fails.
    static bool TryParseCountryCode(const engine::JsonDocument& gameData, TBBaseCountryCode& out);
    static bool TryParseCurrentRegion(const engine::JsonDocument& gameData, TBBaseRegion& out);
    // Fails on a value that is not an array, or an element that is not an object with the texts
    // "region" and "url".
    static bool TryParseRegionsEndpoints(const engine::JsonDocument& gameData, std::vector<RegionData>& out);
    static bool TryParseStoreUrl(const engine::JsonDocument& gameData, std::string& out);
    // Fails on a value that is neither null nor a boolean.
    static bool TryParseReviewMode(const engine::JsonDocument& gameData, bool& out);
    // Stores and publishes the section's text unless it is missing, null or blank.
    static bool TryParseCustomGameData(const engine::JsonDocument& root);
};

}  // namespace TB::Base
