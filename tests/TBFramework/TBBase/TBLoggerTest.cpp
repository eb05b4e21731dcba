/*
 * Checks when the framework's logger writes and what its lines look like. The logger keeps a set
 * of named owners: it is on at the start, and a Disable that leaves no owner switches it off. The
 * last test sends addresses with secrets through each logging form and compares the result with
 * the masked text, reading the engine's captured log back by position.
 */
#include "TBFramework/TBBase/TBLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"
#include "engine/testing/EngineTest.h"
#include "platform/engine/diagnostics/SecretAddresses.h"

using TB::Base::TBLogger;

namespace {

class TBLoggerTest : public engine::testing::EngineTest {};

TEST_F(TBLoggerTest, OnAtStartAndOffOnlyWhenTheLastOwnerLeaves) {
    EXPECT_TRUE(TBLogger::IsEnabled());
    TBLogger::Enable("A");
    TBLogger::Enable("B");
    // Owners are a set, not a counter: B enables twice, yet one Disable("B") further down is
    // enough to remove it.
    TBLogger::Enable("B");
    TBLogger::Disable("A");
    EXPECT_TRUE(TBLogger::IsEnabled());
    // Each remaining owner is followed by a comma and a space, the last one too.
    EXPECT_TRUE(log().Contains("<color=green>TBLogger</color>: Logger disabled by A, remaining owners: B, "));
    TBLogger::Disable("B");
    EXPECT_FALSE(TBLogger::IsEnabled());
    EXPECT_TRUE(log().Contains("Logger disabled by B, remaining owners: ")) << "logged before switching off";

    // Emptied so that the next check sees just the line written while the logger is off.
    log().Clear();
    TBLogger::Log("tag", "dropped");
    EXPECT_TRUE(log().Lines().empty());
    TBLogger::Enable("");
    EXPECT_FALSE(TBLogger::IsEnabled()) << "an owner without a type does nothing";
    TBLogger::Enable("C");
    EXPECT_TRUE(log().Contains("Logger enabled by C"));
}

TEST_F(TBLoggerTest, DisableOfAStrangerStillSwitchesOffWithoutOwners) {
    // This name never enabled the logger. Removing it changes no owner, but the set is empty
    // afterwards, and that alone decides that the logger goes off.
    TBLogger::Disable("Stranger");
    EXPECT_FALSE(TBLogger::IsEnabled());
    EXPECT_TRUE(log().Contains("Logger disabled by Stranger, remaining owners: "));
}

TEST_F(TBLoggerTest, TagsAndTypes) {
    TBLogger::Log("<color=orange>TBBase</color>", "Initializing!");
    TBLogger::LogError("TBBaseUIS", "No region data!! please check backend data.");
    // The form that takes a type has no tag, so the message is written as it is. The tagged forms
    // put the tag, a colon and a space in front.
    TBLogger::Log(engine::LogType::Warning, "plain");
    const auto lines = log().Lines();
    // Stops the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "<color=orange>TBBase</color>: Initializing!");
    EXPECT_EQ(lines[1].type, engine::LogType::Error);
    EXPECT_EQ(lines[1].message, "TBBaseUIS: No region data!! please check backend data.");
    EXPECT_EQ(lines[2].type, engine::LogType::Warning);
    EXPECT_EQ(lines[2].message, "plain");
}

// Framework lines quote configured addresses (the data fetcher's, the privacy service's, web
// requests', the deep linker's): whichever form logs one, its secrets are masked.
TEST_F(TBLoggerTest, EveryFormMasksTheSecretsOfTheAddressesItQuotes) {
    for (const auto& c : engine::testing::SecretAddresses) {
        SCOPED_TRACE(c.address);
        // Each address starts with an empty log, so the five lines it produces sit at positions 0
        // to 4.
        log().Clear();
        const std::string address = c.address;
        TBLogger::Log("<color=orange>TBBase</color>", "Request: " + address + " | ");
        TBLogger::Log(engine::LogType::Warning, "url " + address);
        TBLogger::LogError("TBWebRequest", "Request failed. Url: " + address);
        TBLogger::LogException(std::runtime_error("cannot open " + address));
        // The exception pointer form has to unwrap the exception to reach its text, so it is tried
        // beside the form that takes the exception itself.
        TBLogger::LogException(std::make_exception_ptr(std::runtime_error("cannot open " + address)));
        const auto lines = log().Lines();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0].message, "<color=orange>TBBase</color>: Request: " + std::string(c.masked) + " | ");
        EXPECT_EQ(lines[1].message, "url " + std::string(c.masked));
        EXPECT_EQ(lines[2].message, "TBWebRequest: Request failed. Url: " + std::string(c.masked));
        EXPECT_EQ(lines[3].type, engine::LogType::Exception);
        EXPECT_EQ(lines[4].message, "cannot open " + std::string(c.masked));
        // Searches the whole log, so a secret left in any of the five lines fails even where the
        // line itself was not compared above.
        EXPECT_FALSE(log().Contains(c.secret));
        // The web view builds its log text separately, so its masking is checked against the same
        // table.
        EXPECT_EQ(TB::Base::WebView::TBBaseWebViewLogText::Address(address).find(c.secret), std::string::npos);
    }
}

}  // namespace
