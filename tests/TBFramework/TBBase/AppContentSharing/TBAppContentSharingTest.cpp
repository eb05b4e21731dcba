#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharing.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharingDeepLinker.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "android/TBAppContentSharingStandIn.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Base64.h"

namespace TB::Base::AppContentSharing {
namespace {

using ::testing::ElementsAre;
using SharingAction = TBAppContentSharingDeepLinker::SharingAction;
using Utilities::DeepLinker::TBDeepLinker;

constexpr const char* App = "com.tobrik.quillora";

// URL-safe Base64 without padding, as the other apps write it.
std::string UrlSafe(std::string_view text) {
    // Encodes normally, strips the padding and then swaps the two letters that have a meaning of
    // their own in URLs: plus becomes minus, slash becomes underscore. For example, "f" gives
    // "Zg==" and ends as "Zg".
    std::string encoded = engine::Base64::Encode(text);
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    for (char& c : encoded) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return encoded;
}

TEST(TBAppContentSharingLinkTest, DecodesTheRequestOfALinkAddressedToThisApp) {
    const std::string link = std::string(App) + "://TBAppContentSharing?action=SendText&packageName=com.tobrik.other" +
                             "&contentName=" + UrlSafe("笔记?") + "&content=" + UrlSafe("写字 >>> ~~~");
    TBAppContentSharingDeepLinker::SharingRequest request;
    std::string error;
    ASSERT_TRUE(TBAppContentSharingDeepLinker::TryDecodeLink(link, App, request, error)) << error;
    EXPECT_EQ(request.action, SharingAction::SendText);
    EXPECT_EQ(request.packageName, "com.tobrik.other");
    EXPECT_EQ(request.contentName, "笔记?");
    EXPECT_EQ(request.content, "写字 >>> ~~~");
    // Guards the sample itself: if the text were changed so that neither letter occurred, the test
    // would no longer cover the swapped alphabet.
    EXPECT_NE(UrlSafe("写字 >>> ~~~").find_first_of("-_"), std::string::npos) << "the alphabet's URL-safe letters are used";
}

TEST(TBAppContentSharingLinkTest, ValuesArePaddedMatchedByExactKeysAndLaterKeysWin) {
    // The decoder has to restore the padding: "Zg" lacks two signs and gives "f", "Zm8" lacks one
    // and gives "fo", "Zm9v" lacks none and gives "foo". An action that matches no name exactly,
    // in a different case or as a number, does not count as one. In the last row everything after
    // the first equals sign belongs to note, so packageName stays empty, and an empty content is
    // valid.
    const struct {
        const char* query;
        SharingAction action;
        const char* packageName;
        const char* contentName;
        const char* content;
    } cases[] = {
        {"action=Request&contentName=Zg&content=Zm8", SharingAction::Request, "", "f", "fo"},  // 4n+2, 4n+3
        {"action=sendtext&content=Zm9v", SharingAction::None, "", "", "foo"},                   // names are exact
        {"action=2&action=SendFile", SharingAction::SendFile, "", "", ""},
        {"packageName=a&packageName=b%20c", SharingAction::None, "b%20c", "", ""},              // not percent-decoded
        {"xcontent=Zm9v&note=packageName=evil&content=", SharingAction::None, "", "", ""},      // no key inside another
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        TBAppContentSharingDeepLinker::SharingRequest request;
        std::string error;
        // The host is "share" here and "TBAppContentSharing" in the test above. Both decode, so it
        // is the app's identifier in the scheme that addresses the link.
        ASSERT_TRUE(TBAppContentSharingDeepLinker::TryDecodeLink(std::string(App) + "://share?" + c.query, App, request,
                                                                error))
            << error;
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.packageName, c.packageName);
        EXPECT_EQ(request.contentName, c.contentName);
        EXPECT_EQ(request.content, c.content);
    }
}

TEST(TBAppContentSharingLinkTest, RefusesLinksForOtherAppsAndValuesThatAreNotBase64) {
    // The first three fail on the address: another app's scheme, a web link with a different host,
    // and text with no scheme at all. The last two are addressed correctly but carry bad values: a
    // single Base64 letter holds six bits, less than one byte, and an exclamation mark is not in
    // the alphabet.
    const std::vector<std::string> links = {"com.tobrik.other://share?action=SendText",
                                            "https://evil.example/share?action=SendText", "not a link",
                                            std::string(App) + "://share?action=SendText&content=Z",
                                            std::string(App) + "://share?contentName=Zm9v!"};
    for (const auto& link : links) {
        TBAppContentSharingDeepLinker::SharingRequest request;
        std::string error;
        EXPECT_FALSE(TBAppContentSharingDeepLinker::TryDecodeLink(link, App, request, error)) << link;
        // A refusal has to give its reason, because that text ends up in the log when a real link
        // is ignored.
        EXPECT_FALSE(error.empty());
    }
    TBAppContentSharingDeepLinker::SharingRequest request;
    std::string error;
    EXPECT_TRUE(TBAppContentSharingDeepLinker::TryDecodeLink("https://com.tobrik.quillora/share?action=Request", App,
                                                            request, error))
        << "the package may also be the host";
}

class TBAppContentSharingTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Links count as addressed to this app only if they carry this identifier, so it must
        // match the one ArriveByLink writes.
        engine::Application::SetIdentifier(App);
        TBFrameworkRegistry::RegisterImplementations();
    }
    void StartOnAndroid() {
        // The platform has to be set before StaticInitialize; on the default platform the same
        // call leaves sharing without a native class.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        TBAppContentSharing::StaticInitialize();
        native = android::TBAppContentSharingStandIn::Current();
    }
    // Plays the arrival of a link: the access point and its URL are stored first, then the app
    // gains focus, which makes the deep linker read them. With the order reversed, the focus event
    // would find nothing.
    void ArriveByLink(const std::string& query) {
        engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointKey, "tbappcontentsharing");
        engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointURLKey, std::string(App) + "://TBAppContentSharing?" + query);
        runtime().SendApplicationFocus(true);
    }
    // Null until StartOnAndroid has run.
    std::shared_ptr<android::TBAppContentSharingStandIn> native;
};

TEST_F(TBAppContentSharingTest, AnIncomingLinkRaisesItsRequestOnce) {
    StartOnAndroid();
    // The linker has to be running before the link arrives, since it reacts to the focus event.
    TBDeepLinker::Instance().Initialize();
    std::vector<std::string> raised;
    TBAppContentSharing::OnActionTriggered.Add(
        [&](std::string packageName, SharingAction action, std::string contentName, std::string content) {
            // Joins all four arguments into one string, so that a single comparison also catches
            // swapped ones.
            raised.push_back(packageName + "|" + TBAppContentSharingDeepLinker::ToString(action) + "|" + contentName + "|" +
                             content);
        });
    ArriveByLink("action=SendText&packageName=p&contentName=" + UrlSafe("name") + "&content=" + UrlSafe("text"));
    EXPECT_THAT(raised, ElementsAre("p|SendText|name|text"));
    // The first arrival used up the stored link, so neither a run by hand nor a change of focus
    // raises it again.
    TBDeepLinker::Instance().TryToRunAccessPoint();
    runtime().SendApplicationFocus(false);
    EXPECT_EQ(raised.size(), 1u) << "nothing without a new link";

    // Percent signs are not in the Base64 alphabet, so decoding fails and no request is raised.
    // The stored link is cleared all the same, which keeps a bad link from being tried again at
    // every focus.
    ArriveByLink("action=SendText&packageName=p&content=%%%");
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Ignored a content-sharing link: the content is not URL-safe Base64"));
    EXPECT_FALSE(TBDeepLinker::HasAccessPointData());
}

TEST_F(TBAppContentSharingTest, OutgoingCallsReachTheNativeClassOnAndroidOnly) {
    // Without Android the call only logs a warning. StartOnAndroid then runs StaticInitialize a
    // second time, and that call must still pick up the native class.
    TBAppContentSharing::StaticInitialize();
    TBAppContentSharing::SendText("com.tobrik.other", "note", "hello");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "SendText needs the native content-sharing class"));

    StartOnAndroid();
    ASSERT_NE(native, nullptr);
    TBAppContentSharing::SendText("com.tobrik.other", "note", "hello");
    TBAppContentSharing::RequestContent("com.tobrik.other", "book");
    // Exactly two calls also shows that the text sent before the switch to Android was not kept
    // and delivered late.
    ASSERT_EQ(native->Calls().size(), 2u);
    EXPECT_THAT(native->Calls()[0].args, ElementsAre("com.tobrik.other", "note", "hello"));
    EXPECT_EQ(native->Calls()[1].method, "request");
}

TEST_F(TBAppContentSharingTest, AContentNameCannotTakeTheCachedFileOutOfTheCacheFolder) {
    StartOnAndroid();
    // The control characters make sure that the data is written as raw bytes and not treated as
    // text.
    const std::string bytes = "\x01\x02 picture";
    ASSERT_TRUE(TBAppContentSharing::AndroidWriteAllBytesToCacheAndSend(
        "com.tobrik.other", "../../shared_prefs/x.xml",
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
    const auto& sent = native->Calls().back();
    ASSERT_EQ(sent.method, "sendCachedFile");
    EXPECT_EQ(sent.args[1], "../../shared_prefs/x.xml") << "the other app still learns the name";
    const std::string fileName = sent.args[2];
    // A search limited to position 0 tests for a prefix. The slashes of the name become
    // underscores and its leading dots are dropped, which leaves one plain file name with no
    // folder in it. What follows the last underscore is not checked.
    EXPECT_EQ(fileName.rfind("_.._shared_prefs_x.xml_", 0), 0u) << fileName;
    std::string written;
    ASSERT_TRUE(engine::AtomicFile::Read(native->CacheFolder() / fileName, written));
    EXPECT_EQ(written, bytes);

    // Slash, backslash and colon each become an underscore, leading dots are dropped, and letters
    // outside ASCII stay. A name with nothing left falls back to "content".
    const struct {
        const char* name;
        const char* safe;
    } names[] = {{"", "content"}, {"...", "content"}, {"a/b\\c:d", "a_b_c_d"}, {"字帖", "字帖"}, {".hidden", "hidden"}};
    for (const auto& n : names) EXPECT_EQ(TBAppContentSharing::SafeFileName(n.name), n.safe) << n.name;
    // The limit is in bytes, as size() counts them, not in characters.
    EXPECT_LE(TBAppContentSharing::SafeFileName(std::string(500, 'x')).size(), 120u);
}

TEST_F(TBAppContentSharingTest, ReadsTheBytesOfAContentAddressThroughTheNativeCopy) {
    StartOnAndroid();
    const auto copy = dataPath() / "copy.bin";
    ASSERT_TRUE(engine::AtomicFile::Write(copy, "abc"));
    native->SetContentCopy("content://docs/1", copy.string());
    const auto bytes = TBAppContentSharing::AndroidReadAllBytes("content://docs/1");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
    // An address without a copy gives no value at all, which callers can tell from an empty file.
    EXPECT_FALSE(TBAppContentSharing::AndroidReadAllBytes("content://docs/2"));
    native->SetTreeFile("content://tree/a", "book.pdf", "content://tree/a/book.pdf");
    EXPECT_EQ(TBAppContentSharing::AndroidFindFileFromTreeUri("content://tree/a", "book.pdf"), "content://tree/a/book.pdf");
    // A file that is not in the tree gives an empty string, not an error.
    EXPECT_EQ(TBAppContentSharing::AndroidFindFileFromTreeUri("content://tree/a", "other.pdf"), "");
}

}  // namespace
}  // namespace TB::Base::AppContentSharing
