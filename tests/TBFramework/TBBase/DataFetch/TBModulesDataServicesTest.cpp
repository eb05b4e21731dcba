/*
 * Follows a backend answer from its JSON text to the events that modules receive. The answer is
 * parsed off the main thread, and its sections are published later, while the loop is stepped, in
 * a fixed order that ends with the all-data event. The fixture records each event with its payload
 * in a journal, and Dispatch waits for the end of one answer before a test compares. Game data and
 * custom data are also stored in the root's record, which the tests preset and read through
 * Game(). An answer that fails at a step publishes nothing and leaves an error line instead.
 */
#include "TBFramework/TBBase/DataFetch/TBModulesDataServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataFetchTestSupport.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/testing/FileText.h"

namespace TB::Base {
namespace {

using namespace EventAggregator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sections between gameData and customGameData stand in the reverse of the order in which they
// are delivered, so a dispatcher that simply followed the text would fail the order check.
constexpr const char* FullAnswer = R"({
    "code": 0,
    "gameData": {"countryCode": "US", "region": "Global",
                 "regionsEndpoints": [{"region": "Global", "url": "https://g.invalid/"}, {"region": "China", "url": "https://c.invalid/"}],
                 "storeURL": "https://store.invalid/app", "reviewMode": true},
    "parentsLockData": {"p": 9},
    "huaweiData": {"h": 8},
    "referralData": {"r": 7},
    "wechatData": {"w": 6},
    "accountData": {"a": 5},
    "crosspromotion3Data": {"c3": 4},
    "crosspromotionData": {"c": 3},
    "myCenterData": {"m": 2},
    "updaterData": {"u": 1},
    "customGameData": "{\"lessons\":3}"
})";

// Records every event of the dispatch, with its payload, in arrival order.
class TBModulesDataServicesTest : public testing::DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        Record<OnGameDataReceivedEvent>("game");
        Record<OnUpdaterReceiveDataEvent>("updater");
        Record<OnMyCenterDataReceivedEvent>("myCenter");
        Record<OnCPReceiveDataEvent>("cp");
        Record<OnCP3ReceiveDataEvent>("cp3");
        Record<OnAccountReceiveDataEvent>("account");
        Record<OnWeChatReceiveDataEvent>("wechat");
        Record<OnReferralReceiveDataEvent>("referral");
        Record<OnHuaweiReceiveDataEvent>("huawei");
        Record<OnParentsLockDataEvent>("parentsLock");
        Record<OnCustomGameReceiveDataEvent>("custom");
        Record<OnAllDataReceivedEvent>("all");
    }

    // Dispatches the answer and steps until its last event, or until `lastText` was logged
    // when the answer is not meant to get that far.
    void Dispatch(const std::string& json, const std::string& lastText = "") {
        // This call returns before anything is delivered; the waits below step the loop until the
        // events have arrived.
        TBModulesDataServices::ParseAndSendToModules(json);
        if (lastText.empty()) {
            // The journal must hold no "all" from an earlier answer, or this wait ends at once.
            // Tests that dispatch repeatedly therefore clear it first. A timeout leaves Dispatch
            // alone, and the calling test carries on with its own checks.
            ASSERT_TRUE(WaitFor([this] { return !journal.empty() && journal.back() == "all"; }));
        } else {
            ASSERT_TRUE(WaitFor([&] { return log().Contains(lastText); }));
            // The short extra run lets an event published after the error reach the journal, where
            // the caller expects none.
            Settle(0.1);
        }
    }

    // Returns a reference to the live record, so a test can preset a field before an answer and
    // read it afterwards.
    GameInformationData& Game() { return TBBase::Instance()->RuntimeCoreData().gameInformationData; }

    std::vector<std::string> journal;

private:
    template <class TEvent>
    void Record(const std::string& name) {
        auto& event = TBBaseEventAggregator::GetEvent<TEvent>();
        // Events without a payload take a delegate with no parameter, the others one with a text.
        // The choice has to be made at compile time, because the branch not taken would not
        // compile for the given event type.
        if constexpr (std::is_same_v<typename TEvent::EventAction, engine::Delegate<void()>>) {
            event.Subscribe(typename TEvent::EventAction([this, name] { journal.push_back(name); }));
        } else {
            event.Subscribe(typename TEvent::EventAction(
                [this, name](const std::string& text) { journal.push_back(name + " " + text); }));
        }
    }
};

TEST_F(TBModulesDataServicesTest, FullAnswerArrivesInTheFixedOrderWithTheRecordFilledFirst) {
    GameInformationData seen;
    // The record is copied at the moment the event is delivered, so the checks on the copy prove
    // that the fields were filled before the event went out and not merely by the end.
    TBBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Subscribe(
        OnGameDataReceivedEvent::EventAction([&] { seen = Game(); }));

    TBModulesDataServices::ParseAndSendToModules(FullAnswer);
    EXPECT_THAT(journal, IsEmpty()) << "parsed off the main thread, delivered later";
    ASSERT_TRUE(WaitFor([this] { return !journal.empty() && journal.back() == "all"; }));

    EXPECT_THAT(journal, ElementsAre("game", R"(updater {"u":1})", R"(myCenter {"m":2})", R"(cp {"c":3})",
                                     R"(cp3 {"c3":4})", R"(account {"a":5})", R"(wechat {"w":6})",
                                     R"(referral {"r":7})", R"(huawei {"h":8})", R"(parentsLock {"p":9})",
                                     R"(custom "{\"lessons\":3}")", "all"));
    EXPECT_EQ(seen.countryCode, TBBaseCountryCode::US);
    EXPECT_EQ(seen.region, TBBaseRegion::Global);
    ASSERT_EQ(seen.regionsEndpoints.size(), 2u);
    EXPECT_EQ(seen.regionsEndpoints[1].region, "China");
    EXPECT_EQ(seen.regionsEndpoints[1].url, "https://c.invalid/");
    EXPECT_EQ(seen.storeURL, "https://store.invalid/app");
    EXPECT_TRUE(seen.reviewMode);
    EXPECT_EQ(seen.customGameData, "") << "custom data is stored with its own event";
    EXPECT_EQ(Game().customGameData, R"("{\"lessons\":3}")");

    engine::JsonDocument answer;
    ASSERT_TRUE(engine::Json::TryParseDocument(FullAnswer, answer));
    // The stored answer is the parsed document printed again with indentation, not the received
    // text. The next check pins the four-space indent and the key order without relying on the
    // same printer.
    EXPECT_EQ(TBModulesDataServices::LatestBackendData(), engine::Json::Dump(answer, true));
    EXPECT_TRUE(TBModulesDataServices::LatestBackendData().starts_with("{\n    \"code\": 0,\n    \"gameData\": {\n"));
}

TEST_F(TBModulesDataServicesTest, AnswerWithOnlyTheCodeGivesOnlyTheAllDataEvent) {
    // A value set beforehand shows that an answer without gameData leaves the record as it was,
    // instead of resetting it.
    Game().storeURL = "kept";
    Dispatch(R"({"code":0})");
    EXPECT_THAT(journal, ElementsAre("all"));
    EXPECT_EQ(TBModulesDataServices::LatestBackendData(), "{\n    \"code\": 0\n}");
    EXPECT_EQ(Game().storeURL, "kept");
}

TEST_F(TBModulesDataServicesTest, CountryAndRegionNamesIgnoreCaseAndUnknownNamesReadAsUnknown) {
    struct Case {
        std::string countryCode;
        std::string region;
        TBBaseCountryCode expectedCountry;
        TBBaseRegion expectedRegion;
        std::vector<std::string> warnings;
    };
    // A text made of digits is taken as the member's number: "2" reads as CN and "1" as Global. An
    // unknown name gives Unknown with a warning that quotes it. A bare 5 or null also gives
    // Unknown, but without a warning.
    const Case cases[] = {
        {R"("cn")", R"("china")", TBBaseCountryCode::CN, TBBaseRegion::China, {}},
        {R"("Cn")", R"("GLOBAL")", TBBaseCountryCode::CN, TBBaseRegion::Global, {}},
        {R"("2")", R"("1")", TBBaseCountryCode::CN, TBBaseRegion::Global, {}},
        {R"("XX")", R"("Mars")", TBBaseCountryCode::Unknown, TBBaseRegion::Unknown,
         {R"(The countryCode "XX" names no TBBaseCountryCode member)", R"(The region "Mars" names no TBBaseRegion member)"}},
        {"5", "null", TBBaseCountryCode::Unknown, TBBaseRegion::Unknown, {}},  // not texts
    };
    for (const auto& c : cases) {
        journal.clear();
        log().Clear();
        // No case expects JP, so each pass shows that the country was really written, Unknown
        // included.
        Game().countryCode = TBBaseCountryCode::JP;
        Game().region = TBBaseRegion::China;
        Dispatch(R"({"code":0,"gameData":{"countryCode":)" + c.countryCode + R"(,"region":)" + c.region +
                 R"(},"accountData":{"a":1}})");
        EXPECT_THAT(journal, ElementsAre("game", R"(account {"a":1})", "all")) << c.countryCode;
        EXPECT_EQ(Game().countryCode, c.expectedCountry) << c.countryCode;
        EXPECT_EQ(Game().region, c.expectedRegion) << c.region;
        // Comparing the number as well as the texts makes a surplus warning fail, and for the rows
        // with an empty list it demands that there is none.
        EXPECT_EQ(log().Count(engine::LogType::Warning, "TBModulesDataServices: "),
                  static_cast<int>(c.warnings.size()));
        for (const auto& warning : c.warnings) EXPECT_TRUE(log().Contains(engine::LogType::Warning, warning)) << warning;
    }
}

TEST_F(TBModulesDataServicesTest, SectionsAreRePrintedCompactAndNullOrMissingSectionsPublishNothing) {
    // Objects, arrays and plain texts all pass as sections and lose their outer spacing: [ 1, "x
    // y", {"z": 0.5} ] arrives as [1,"x y",{"z":0.5}]. The space inside "x y" belongs to the value
    // and stays.
    Dispatch("{\n  \"code\" : 0,\n  \"accountData\" : {\n    \"a\" :   1\n  },\n  \"wechatData\": null,\n"
             "  \"myCenterData\": [ 1, \"x y\", {\"z\": 0.5} ],\n  \"updaterData\": \"text\",\n"
             "  \"gameData\": null\n}");
    // The updater section comes last but one in the answer yet is delivered first, since the order
    // is the dispatcher's. The null sections leave no entry, not even one with an empty payload.
    EXPECT_THAT(journal, ElementsAre(R"(updater "text")", R"(myCenter [1,"x y",{"z":0.5}])", R"(account {"a":1})", "all"));
}

TEST_F(TBModulesDataServicesTest, CustomGameDataIsStoredAsItsPrintedText) {
    struct Case {
        std::string value;
        std::string stored;  // empty: nothing stored or published
    };
    // Printing keeps the quotes of a JSON text, so an empty text becomes two quote characters and
    // still counts as data. An object is stored without its inner spaces. A null is the one value
    // here that is treated as no data.
    const Case cases[] = {
        {R"("")", R"("")"},  // two quote characters are not blank
        {R"("  ")", R"("  ")"},
        {R"({"k": [1]})", R"({"k":[1]})"},
        {"null", ""},
    };
    for (const auto& c : cases) {
        journal.clear();
        // Resetting the field keeps the value of the previous row from passing as the result of
        // this one, which matters for null, where nothing is stored.
        Game().customGameData = "";
        Dispatch(R"({"code":0,"customGameData":)" + c.value + "}");
        EXPECT_EQ(Game().customGameData, c.stored) << c.value;
        if (c.stored.empty()) {
            EXPECT_THAT(journal, ElementsAre("all")) << c.value;
        } else {
            EXPECT_THAT(journal, ElementsAre("custom " + c.stored, "all")) << c.value;
        }
    }
    journal.clear();
    // An answer that lacks the key altogether behaves like the null row above: just the closing
    // event arrives.
    Dispatch(R"({"code":0})");
    EXPECT_THAT(journal, ElementsAre("all"));
}

TEST_F(TBModulesDataServicesTest, FailingStepEndsTheAnswerWithAnErrorLineNamingStepAndValue) {
    struct Case {
        std::string json;
        std::string error;
        std::vector<std::string> delivered;
    };
    // The first four rows are valid JSON that fails on a field inside gameData; the last two fail
    // at the parse step, one as broken text and one as an array where an object is needed. In the
    // second row one bad element fails the whole list although the element before it is complete.
    const Case cases[] = {
        {R"({"code":0,"gameData":{"regionsEndpoints":{"region":"Global"}},"accountData":{}})",
         R"(Step regionsEndpoints failed: the value is not an array: {"region":"Global"})", {}},
        {R"({"code":0,"gameData":{"regionsEndpoints":[{"region":"Global","url":"u"},{"region":"China"}]}})",
         R"(Step regionsEndpoints failed: an element is not an object with the texts "region" and "url": {"region":"China"})", {}},
        {R"({"code":0,"gameData":{"regionsEndpoints":[7]}})", R"(Step regionsEndpoints failed: an element is not an object)", {}},
        {R"({"code":0,"gameData":{"reviewMode":"yes"}})", R"(Step reviewMode failed: the value is not a boolean: "yes")", {}},
        {R"({"code":0,"gameData":{"countryCode":"CN"},"updaterData":{})", "Step parse failed: the answer is not JSON", {}},
        {R"([{"code":0}])", R"(Step parse failed: the answer is not a JSON object: [{"code":0}])", {}},
    };
    for (const auto& c : cases) {
        journal.clear();
        // The log has to be emptied for each row: the error expected in the third row is also the
        // beginning of the second row's line, so an old entry would end the wait too early.
        log().Clear();
        Game().countryCode = TBBaseCountryCode::JP;
        Dispatch(c.json, c.error);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBModulesDataServices: " + c.error)) << c.json;
        // Even the closing all-data event is withheld, so a listener waiting for it hears nothing
        // about a failed answer.
        EXPECT_THAT(journal, IsEmpty()) << c.json;
        EXPECT_EQ(Game().countryCode, TBBaseCountryCode::JP) << "a failed game data step stores nothing";
    }
    // The last two rows did not parse, so the text of the fourth is still held. That answer failed
    // at reviewMode, which shows that the text is kept once parsing succeeds, whatever happens to
    // the sections.
    EXPECT_EQ(TBModulesDataServices::LatestBackendData(), "{\n    \"code\": 0,\n    \"gameData\": {\n"
                                                          "        \"reviewMode\": \"yes\"\n    }\n}")
        << "kept from the last answer that parsed";
}

TEST_F(TBModulesDataServicesTest, TryGetDataAsStringAnswersFalseForMissingOrNull) {
    engine::JsonDocument object;
    ASSERT_TRUE(engine::Json::TryParseDocument(R"({"a": {"b": [true, null]}, "n": null, "s": "x\"y"})", object));
    // The leftover value shows that the output is emptied on a false result, so a caller cannot
    // pick up the text of an earlier lookup.
    std::string text = "left over";
    EXPECT_FALSE(TBModulesDataServices::TryGetDataAsString(object, "missing", text));
    EXPECT_EQ(text, "");
    text = "left over";
    EXPECT_FALSE(TBModulesDataServices::TryGetDataAsString(object, "n", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(TBModulesDataServices::TryGetDataAsString(object, "a", text));
    EXPECT_EQ(text, R"({"b":[true,null]})");
    EXPECT_TRUE(TBModulesDataServices::TryGetDataAsString(object, "s", text));
    // A text value comes back as JSON, with its quotes and escapes, and not as the bare characters
    // x"y.
    EXPECT_EQ(text, R"("x\"y")");
}

}  // namespace
}  // namespace TB::Base

namespace TB::Base {
namespace {

// The development backend serves this sample to every run; it must go through whole.
TEST_F(TBModulesDataServicesTest, TheDevelopmentBackendsSampleIsDispatchedWithoutAProblem) {
    std::string sample = engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/config.json");
    ASSERT_FALSE(sample.empty());
    // The placeholder is 8 characters long, which is the length replaced below. The search resumes
    // at the same position, and the loop ends because the inserted address does not contain the
    // placeholder.
    for (auto at = sample.find("{{self}}"); at != std::string::npos; at = sample.find("{{self}}", at)) {
        sample.replace(at, 8, "http://127.0.0.1:1");
    }
    Dispatch(sample);
    EXPECT_EQ(journal.front(), "game");
    // Unknown is what an unrecognised country name reads as, so this requires the sample to name a
    // real member.
    EXPECT_NE(Game().countryCode, TBBaseCountryCode::Unknown);
    EXPECT_FALSE(Game().customGameData.empty());
    // Counting by class name catches a complaint from any step of the dispatch, including warnings
    // that would not have stopped the events.
    EXPECT_EQ(log().Count(engine::LogType::Warning, TBModulesDataServices::ClassName), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error, TBModulesDataServices::ClassName), 0);
}

}  // namespace
}  // namespace TB::Base
