/*
 * Follows a picture from a link in a web page to the notice that returns it as a PNG data address.
 * A click on the link opens a sheet, the chosen source supplies a file, the file is reduced to fit
 * 1024 pixels, and the page receives it in an event. The gallery and camera pictures have
 * different shapes, so the size that arrives also tells which source was used. Pages that the app
 * did not open itself must get nothing.
 */
#include "app/media/QLChoosePictureForWebview.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "TBFramework/TBNativeUtilities/TBNativeActionSheet.h"
#include "android/dialogs/HeadlessNativeDialogs.h"
#include "android/gallery/FolderGallery.h"
#include "app/media/WebViewHelper.h"
#include "engine/core/Application.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Base64.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using Base::WebView::TBBaseWebView;
using Utils::QLChoosePictureForWebview;

// One flat colour, so a scaled copy can be checked at any pixel without allowing for blending
// between neighbours.
std::vector<uint8_t> Picture(int width, int height) {
    engine::Texture2D texture(width, height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height, engine::Color32(200, 40, 40, 255));
    texture.SetPixels32(pixels);
    return texture.EncodeToPNG();
}

// Bytes that cannot be decoded give 0 x 0, so a broken picture shows up as a failed size
// comparison.
std::pair<int, int> SizeOf(std::span<const uint8_t> bytes) {
    engine::Texture2D texture;
    if (!texture.LoadImage(bytes)) return {0, 0};
    return {texture.width(), texture.height()};
}

TEST(QLChoosePictureForWebviewTest, PicturesLargerThan1024PixelsAreScaledDownToFitAndOthersSentAsTheyAre) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // The longer side becomes 1024 and the other is scaled and cut down: 2000 * 1024 / 3000 =
    // 682.67 gives 682, and 10 * 1024 / 1025 = 9.99 gives 9.
    for (const Case& c : {Case{3000, 2000, 1024, 682}, Case{2000, 3000, 682, 1024}, Case{1025, 10, 1024, 9}}) {
        const auto reduced = QLChoosePictureForWebview::Reduce(Picture(c.width, c.height));
        EXPECT_EQ(SizeOf(reduced), std::make_pair(c.expectedWidth, c.expectedHeight)) << c.width << "x" << c.height;
        engine::Texture2D texture;
        ASSERT_TRUE(texture.LoadImage(reduced));
        // The remainder keeps x inside the picture whatever its width, and row 5 exists even in
        // the lowest result, which is 9 high.
        EXPECT_EQ(texture.GetPixel(100 % c.expectedWidth, 5).r, 200) << "a flat colour stays flat";
    }
    // 1024 x 1024 sits exactly on the limit and must not be encoded again. Bytes that are no
    // picture at all also come back unchanged.
    for (const auto& bytes : {Picture(800, 600), Picture(1024, 1024), std::vector<uint8_t>{'n', 'o', 't'}}) {
        EXPECT_EQ(QLChoosePictureForWebview::Reduce(bytes), bytes) << "sent with its own bytes";
    }
}

// Serves a page with the picture link and fills a gallery folder and a camera photo, then offers
// the steps the tests share: choosing a row, asking on Android, and reading what the page was
// sent.
class ChoosePictureForPageTest : public Base::WebView::testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        server.server().Get("/photo", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<title>Photo</title><a href='webview://checkpermission?type=photo'>Pick</a>", "text/html");
        });
        const auto folder = dataPath() / "picks";
        const auto picture = Picture(2000, 1000);
        ASSERT_TRUE(engine::AtomicFile::Write(folder / "big.png", std::string(picture.begin(), picture.end())));
        auto gallery = android::FolderGallery::Current();
        ASSERT_TRUE(gallery);
        gallery->SetPickFolder(folder);
        // A tall picture, where the gallery's is wide: 600 * 1024 / 1500 = 409.6, so the camera
        // yields 409 x 1024 and the gallery 1024 x 512.
        const auto photo = Picture(600, 1500);
        ASSERT_TRUE(engine::AtomicFile::Write(folder / "camera" / "photo.png", std::string(photo.begin(), photo.end())));
        gallery->SetCameraPhoto(folder / "camera" / "photo.png");
    }
    // The child's choice on the sheet that asks between the gallery (0) and the camera (1).
    void Choose(int row) {
        using Sheet = NativeUtilities::ActionSheet::TBNativeActionSheetEngineEditor;
        // The sheet appears some time after the click, so frames are stepped until it exists;
        // reading its options straight away could meet a null sheet.
        ASSERT_TRUE(StepUntilRealTime([] { return Sheet::Current() != nullptr; }));
        const auto options = Sheet::Current()->Options();
        ASSERT_EQ(options.size(), 2u);
        EXPECT_EQ(options[0]->optionText->text(), "照片");
        EXPECT_EQ(options[1]->optionText->text(), "相机");
        options[static_cast<size_t>(row)]->_button->Press();
    }
    // The page asks for a picture on Android; the sheet and the permission questions take `answers`.
    void AskOnAndroid(const std::vector<std::string>& answers) {
        // The platform must be switched before the page asks, because it decides which sheet is
        // shown and whether the camera needs permission.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        auto dialogs = android::HeadlessNativeDialogs::Current();
        ASSERT_GE(WebViewHelper::Open(Url("/photo"), false, Base::WebView::WebViewOrientation::Landscape, true, false), 0);
        ASSERT_TRUE(WaitForPage());
        // The answers are scripted before the click, so that they are ready when the first dialog
        // opens.
        dialogs->ScriptAnswers(answers);
        ASSERT_TRUE(Page()->ClickLink("Pick"));
        ASSERT_TRUE(StepUntilRealTime([&] { return dialogs->Dialogs().size() >= 2; }, 5.0)) << "the sheet, then the camera's question";
        EXPECT_TRUE(dialogs->Dialogs()[0].isActionSheet);
    }
    std::pair<int, int> SentPictureSize() {
        EXPECT_TRUE(StepUntilRealTime([&] { return !Notices().empty(); }));
        // EXPECT_TRUE records a failure but does not return, so this check keeps front() from
        // being called on an empty list.
        if (Notices().empty()) return {};
        const std::string prefix = "image=data:image/png;base64,";
        // Notices() builds a new list on each call, so the text is copied out; a reference into
        // that temporary would dangle after this line.
        const std::string detail = Notices().front();
        EXPECT_TRUE(detail.starts_with(prefix)) << detail.substr(0, 200);
        const auto bytes = engine::Base64::Decode(detail.substr(prefix.size()));
        return bytes ? SizeOf(*bytes) : std::pair<int, int>{};
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> details;
        // The page can receive other events too, so only AppNotify events whose detail starts with
        // image= count as a sent picture.
        for (const auto& event : Page()->PageEvents())
            if (event.type == "AppNotify" && event.detail.starts_with("image=")) details.push_back(event.detail);
        return details;
    }
};

// The app's page asks for a picture: the gallery's 2000 × 1000 picture reaches it as a
// 1024 × 512 PNG data address in the window event 'AppNotify'.
TEST_F(ChoosePictureForPageTest, TheAppsOwnPageGetsThePickedPictureReducedAsAPngDataAddress) {
    ASSERT_GE(WebViewHelper::Open(Url("/photo"), false, Base::WebView::WebViewOrientation::Landscape, true, false), 0);
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->ClickLink("Pick"));
    Choose(0);
    EXPECT_EQ(SentPictureSize(), std::make_pair(1024, 512));
}

TEST_F(ChoosePictureForPageTest, APhotoTakenWithTheCameraReachesThePageReducedToo) {
    ASSERT_GE(WebViewHelper::Open(Url("/photo"), false, Base::WebView::WebViewOrientation::Landscape, true, false), 0);
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->ClickLink("Pick"));
    Choose(1);
    EXPECT_EQ(SentPictureSize(), std::make_pair(409, 1024));
}

// On Android the sheet is the native one and the camera is asked for first: a grant takes the
// photo, a refusal sends nothing.
TEST_F(ChoosePictureForPageTest, OnAndroidAGrantedCameraTakesThePhoto) {
    AskOnAndroid({"相机", "yes", "yes"});
    EXPECT_EQ(SentPictureSize(), std::make_pair(409, 1024));
}

TEST_F(ChoosePictureForPageTest, OnAndroidARefusedCameraSendsNothing) {
    AskOnAndroid({"相机", "no", "no"});
    // Nothing signals that a picture will not come, so the test lets real time pass before it
    // checks for silence.
    StepForRealTime(0.5);
    EXPECT_TRUE(Notices().empty());
}

// A page opened by other means (or one a link led to on another host) gets no picture.
TEST_F(ChoosePictureForPageTest, APageTheAppDidNotOpenGetsNoPicture) {
    // Sets up the helper without opening a page through it. The page is then opened directly on
    // the web view, so the helper does not count it as the app's own.
    WebViewHelper::Initialize();
    ASSERT_GE(TBBaseWebView::OpenWebView(Url("/photo")), 0);
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->ClickLink("Pick"));
    StepForRealTime(0.3);
    EXPECT_TRUE(Notices().empty());
    // The logged reason shows that the request arrived and was turned down; an empty list alone
    // could also mean that the click did nothing.
    EXPECT_TRUE(log().Contains("a picture is only for the app's own pages"));
}

}  // namespace
}  // namespace TB::QL
