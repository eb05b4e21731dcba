/*
 * Carries a child's records to and from the server as JSON text. The Download and Upload
 * coroutines check that the account module is online and the user logged in before they call
 * _syncHelper. The character methods build a request, await one of these and pass the answer to
 * GetCharacterRecords, which reads the list and limits its values. Failures come back as an empty
 * optional, an unsuccessful result or a state, so callers have to look at those before using the
 * data.
 */
#include "app/data/QLClient.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "app/data/CharactersData.h"
#include "app/core/QLLogger.h"

namespace TB::QL::DataSynchronise {

bool QLClient::IsAllowToTransferData() {
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    return accounts.IsAccountModuleOnline() && accounts.IsUserLoggedIn();
}

// Here "data" is a nested JSON object, while the upload requests below send it as a string holding
// JSON.
std::string QLClient::DownloadEmbeddedContentsRequest(OnlineEmbeddedContentData::Type dataType) {
    return "{\"type\": 3,\"data\":{\"dataType\":" + std::to_string(static_cast<int>(dataType)) + "}}";
}

// The list travels as one JSON string. Escaped as JSON defines it, so any text comes back as it
// was; records of numbers and booleans only have their double quotes escaped.
std::string QLClient::UploadListRequest(OnlineDataType type, std::string_view arrayText) {
    return "{\"type\":" + std::to_string(static_cast<int>(type)) + ",\"data\":" + engine::Json::Escape(arrayText) + "}";
}

std::string QLClient::UploadEmbeddedContentRequest(const OnlineEmbeddedContentData& record) {
    // The record is placed as JSON inside the inner object, and that whole object is then escaped
    // once. The receiver therefore parses twice: first the request, then the text in "data".
    const std::string inner =
        "{\"dataType\":" + std::to_string(static_cast<int>(record.MyType())) + ",\"value\":" + record.ToJson() + "}";
    return "{\"type\":" + std::to_string(static_cast<int>(OnlineDataType::EmbeddedContent)) +
           ",\"data\":" + engine::Json::Escape(inner) + "}";
}

engine::Task<std::optional<std::string>> QLClient::Download(int64_t childId, OnlineDataType type, std::string request) {
    if (!IsAllowToTransferData()) co_return std::nullopt;
    auto transfer = _syncHelper.Download(childId, type, std::move(request));
    SyncResult result = co_await transfer;
    if (!result.Result) co_return std::nullopt;
    // A successful answer without data becomes an empty text, so an empty optional is left to mean
    // that the transfer was not allowed or failed.
    co_return result.Data.value_or(std::string());
}

engine::Task<SyncResult> QLClient::Upload(int64_t childId, OnlineDataType type, std::string request) {
    if (!IsAllowToTransferData()) co_return SyncResult{};
    auto transfer = _syncHelper.Upload(childId, type, std::move(request));
    SyncResult result = co_await transfer;
    co_return result;
}

engine::Task<SyncResult> QLClient::Upload(std::vector<uint8_t> bytes, std::string category, std::string fileName) {
    if (!IsAllowToTransferData()) co_return SyncResult{};
    auto transfer = _syncHelper.Upload(std::move(bytes), std::move(category), std::move(fileName));
    SyncResult result = co_await transfer;
    co_return result;
}

engine::Task<DownloadResultArray<OnlineCharacterData>> QLClient::DownloadCharacters(int64_t childId) {
    DownloadResultArray<OnlineCharacterData> result;
    auto transfer = Download(childId, OnlineDataType::Character, CharacterDownloadRequest);
    auto answer = co_await transfer;
    if (!answer) co_return result;
    // Tests whether a list could be read, not whether it has entries: a child without characters
    // gives Success with empty Data.
    if (auto list = GetCharacterRecords(answer)) {
        result.Success = true;
        result.Data = std::move(*list);
    }
    co_return result;
}

engine::Task<DownloadResultArray<OnlineCharacterData>> QLClient::UploadCharacters(int64_t childId,
                                                                                   std::vector<OnlineCharacterData> characters) {
    DownloadResultArray<OnlineCharacterData> result;
    auto transfer = Upload(childId, OnlineDataType::Character, UploadListRequest(OnlineDataType::Character, ArrayToJson(characters)));
    SyncResult sent = co_await transfer;
    if (!sent.Result) {
        // A refused or failed upload has nothing to read.
        co_return result;
    }
    // Success needs both an accepted upload and a readable list in the answer. When it is false,
    // the server may still have taken the records.
    if (auto list = GetCharacterRecords(sent.Data)) {
        result.Success = true;
        result.Data = std::move(*list);
    }
    co_return result;
}

engine::Task<bool> QLClient::UploadEmbeddedContents(int64_t childId, const OnlineEmbeddedContentData& record) {
    // The record is held by reference and must live until the request text is built here. Nothing
    // reads it after the wait.
    auto transfer = Upload(childId, OnlineDataType::EmbeddedContent, UploadEmbeddedContentRequest(record));
    SyncResult sent = co_await transfer;
    co_return sent.Result;
}

engine::Task<OnlineData> QLClient::DownloadAllData(int64_t childId) {
    OnlineData data;
    // Leaves KidId and DataState at their defaults, so a transfer that was not allowed is not
    // marked AllFailed here.
    if (!IsAllowToTransferData()) co_return data;
    auto download = DownloadCharacters(childId);
    auto characters = co_await download;
    data.KidId = childId;
    data.Characters = std::move(characters.Data);
    data.DataState = characters.Success ? OnlineData::State::Success : OnlineData::State::AllFailed;
    co_return data;
}

std::optional<std::string> QLClient::GetPayload(const std::optional<std::string>& answer) {
    // Read as a document so that a missing "data" is told apart from an empty one.
    engine::JsonDocument document;
    std::string payload;
    const engine::JsonDocument* data = nullptr;
    // The order matters: each test relies on the one before it, from a present answer through a
    // parsed object to its member. The pointer refers into the local document, so the text is
    // copied into payload before returning.
    if (!answer || !engine::Json::TryParseDocument(*answer, document) || !engine::detail::IsJsonObject(document) ||
        (data = engine::detail::FindJsonMember(document, "data")) == nullptr || !engine::detail::ReadJsonString(*data, payload)) {
        LogParseError(answer);
        return std::nullopt;
    }
    return payload;
}

// Skips the four characters JSON treats as white space. An empty or blank text gives false.
bool QLClient::FirstNonSpaceIs(std::string_view text, char c) {
    const auto at = text.find_first_not_of(" \t\r\n");
    return at != std::string_view::npos && text[at] == c;
}

bool QLClient::UnquotePayload(const std::string& payload, std::string& out) {
    if (!FirstNonSpaceIs(payload, '"')) {
        out = payload;
        return true;
    }
    engine::JsonDocument document;
    const engine::JsonDocument* text = nullptr;
    // A payload that is itself a quoted string is wrapped as a member so that the document helpers
    // can decode its escapes. The payload "[1]", quotes included, becomes {"v":"[1]"} and yields
    // [1]. One layer of quoting is removed, and false means it could not be read.
    return engine::Json::TryParseDocument("{\"v\":" + payload + "}", document) &&
           (text = engine::detail::FindJsonMember(document, "v")) != nullptr && engine::detail::ReadJsonString(*text, out);
}

std::optional<std::vector<OnlineCharacterData>> QLClient::GetCharacterRecords(const std::optional<std::string>& answer) {
    auto records = GetTransferDataArray<OnlineCharacterData>(answer);
    if (!records) return std::nullopt;
    // The server may win over local progress, but never with a value no rule of the app makes.
    for (auto& record : *records) {
        record.proficiency = DataManagement::ProficiencyValue::Writable(record.proficiency);
        // A negative version becomes 0 and one above CurrentDataVersion becomes
        // CurrentDataVersion. Downloads and upload answers both pass through here, so the same
        // limits hold for either.
        record.dataVersion = std::clamp(record.dataVersion, 0, DataManagement::CharactersData::CurrentDataVersion);
    }
    return records;
}

void QLClient::LogUnreadRecords(std::size_t count) {
    Log(std::to_string(count) + " records of the answer cannot be read and are left out.");
}

void QLClient::LogParseError(const std::optional<std::string>& answer) {
    QLLogger::Log(LogHeader, "error during parsing json data: " + answer.value_or(std::string()), QLLogger::Type::Error);
}

void QLClient::Log(std::string_view text) { QLLogger::Log(LogHeader, text); }

}  // namespace TB::QL::DataSynchronise
