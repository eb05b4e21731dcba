/*
 * Splits one backend answer into sections on a worker thread and hands each result to the main
 * thread as a queued closure. ParseAndSendToModules moves the text to the worker, where
 * ParseAndQueueForModules scans it once, parses the game data section into a record and passes the
 * other sections on as text. The closures run in the order they were queued, which is the order
 * listeners rely on. The file's one piece of shared state, the latest answer, is written by such a
 * closure and read back through LatestBackendData.
 */
#include "TBFramework/TBBase/DataFetch/TBModulesDataServices.h"

#include <array>
#include <charconv>
#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/text/JsonScan.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Base {

using namespace EventAggregator;

namespace {

// Main thread only.
struct DataServicesState {
    // Replaced by each answer whose top level is a JSON object; any other answer leaves the
    // previous text in place.
    std::string latestAnswer;       // the last answer that parsed, as it came
    // Empty also means "not printed yet", so it must be cleared whenever latestAnswer changes, or
    // LatestBackendData would go on returning the print of the previous answer.
    std::string latestBackendData;  // its indented re-print, made on first read
};

// A function static, built on first use; the reset hook is constructed once, right after it, with
// a callback that assigns a fresh record over both texts.
DataServicesState& State() {
    static DataServicesState state;
    static const engine::StaticStateReset reset("TB::Base::TBModulesDataServices",
                                                [] { State() = DataServicesState{}; });
    return state;
}

// The framework logger belongs to the main thread; the worker's lines travel with its results.
void QueueLog(engine::LogType type, std::string message) {
    // The message moves into the closure because the caller's string may be gone by the time the
    // main thread logs it.
    TBBaseThreadManager::QueueOnMainThread([type, message = std::move(message)] {
        TBLogger::Log(type, TBModulesDataServices::ClassName, message);
    });
}

// Queues the line and nothing more: the caller must itself return for the rest of the answer to be
// dropped.
void QueueStepFailure(std::string_view step, const std::string& problem) {
    QueueLog(engine::LogType::Error, "Step " + std::string(step) + " failed: " + problem +
                                         "; the rest of this backend answer is dropped.");
}

// A value for a log line: compact, and cut short so a large section does not flood the log.
std::string Describe(const engine::JsonDocument& value) {
    // The value is printed in full and cut afterwards, so the limit bounds the log line and not
    // the work.
    constexpr int MaxLength = 200;
    return engine::Utf::LogExcerpt(engine::Json::Dump(value), MaxLength);
}

// Folds three cases into a null pointer: not an object, key absent, value JSON null. A returned
// pointer refers into `object` and lives no longer than it.
const engine::JsonDocument* Member(const engine::JsonDocument& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto* member = engine::detail::FindJsonMember(object, key);
    return member != nullptr && !member->is_null() ? member : nullptr;
}

// An enum member by name ignoring case, or a decimal number taken as the value.
template <class TEnum>
bool TryParseEnumIgnoringCase(std::string_view text, TEnum& out) {
    // The views and pointers below refer into this copy, so it has to outlive them.
    const std::string trimmed = engine::Utf::Trim(text);
    std::string_view digits = trimmed;
    // from_chars does not accept a leading plus, so "+3" is shortened to "3" here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // A text such as "1-2" passes this test too, but from_chars stops at the inner minus and the
    // check on `end` then rejects it.
    if (!digits.empty() && digits.find_first_not_of("-0123456789") == std::string_view::npos) {
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // A number too large for int, such as "99999999999", also fails here; it is not tried as a
        // name afterwards.
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        // The number is not compared with the declared members, so code that switches on the
        // result must expect other values.
        out = static_cast<TEnum>(number);
        return true;
    }
    return TryParse(trimmed, out, true);
}

// Answers TEnum{}, the zero value, for whatever it cannot read, so the steps built on it have no
// failure to report. The warning is kept for a text that is present but unreadable; a missing or
// non-text value passes silently.
template <class TEnum>
TEnum ParseEnumMember(const engine::JsonDocument& gameData, const char* key, const char* enumName) {
    const auto* member = Member(gameData, key);
    if (member == nullptr || !member->is_string()) return TEnum{};
    const auto& text = member->get_ref<const std::string&>();
    TEnum value{};
    if (TryParseEnumIgnoringCase(text, value)) return value;
    QueueLog(engine::LogType::Warning, std::string("The ") + key + " \"" + engine::Utf::LogExcerpt(text) +
                                           "\" names no " + enumName + " member; it reads as Unknown.");
    return TEnum{};
}

// The top-level members the dispatch hands on, in the order it hands them on.
constexpr std::array<const char*, 11> ReadMembers = {
    TBModulesDataServices::GameDataKey,          TBModulesDataServices::UpdaterDataKey,
    TBModulesDataServices::MyCenterDataKey,      TBModulesDataServices::CrossPromotionDataKey,
    TBModulesDataServices::CrossPromotion3DataKey, TBModulesDataServices::AccountDataKey,
    TBModulesDataServices::WeChatDataKey,        TBModulesDataServices::ReferralDataKey,
    TBModulesDataServices::HuaweiDataKey,        TBModulesDataServices::ParentsLockDataKey,
    TBModulesDataServices::CustomGameDataKey,
};

// The compact text of each member in ReadMembers, from one checking pass over the answer, so
// that no document of the whole answer is built. Of two members with one key the later counts,
// as in a parsed document.
class AnswerMembers {
public:
    engine::JsonScan::Result Scan(std::string_view answer) {
        return engine::JsonScan::ScanObjectMembers(answer, [this](const std::string& key) -> std::string* {
            for (std::size_t i = 0; i < ReadMembers.size(); ++i) {
                // Emplacing into a filled slot replaces its text, so for "updaterData":1 followed
                // by "updaterData":2 the slot ends with 2. The array has a fixed size, so the
                // address handed to the scanner stays valid during the scan.
                if (key == ReadMembers[i]) return &_members[i].emplace();
            }
            return nullptr;
        });
    }
    // The member's compact text, or null when it is missing or JSON null.
    const std::string* Member(std::size_t index) const {
        // A JSON null is kept as the bare word null, while the JSON string "null" keeps its
        // quotes, so the comparison cannot confuse the two.
        const auto& text = _members[index];
        return text && *text != "null" ? &*text : nullptr;
    }

private:
    // Slot i belongs to ReadMembers[i]; an empty optional means the key did not occur.
    std::array<std::optional<std::string>, ReadMembers.size()> _members;
};

// The game data step on its document; false when a step failed.
bool QueueGameData(const engine::JsonDocument& gameData) {
    // A section of another type, such as "gameData": [], counts as absent: true lets the other
    // sections go on, but no event is queued.
    if (!gameData.is_object()) return true;

    // Filled completely before anything is queued, so a failing step leaves the runtime record as
    // it was and not half updated.
    GameInformationData parsed;
    if (!TBModulesDataServices::TryParseCountryCode(gameData, parsed.countryCode) ||
        !TBModulesDataServices::TryParseCurrentRegion(gameData, parsed.region) ||
        !TBModulesDataServices::TryParseRegionsEndpoints(gameData, parsed.regionsEndpoints) ||
        !TBModulesDataServices::TryParseStoreUrl(gameData, parsed.storeURL) ||
        !TBModulesDataServices::TryParseReviewMode(gameData, parsed.reviewMode)) {
        return false;
    }

    // Stored by the main thread right before the event, so listeners find the record filled.
    TBBaseThreadManager::QueueOnMainThread([parsed = std::move(parsed)]() mutable {
        // Without a root object nothing is stored, yet the event below is still published.
        if (TBBase* root = TBBase::Instance()) {
            // Copied field by field because the record also holds customGameData, which these
            // steps do not read; assigning the whole record would overwrite it.
            auto& game = root->RuntimeCoreData().gameInformationData;
            game.countryCode = parsed.countryCode;
            game.region = parsed.region;
            game.regionsEndpoints = std::move(parsed.regionsEndpoints);
            game.storeURL = std::move(parsed.storeURL);
            game.reviewMode = parsed.reviewMode;
        }
        TBBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Publish();
    });
    return true;
}

// The text is compact JSON, so an empty JSON string arrives as two quote characters, is not blank,
// and is stored and published.
void QueueCustomGameData(std::string text) {
    if (engine::Utf::IsBlank(text)) return;
    TBBaseThreadManager::QueueOnMainThread([text = std::move(text)] {
        // Stored before publishing, so a listener that looks at the record finds the same text it
        // was handed.
        if (TBBase* root = TBBase::Instance()) root->RuntimeCoreData().gameInformationData.customGameData = text;
        TBBaseEventAggregator::GetEvent<OnCustomGameReceiveDataEvent>().Publish(text);
    });
}

// The section's text is copied for the event, since `answer` ends with the work item while the
// closure may still be waiting.
template <class TEvent>
void SendSection(const AnswerMembers& answer, std::size_t index) {
    if (const std::string* text = answer.Member(index)) TBModulesDataServices::SendToModule<TEvent>(*text);
}

}  // namespace

// The text is moved at each hand-over to spare copies of a large answer; `mutable` is what allows
// the move out of the capture.
void TBModulesDataServices::ParseAndSendToModules(std::string json) {
    TBBaseThreadManager::RunAsync([json = std::move(json)]() mutable { ParseAndQueueForModules(std::move(json)); });
}

void TBModulesDataServices::ParseAndQueueForModules(std::string json) {
    // Declared outside the try block so that the catch clauses can name the phase that was
    // running; set it anew before each phase.
    const char* step = "parse";
    try {
        AnswerMembers answer;
        // The scan covers the whole answer before anything is queued, so malformed JSON near the
        // end keeps the earlier sections from going out too.
        const auto scan = answer.Scan(json);
        if (!scan.ok) {
            QueueStepFailure(step, "the answer is not JSON (" + scan.error + ")");
            return;
        }
        if (!scan.isObject) {
            // Parsed just to show the value in the error line, for an answer such as [1,2].
            engine::JsonDocument value;
            engine::Json::TryParseDocument(json, value);
            QueueStepFailure(step, "the answer is not a JSON object: " + Describe(value));
            return;
        }
        // Nothing below may read `json`, which is moved away here; the sections are separate
        // strings in `answer`. Queued ahead of the events, so a listener calling LatestBackendData
        // gets this answer. It stays stored even when a later step fails.
        TBBaseThreadManager::QueueOnMainThread([json = std::move(json)]() mutable {
            State().latestAnswer = std::move(json);
            State().latestBackendData.clear();
        });

        step = GameDataKey;
        if (const std::string* gameDataText = answer.Member(0)) {
            engine::JsonDocument gameData;
            std::string reason;
            if (!engine::Json::TryParseDocument(*gameDataText, gameData, &reason)) {
                QueueStepFailure(step, "its re-print did not read back (" + reason + ")");
                return;
            }
            // The failing step has already queued its own error line.
            if (!QueueGameData(gameData)) return;
        }

        step = "module sections";
        // The numbers are positions in ReadMembers, so both lists must change together: 4 is
        // "crosspromotion3Data" and goes to OnCP3ReceiveDataEvent. A wrong number still compiles
        // and sends a module another one's section.
        SendSection<OnUpdaterReceiveDataEvent>(answer, 1);
        SendSection<OnMyCenterDataReceivedEvent>(answer, 2);
        SendSection<OnCPReceiveDataEvent>(answer, 3);
        SendSection<OnCP3ReceiveDataEvent>(answer, 4);
        SendSection<OnAccountReceiveDataEvent>(answer, 5);
        SendSection<OnWeChatReceiveDataEvent>(answer, 6);
        SendSection<OnReferralReceiveDataEvent>(answer, 7);
        SendSection<OnHuaweiReceiveDataEvent>(answer, 8);
        SendSection<OnParentsLockDataEvent>(answer, 9);

        step = CustomGameDataKey;
        if (const std::string* custom = answer.Member(10)) QueueCustomGameData(*custom);

        // Reached when no step failed, even if sections were absent; a failed step returns earlier
        // and its answer gets no such event.
        TBBaseThreadManager::QueueOnMainThread([] { TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Publish(); });
    } catch (const std::exception& exception) {
        // Closures queued before the exception stay queued, so modules can still receive the
        // sections that came first.
        QueueStepFailure(step, std::string("unexpected error: ") + exception.what());
    } catch (...) {
        QueueStepFailure(step, "unexpected error");
    }
}

std::string TBModulesDataServices::LatestBackendData() {
    auto& state = State();
    // Prints at most once per answer when parsing succeeds; if it fails, the cache stays empty and
    // the next call tries again.
    if (state.latestBackendData.empty() && !state.latestAnswer.empty()) {
        engine::JsonDocument answer;
        if (engine::Json::TryParseDocument(state.latestAnswer, answer)) state.latestBackendData = engine::Json::Dump(answer, true);
    }
    return state.latestBackendData;
}

bool TBModulesDataServices::TryGetDataAsString(const engine::JsonDocument& object, std::string_view key,
                                               std::string& text) {
    // Cleared first, so a reused string does not keep an older value when the answer is false.
    text.clear();
    const auto* member = Member(object, key);
    if (member == nullptr) return false;
    text = engine::Json::Dump(*member);
    return true;
}

// Entry for a caller that already holds a parsed document; it shares QueueGameData with the
// worker's path.
bool TBModulesDataServices::TryParseGameData(const engine::JsonDocument& root) {
    const auto* gameData = Member(root, GameDataKey);
    return gameData == nullptr || QueueGameData(*gameData);
}

bool TBModulesDataServices::TryParseCountryCode(const engine::JsonDocument& gameData, TBBaseCountryCode& out) {
    out = ParseEnumMember<TBBaseCountryCode>(gameData, CountryCodeKey, "TBBaseCountryCode");
    return true;
}

bool TBModulesDataServices::TryParseCurrentRegion(const engine::JsonDocument& gameData, TBBaseRegion& out) {
    out = ParseEnumMember<TBBaseRegion>(gameData, CurrentRegionKey, "TBBaseRegion");
    return true;
}

bool TBModulesDataServices::TryParseRegionsEndpoints(const engine::JsonDocument& gameData,
                                                     std::vector<RegionData>& out) {
    out.clear();
    const auto* endpoints = Member(gameData, RegionsEndpointsKey);
    if (endpoints == nullptr) return true;
    if (!endpoints->is_array()) {
        QueueStepFailure(RegionsEndpointsKey, "the value is not an array: " + Describe(*endpoints));
        return false;
    }
    out.reserve(endpoints->size());
    for (const auto& element : *endpoints) {
        const auto* region = element.is_object() ? Member(element, "region") : nullptr;
        const auto* url = element.is_object() ? Member(element, "url") : nullptr;
        if (region == nullptr || url == nullptr || !region->is_string() || !url->is_string()) {
            QueueStepFailure(RegionsEndpointsKey,
                             "an element is not an object with the texts \"region\" and \"url\": " + Describe(element));
            // One bad element rejects the whole list: after a good and a bad one `out` is empty,
            // not one entry long.
            out.clear();
            return false;
        }
        out.push_back({region->get<std::string>(), url->get<std::string>()});
    }
    return true;
}

bool TBModulesDataServices::TryParseStoreUrl(const engine::JsonDocument& gameData, std::string& out) {
    const auto* storeUrl = Member(gameData, StoreUrlKey);
    // A value that is not text reads as empty without a log line; the deep linker's StoreUrl then
    // falls back to its default address.
    out = storeUrl != nullptr && storeUrl->is_string() ? storeUrl->get<std::string>() : std::string();
    return true;
}

bool TBModulesDataServices::TryParseReviewMode(const engine::JsonDocument& gameData, bool& out) {
    out = false;
    const auto* reviewMode = Member(gameData, ReviewModeKey);
    if (reviewMode == nullptr) return true;
    // No conversion takes place: 1 or "true" fails the step, and with it the rest of the answer.
    if (!reviewMode->is_boolean()) {
        QueueStepFailure(ReviewModeKey, "the value is not a boolean: " + Describe(*reviewMode));
        return false;
    }
    out = reviewMode->get<bool>();
    return true;
}

// Blank text is dropped inside QueueCustomGameData, so true does not tell whether anything was
// queued.
bool TBModulesDataServices::TryParseCustomGameData(const engine::JsonDocument& root) {
    std::string text;
    if (TryGetDataAsString(root, CustomGameDataKey, text)) QueueCustomGameData(std::move(text));
    return true;
}

}  // namespace TB::Base
