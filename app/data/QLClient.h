#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/OnlineData.h"
#include "app/data/SyncHelper.h"
#include "engine/core/Task.h"
#include "engine/text/Json.h"

namespace TB::QL::DataSynchronise {

// The one client of the progress exchange: builds the request text of each record kind, hands
// it to the transfer queue and reads the answer text. Nothing is queued unless the account
// module is online with a user logged in. An answer that cannot be read is a failed transfer,
// never an empty success. Main thread only.
class QLClient {
public:
    static constexpr const char* LogHeader = "QLClient";
    static constexpr const char* CharacterDownloadRequest = "{\"type\": 5}";

    // Reads a JSON array through the record serialiser.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    static bool IsAllowToTransferData();

    engine::Task<OnlineData> DownloadAllData(int64_t childId);
    engine::Task<DownloadResultArray<OnlineCharacterData>> DownloadCharacters(int64_t childId);
    // Success only when the upload went through and its answer was read; Data holds the
    // server's records of the uploaded characters.
    engine::Task<DownloadResultArray<OnlineCharacterData>> UploadCharacters(int64_t childId,
                                                                             std::vector<OnlineCharacterData> characters);
    engine::Task<bool> UploadEmbeddedContents(int64_t childId, const OnlineEmbeddedContentData& record);
    engine::Task<SyncResult> Upload(int64_t childId, OnlineDataType type, std::string request);
    engine::Task<SyncResult> Upload(std::vector<uint8_t> bytes, std::string category, std::string fileName);
    // The answer text of a download, or none when the transfer failed or was not allowed.
    engine::Task<std::optional<std::string>> Download(int64_t childId, OnlineDataType type, std::string request);

    // Request texts, exact to the byte.
    static std::string DownloadEmbeddedContentsRequest(OnlineEmbeddedContentData::Type dataType);
    static std::string UploadListRequest(OnlineDataType type, std::string_view arrayText);
    static std::string UploadEmbeddedContentRequest(const OnlineEmbeddedContentData& record);

    template <class T>
    static std::string ArrayToJson(const std::vector<T>& list) {
        std::string text = "[";
        for (const auto& item : list) {
            text += engine::Json::ToJson(item);
            text += ',';
        }
        if (text.size() > 1) text.pop_back();
        text += ']';
        return text;
    }

    // The payload of an answer text: the text field "data" of its JSON object. None (with the
    // parse-error line) when the answer is absent or not such an object.
    static std::optional<std::string> GetPayload(const std::optional<std::string>& answer);
    // A list from an answer whose payload is a JSON array text; none (logged) when anything
    // fails, so a broken answer is never read as an empty list. A record with a value that cannot
    // be read is left out (logged), rather than taken with that field's default.
    template <class T>
    static std::optional<std::vector<T>> GetTransferDataArray(const std::optional<std::string>& answer) {
        auto payload = GetPayload(answer);
        if (!payload) return std::nullopt;
        Wrapper<T> wrapper;
        engine::JsonReadReport report;
        report.dropDamagedElements = true;
        if (!FirstNonSpaceIs(*payload, '[') || !engine::Json::FromJson("{\"Items\":" + *payload + "}", wrapper, nullptr, report)) {
            LogParseError(answer);
            return std::nullopt;
        }
        if (!report.issues.empty()) LogUnreadRecords(report.issues.size());
        return std::move(wrapper.Items);
    }
    // The server's character records of an answer, each brought to what the app itself writes
    // (proficiency 0 or 100..900, data version 0..1): the one way they enter, for downloads and
    // upload answers alike.
    static std::optional<std::vector<OnlineCharacterData>> GetCharacterRecords(const std::optional<std::string>& answer);
    // One record from an answer whose payload is the record's JSON text as a quoted JSON
    // string (escapes undone as JSON defines them) or the bare JSON text.
    template <class T>
    static std::optional<T> GetTransferData(const std::optional<std::string>& answer) {
        auto payload = GetPayload(answer);
        if (!payload) return std::nullopt;
        std::string recordText;
        T record;
        if (!UnquotePayload(*payload, recordText) || !engine::Json::FromJson(recordText, record)) {
            LogParseError(answer);
            return std::nullopt;
        }
        return record;
    }

    static void Log(std::string_view text);

    SyncHelper& Helper() { return _syncHelper; }

private:
    static bool FirstNonSpaceIs(std::string_view text, char c);
    static bool UnquotePayload(const std::string& payload, std::string& out);
    static void LogParseError(const std::optional<std::string>& answer);
    static void LogUnreadRecords(std::size_t count);

    SyncHelper _syncHelper;
};

template <class T>
void EngineJsonVisitFields(auto& visitor, QLClient::Wrapper<T>& record) {
    visitor.Field("Items", record.Items);
}
template <class T>
void EngineJsonVisitFields(auto& visitor, const QLClient::Wrapper<T>& record) {
    visitor.Field("Items", record.Items);
}

}  // namespace TB::QL::DataSynchronise
