/*
 * Follows a child's character progress between the live local data and the server: the exact
 * request texts, the reading of answers, the queue of transfers, the merge of both sides and the
 * handling of failures. Most tests send real HTTP requests to the loopback server and step frames
 * until a task completes. A transfer needs a signed-in account, so tests sign in first unless the
 * refusal is the point. Where only the order of events or a hidden outcome matters, the log lines
 * are the evidence, so their wording is part of what these tests depend on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgressSyncFixture.h"
#include "app/data/FailedCharacterUploads.h"
#include "app/data/ParserBase.h"
#include "app/data/QLClient.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SyncOnlineDataService.h"
#include "app/data/TransferTask.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

using namespace DataSynchronise;
using DataManagement::CharacterData;
using DataManagement::FailedCharacterUploads;
using DataManagement::RuntimeDataManager;
using GameManagement::Service::SyncOnlineDataService;

// A minimal embedded record. Its JSON text already holds an escaped backslash, so a second round
// of escaping becomes visible in the request.
struct OneRecord : OnlineEmbeddedContentData {
    Type MyType() const override { return Type::Lesson; }
    std::string ToJson() const override { return R"({"id":7,"name":"a\\b"})"; }
};

TEST(ProgressExchangeTexts, RequestTextsAreExact) {
    const std::vector<OnlineCharacterData> one{{12, false, 500, 1}};
    // Covers both flag values and zeros, and shows the separators between several records.
    const std::vector<OnlineCharacterData> three{{1, true, 100, 1}, {2, false, 0, 0}, {3, false, 900, 1}};
    struct Case {
        std::string actual;
        std::string expected;
    };
    // The texts are compared character by character, so even the space after the colon in the
    // download requests counts. In uploads, data is a string holding JSON, not nested JSON, which
    // is why its quotes are escaped. The two backslashes of the embedded record become four for
    // the same reason.
    const std::vector<Case> cases = {
        {QLClient::CharacterDownloadRequest, R"({"type": 5})"},
        {QLClient::DownloadEmbeddedContentsRequest(OnlineEmbeddedContentData::Type::UserPrefs),
         R"({"type": 3,"data":{"dataType":100}})"},
        {QLClient::ArrayToJson(one), R"([{"characterID":12,"strengthen":false,"proficiency":500,"dataVersion":1}])"},
        {QLClient::ArrayToJson(three),
         R"([{"characterID":1,"strengthen":true,"proficiency":100,"dataVersion":1},)"
         R"({"characterID":2,"strengthen":false,"proficiency":0,"dataVersion":0},)"
         R"({"characterID":3,"strengthen":false,"proficiency":900,"dataVersion":1}])"},
        {QLClient::UploadListRequest(OnlineDataType::Character, QLClient::ArrayToJson(one)),
         R"({"type":5,"data":"[{\"characterID\":12,\"strengthen\":false,\"proficiency\":500,\"dataVersion\":1}]"})"},
        // A backslash in a record's text is escaped too, so the server gets the text back whole.
        {QLClient::UploadEmbeddedContentRequest(OneRecord{}),
         R"({"type":3,"data":"{\"dataType\":2,\"value\":{\"id\":7,\"name\":\"a\\\\b\"}}"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(ProgressExchangeTexts, ShortLogTextKeepsHeadAndTail) {
    const std::string hundred(100, 'a');
    // 70 + 1 + 30 characters, one over the limit of 100. The cut keeps the first 70 and the last
    // 30, so just the x gives way to the dots.
    const std::string long101 = std::string(70, 'h') + "x" + std::string(30, 't');
    EXPECT_EQ(TransferTask::GetShortVersion(hundred), hundred);
    EXPECT_EQ(TransferTask::GetShortVersion(long101), std::string(70, 'h') + " ... " + std::string(30, 't'));
    EXPECT_EQ(TransferTask::GetShortVersion(std::nullopt), "");
    // Characters, not bytes: 101 Chinese characters are cut like 101 letters.
    std::string chinese;
    // This character takes three bytes in UTF-8. The expected 105 is 70 + 5 for the dots + 30,
    // counted in UTF-16 units; cutting by bytes could split a character.
    for (int i = 0; i < 101; ++i) chinese += "字";
    EXPECT_EQ(engine::Utf::Utf16Length(TransferTask::GetShortVersion(chinese)), 105);
}

class ProgressAnswerTest : public ProgressSyncFixture {};

TEST_F(ProgressAnswerTest, AnUnreadableAnswerIsNoListButAnEmptyArrayIs) {
    // No value means the answer could not be read; an empty list means the server has no records.
    // Treating the first as the second would make a broken answer look like an empty server.
    EXPECT_FALSE(QLClient::GetTransferDataArray<OnlineCharacterData>(std::string("not json")).has_value());
    EXPECT_TRUE(log().Contains("error during parsing json data: not json"));
    EXPECT_FALSE(QLClient::GetTransferDataArray<OnlineCharacterData>(std::string(R"({"other":"[]"})")).has_value());
    EXPECT_FALSE(QLClient::GetTransferDataArray<OnlineCharacterData>(std::nullopt).has_value());
    // The payload is readable JSON but an object, not an array, so it does not count as a list.
    EXPECT_FALSE(QLClient::GetTransferDataArray<OnlineCharacterData>(std::string(R"({"data":"{}"})")).has_value());
    auto empty = QLClient::GetTransferDataArray<OnlineCharacterData>(std::string(R"({"data":"[]"})"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(ProgressAnswerTest, OneRecordPayloadRoundTripsAnyText) {
    // The payload is the record's JSON text as a quoted JSON string inside the answer's "data".
    for (const std::string& name : {std::string("plain"), std::string(R"(back\slash "quoted")"), std::string("字\n\t")}) {
        const std::string recordText = "{\"data\":" + engine::Json::Escape(name) + "}";
        // Escape also adds the surrounding quotes. The inner call turns the record into a JSON
        // string, the outer one places that string in the answer, so reading has to unwrap two
        // layers to get the name back.
        const std::string answer = "{\"data\":" + engine::Json::Escape(engine::Json::Escape(recordText)) + "}";
        auto read = QLClient::GetTransferData<DataWrapper>(answer);
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(read->data, name);
    }
}

TEST_F(ProgressAnswerTest, TransfersOfOneKindTakeTurnsOthersDoNot) {
    SignIn();
    QLClient client;
    const std::vector<OnlineCharacterData> records{{1, false, 500, 1}};
    // The three uploads are started without waiting in between. Two are of the same kind and the
    // third is of another, so the log can show who waited for whom.
    auto first = client.UploadCharacters(1001, records);
    auto second = client.UploadCharacters(1001, records);
    auto other = client.Upload(1001, OnlineDataType::EmbeddedContent, R"({"type":3,"data":"{}"})");
    ASSERT_TRUE(StepUntilRealTime([&] { return first.IsCompleted() && second.IsCompleted() && other.IsCompleted(); }, 10));

    std::vector<std::string> lines;
    for (const auto& line : log().Lines()) {
        if (line.message.find("TransferTask") != std::string::npos) lines.push_back(line.message);
    }
    // Gives the position of a matching line, counting matches from 0, or -1 if there are too few.
    // The counter moves only on a match, because the search is evaluated first.
    auto at = [&](const std::string& text, int nth) {
        int seen = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos && seen++ == nth) return static_cast<int>(i);
        }
        return -1;
    };
    // In the requests, type 5 is character data and type 3 embedded content. Lines with "for kid"
    // mark creation and start; the line with "of kid" marks the end.
    const int secondCreated = at("create Upload task for kid 1001 request {\"type\":5", 1);
    const int firstDone = at("Upload task of kid 1001 request {\"type\":5", 0);
    const int secondStarted = at("start Upload task for kid 1001 request {\"type\":5", 1);
    const int otherStarted = at("start Upload task for kid 1001 request {\"type\":3", 0);
    // A line that was not found gives -1, which would satisfy the less-than check below, so these
    // two must be present first.
    ASSERT_GE(secondCreated, 0);
    ASSERT_GE(firstDone, 0);
    EXPECT_LT(secondCreated, firstDone);
    // The second upload existed before the first had finished, yet started only after it. The
    // upload of the other kind did not wait.
    EXPECT_GT(secondStarted, firstDone);
    EXPECT_LT(otherStarted, firstDone);
    EXPECT_TRUE(first.Result().Success);
    EXPECT_FALSE(other.Result().Result);  // the backend keeps only character records
}

TEST_F(ProgressAnswerTest, NoTokenMeansNothingQueuedAndLoggedOutDownloadsFail) {
    QLClient client;
    // Nobody has signed in, so there is no token. The task still completes, with a failed state,
    // child id 0 and no list, so a caller that waits for it is not left hanging.
    auto data = Await(client.DownloadAllData(1001));
    EXPECT_EQ(data.DataState, OnlineData::State::AllFailed);
    EXPECT_EQ(data.KidId, 0);
    EXPECT_FALSE(data.Characters.has_value());
    auto upload = Await(client.UploadCharacters(1001, {{1, false, 500, 1}}));
    EXPECT_FALSE(upload.Success);
    EXPECT_FALSE(log().Contains("create Upload task"));
}

TEST_F(ProgressAnswerTest, AnUnparsableDownloadIsAFailure) {
    // The outer answer is well formed and reports code 0; only the game data inside cannot be
    // parsed. The failure therefore has to come from reading the payload, not from the connection.
    engine::testing::LoopbackServer broken;
    broken.server().Post("/s/tbf/get", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"data":{"gameData":"this is not json"},"code":0,"message":""})", "application/json");
    });
    broken.Start();
    // Replaces the address set up by the fixture, whose own server keeps running unused.
    PointAccountBackendAt(broken.Url("/"));
    SignIn();
    QLClient client;
    auto data = Await(client.DownloadAllData(1001));
    EXPECT_EQ(data.DataState, OnlineData::State::AllFailed);
    EXPECT_TRUE(log().Contains("error during parsing json data: this is not json"));
    broken.Stop();
}

class ProgressSyncTest : public ProgressSyncFixture {
protected:
    // NewChild also installs the child as the process-wide live data, so live is the very object a
    // full sync changes. Analytics events are flattened to one text each, which lets a test
    // compare a whole sequence at once.
    void SetUp() override {
        ProgressSyncFixture::SetUp();
        live = NewChild();
        sync.SetAnalyticsReporter([this](const std::string& name, const std::string& key, const std::string& value) {
            analytics.push_back(name + " " + key + "=" + value);
        });
    }
    void Learn(std::vector<CharacterData> records) { live->Character->characterDatas = std::move(records); }
    // Puts records on the server as an earlier upload would.
    void ServerHas(std::vector<OnlineCharacterData> records) {
        // Needs a prior SignIn; without a token the upload fails. A failed ASSERT leaves only this
        // helper, not the calling test.
        auto answer = Await(sync.Client().UploadCharacters(1001, std::move(records)));
        ASSERT_TRUE(answer.Success);
    }
    // Reads through the app's own client, so the records come back as the app would see them after
    // its range corrections.
    std::vector<OnlineCharacterData> ServerRecords() {
        auto data = Await(sync.Client().DownloadAllData(1001));
        EXPECT_EQ(data.DataState, OnlineData::State::Success);
        return data.Characters.value_or(std::vector<OnlineCharacterData>{});
    }
    void FullSync() { FullSyncWith(sync); }
    // Downloads without retrying, merges, then waits for uploads the merge may have started. It
    // compares the number of start and result lines in the log, so the wait ends at once if no
    // upload was started. The service is a parameter because tests that restart use a new one.
    void FullSyncWith(SyncOnlineDataService& service) {
        auto result = Await(service.DownloadDataForKid(1001, "ReLogIn", false));
        ASSERT_TRUE(result.Success);
        Await(service.MergeDataByUserChoice(1001, result.Data));
        // The upload the merge started runs on; wait for its answer however slow the machine.
        StepUntilRealTime([this] { return log().Count("start to upload character") == log().Count(" result is "); }, 10);
    }
    // A process restart with the child's live records as given, then a sign-in.
    void RestartAndSignIn(std::vector<CharacterData> records) {
        // The account setup is repeated in the same order as in the fixture's SetUp: account
        // module, proxy registration, proxy manager, endpoints, and the sign-in last. The server
        // and its stored records are left alone, so they carry over as they would for a real
        // restart.
        Restart();
        // The old child is replaced here, so references taken into live before the restart no
        // longer refer to the current data.
        live = NewChild();
        Learn(std::move(records));
        Account::TBAccount::CreateInstance().Initialize();
        // The account module goes online once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Account::TBAccount::IsUIReady(); }));
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, Account::TBBaseAccountProxy>("TBBaseAccountProxy");
        Base::TBBaseAccountProxyManager::Instance().Initialize();
        PointAccountBackendAt(server.Url("/"));
        SignIn();
    }

    std::shared_ptr<DataManagement::StorageData> live;
    SyncOnlineDataService sync;
    std::vector<std::string> analytics;
};

TEST_F(ProgressSyncTest, MergeTableLocalOnlyServerOnlyAndBoth) {
    SignIn();
    // Online records are written as id, strengthen, proficiency, version, while the local ones in
    // the next statement have the proficiency second. Mixing up the two orders can still compile,
    // as the values convert into each other.
    ServerHas({{2, false, 700, 1}, {3, true, 300, 1}, {4, false, 500, 1}, {5, false, 0, 1}});
    // Character 1 is only local and gets uploaded. 2 and 3 are on both sides and the server wins,
    // even for 3, where its 300 is below the local 500. 4 is only on the server and is added.
    Learn({{1, 600, false, 1}, {2, 500, false, 1}, {3, 500, false, 1}});
    FullSync();
    const auto& mine = live->Character->characterDatas;
    ASSERT_EQ(mine.size(), 4u);  // the server's unlearned 5 never arrives
    EXPECT_EQ(live->Character->GetCharacterData(1), (CharacterData{1, 600, false, 1}));
    EXPECT_EQ(live->Character->GetCharacterData(2), (CharacterData{2, 700, false, 1}));
    EXPECT_EQ(live->Character->GetCharacterData(3), (CharacterData{3, 300, true, 1}));
    EXPECT_EQ(live->Character->GetCharacterData(4), (CharacterData{4, 500, false, 1}));
    EXPECT_TRUE(log().Contains("start to upload character 1."));
    EXPECT_TRUE(log().Contains("upload character 1 result is True."));
    // The server's four records plus the uploaded 1. The unlearned 5 stays there although it was
    // not taken over locally.
    EXPECT_EQ(ServerRecords().size(), 5u);
}

TEST_F(ProgressSyncTest, ServerValuesNoRuleOfTheAppMakesAreBroughtIntoItsRange) {
    SignIn();
    // Stored by an older client or a broken server: the answer to this upload carries them back.
    auto answer = Await(sync.Client().UploadCharacters(
        1001, {{1, false, 2147483647, 1}, {2, false, -5, 7}, {3, true, 50, -1}, {4, false, 0, 1}, {5, false, 900, 1}}));
    ASSERT_TRUE(answer.Success);
    // Shows the accepted range: a proficiency is 0 or from 100 to 900, a version 0 or 1. So
    // 2147483647 becomes 900, -5 and 50 become 100, version 7 becomes 1 and -1 becomes 0. A true 0
    // is left as it is.
    EXPECT_EQ(answer.Data, (std::vector<OnlineCharacterData>{
                               {1, false, 900, 1}, {2, false, 100, 1}, {3, true, 100, 0}, {4, false, 0, 1}, {5, false, 900, 1}}));

    // A value past the integers cannot be read at all: that record is left out, not taken as 0.
    const auto store = dataPath() / "backend-store" / UserId / "1001" / "characters.json";
    std::string stored = ReadFile(store);
    // Requiring exactly one replacement proves that the stored text had the expected form;
    // otherwise the test would go on with an unchanged file. 90000000000 does not fit a 32-bit
    // integer.
    ASSERT_EQ(DataManagement::ParserBase::ReplaceAll(stored, R"("characterID":5,"strengthen":false,"proficiency":900)",
                                                     R"("characterID":5,"strengthen":false,"proficiency":90000000000)"),
              1u);
    WriteFile(store, stored);

    // The server wins a full sync, but only with values the app itself could have written.
    Learn({{1, 500, false, 1}, {2, 800, false, 1}, {5, 600, false, 1}});
    // Character 2 drops from 800 to 100, since the server wins with its corrected value. The
    // unreadable record 5 counts as absent from the server, so the local 600 stays.
    FullSync();
    EXPECT_EQ(live->Character->GetCharacterData(1), (CharacterData{1, 900, false, 1}));
    EXPECT_EQ(live->Character->GetCharacterData(2), (CharacterData{2, 100, false, 1}));
    EXPECT_EQ(live->Character->GetCharacterData(3), (CharacterData{3, 100, true, 0}));
    EXPECT_EQ(live->Character->GetCharacterData(5), (CharacterData{5, 600, false, 1}));
    EXPECT_TRUE(log().Contains("1 records of the answer cannot be read and are left out."));
    EXPECT_FALSE(log().Contains("90000000000 records")) << log().Dump();
}

TEST_F(ProgressSyncTest, AnOfflineLessonSurvivesTheNextSync) {
    SignIn();
    // The older value on the server makes the conflict: a plain merge would bring 7 back from 800
    // to 500.
    ServerHas({{7, false, 500, 1}});
    Account::TBAccount::Instance()->LogOut();
    // Learnt offline: the upload fails and the character is remembered.
    Learn({{7, 800, false, 1}, {8, 500, false, 1}});
    // True although the upload fails, as the log line shows. False is for the case where there
    // were no records to send.
    EXPECT_TRUE(Await(sync.UploadCharacters(1001, {7, 8})));
    EXPECT_TRUE(log().Contains("upload character 7, 8 result is False."));
    EXPECT_EQ(FailedCharacterUploads::Get("1001"), (std::vector<int>{7, 8}));

    RestartAndSignIn({{7, 800, false, 1}, {8, 500, false, 1}});  // the list is kept across a process restart
    // A new service, as a new process would have, so the remembered characters can only come from
    // what was stored.
    SyncOnlineDataService fresh;
    FullSyncWith(fresh);

    // The remembered id makes the local value win over the server's 500, the reverse of the usual
    // merge.
    EXPECT_EQ(live->Character->GetCharacterData(7).proficiency, 800);
    // Once the upload has succeeded the ids are forgotten; from then on the server's values win
    // again.
    EXPECT_TRUE(FailedCharacterUploads::Get("1001").empty());
    auto server7 = Await(fresh.Client().DownloadAllData(1001)).Characters.value();
    ASSERT_EQ(server7.size(), 2u);
    EXPECT_EQ(server7[0], (OnlineCharacterData{7, false, 800, 1}));
}

// Characters learnt offline stay the child's whatever becomes of the preferences meanwhile: one
// unreadable entry there, or the whole file gone.
TEST_F(ProgressSyncTest, OfflineProgressSurvivesDamagedOrWipedPreferences) {
    const std::vector<CharacterData> learnt{
        {1, 900, false, 1}, {2, 900, false, 1}, {3, 900, false, 1}, {4, 900, false, 1}, {5, 900, false, 1}};
    const std::vector<int> ids{1, 2, 3, 4, 5};
    const auto prefs = dataPath() / "PlayerPrefs.json";
    for (const bool wiped : {false, true}) {
        SignIn();
        // Both rounds start by uploading these low values again. Should the remembered ids get
        // lost, the merge would pull the local 900 down to 100.
        ServerHas({{1, false, 100, 1}, {2, false, 100, 1}, {3, false, 100, 1}, {4, false, 100, 1}, {5, false, 100, 1}});
        Account::TBAccount::Instance()->LogOut();
        Learn(learnt);
        EXPECT_TRUE(Await(sync.UploadCharacters(1001, ids)));
        ASSERT_EQ(FailedCharacterUploads::Get("1001"), ids);

        // An unrelated entry as a marker. After the restart it shows that the file was read again:
        // still there when only one entry was damaged, gone when the file was removed.
        QLPlayerPrefsHelper::SetString("QL_Other", "kept");
        if (wiped) {
            std::filesystem::remove(prefs);
        } else {
            std::string text = ReadFile(prefs);
            // The edit below relies on the file ending in its closing brace, with no newline after
            // it.
            ASSERT_EQ(text.back(), '}');
            // The brace becomes a comma, and the appended text brings one more entry and a new
            // closing brace. The file stays valid JSON; only the value 4294967296, which is 2^32,
            // does not fit a 32-bit integer.
            text.back() = ',';
            WriteFile(prefs, text + R"("QL_OutOfRange":{"type":"int","value":4294967296}})");
        }
        RestartAndSignIn(learnt);
        EXPECT_EQ(QLPlayerPrefsHelper::GetString("QL_Other"), wiped ? "" : "kept");
        SyncOnlineDataService fresh;
        FullSyncWith(fresh);

        // In the wiped round the preferences file is gone, so the ids that protect the 900s must
        // survive outside it.
        for (int id : ids) EXPECT_EQ(live->Character->GetCharacterData(id).proficiency, 900) << id << (wiped ? " wiped" : "");
        for (const auto& record : ServerRecords()) EXPECT_EQ(record.proficiency, 900) << record.characterID;
        EXPECT_TRUE(FailedCharacterUploads::Get("1001").empty());
    }
}

TEST_F(ProgressSyncTest, RetriesThenGivingUpReportsEachPopup) {
    // Nothing listens on this port, so every download attempt fails to connect.
    PointAccountBackendAt("http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/");
    SignIn();
    // One answer for each expected prompt: the first attempt and two retries fail, which makes
    // three prompts and a RetryCount of 2.
    std::vector<bool> answers = {false, false, true};  // retry, retry, give up
    // The answer is given from inside the prompt call itself, so the service has to cope with a
    // reply before that call returns.
    sync.SetRetryPrompt([&](std::function<void(bool)> answer) {
        const bool giveUp = answers.front();
        answers.erase(answers.begin());
        answer(giveUp);
    });
    auto result = Await(sync.DownloadDataForKid(1001, "ReLogIn", true), 60);
    EXPECT_EQ(result.RetryCount, 2);
    EXPECT_TRUE(result.UserCancel);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.Data);
    // The first popup carries the wait type passed in by the caller, those after a retry carry
    // ErrorRetry. A popup is followed by its own close event, with Later for giving up.
    EXPECT_EQ(analytics, (std::vector<std::string>{
                             "Sync_WaitScreen_ErrorPop WaitType=ReLogIn", "Sync_WaitScreen_ErrorPop_Close CloseType=Retry",
                             "Sync_WaitScreen_ErrorPop WaitType=ErrorRetry", "Sync_WaitScreen_ErrorPop_Close CloseType=Retry",
                             "Sync_WaitScreen_ErrorPop WaitType=ErrorRetry", "Sync_WaitScreen_ErrorPop_Close CloseType=Later"}));
    EXPECT_TRUE(log().Contains("download data for kid 1001 finish, result is False."));
}

// Without anyone to ask (no prompt installed), a download that may retry gives up at its first
// failure and keeps the local progress; no popup is reported.
TEST_F(ProgressSyncTest, WithoutARetryPromptAFailedDownloadGivesUpAtOnce) {
    PointAccountBackendAt("http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/");
    SignIn();
    auto result = Await(sync.DownloadDataForKid(1001, "ReLogIn", true), 30);
    EXPECT_EQ(result.RetryCount, 0);
    // Giving up without a prompt is reported the same way as a refusal by the user, so callers
    // have one case to handle.
    EXPECT_TRUE(result.UserCancel);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(analytics.empty());
    EXPECT_TRUE(log().Contains("there is no one to ask whether to retry; giving up."));
}

TEST_F(ProgressSyncTest, UploadAnswersOnlyTouchCharactersTheChildHas) {
    Learn({{1, 500, false, 0}});
    // Called directly, without a server. Character 1 takes over the flag, proficiency and version;
    // 9 and 0 are not in the child's list and are ignored, whereas a full sync adds learnt
    // characters the child lacks.
    sync.MergeCharacters(*live->Character, {{1, true, 900, 1}, {9, false, 500, 1}, {0, false, 500, 1}});
    EXPECT_EQ(live->Character->GetCharacterData(1), (CharacterData{1, 900, true, 1}));
    EXPECT_EQ(live->Character->characterDatas.size(), 1u);
    SignIn();
    // The sign-in before this rules out a missing token as the reason for false: the child simply
    // has no records for 40 and 41.
    EXPECT_FALSE(Await(sync.UploadCharacters(1001, {40, 41})));  // no records: nothing sent
    EXPECT_FALSE(log().Contains("create Upload task"));
}

}  // namespace
}  // namespace TB::QL
