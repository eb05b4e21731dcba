/*
 * Drives the image file camera through the interface that `Backends` hands out, and reaches for
 * `ImageFileCamera::Current` only to choose its picture or its devices. A feed is opened first and
 * played second. Engine frames are then stepped by hand, and after each step the feed says whether
 * a new camera frame came. Refusals are checked twice, by the null answer and by the error in the
 * log. The last test swaps in another camera and takes it out again.
 */
#include "sdk/camera/ImageFileCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"
#include "sdk/Backends.h"

namespace {

using sdk::camera::CameraDevice;
using sdk::camera::CameraFeed;
using sdk::camera::ImageFileCamera;

class ImageFileCameraTest : public engine::testing::EngineTest {
protected:
    // The app reaches the cameras only through the interface.
    static std::shared_ptr<sdk::camera::Camera> Camera() { return sdk::Backends::Camera(); }
    // How many of `frames` engine frames of `seconds` each brought a new camera frame.
    int NewFrames(CameraFeed& feed, int frames, float seconds) {
        // Each step adds at most one, however many camera intervals fit into it: a step of 0.1 s
        // spans three frames at 30 a second and still counts as one.
        int updated = 0;
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
            updated += feed.didUpdateThisFrame() ? 1 : 0;
            EXPECT_EQ(feed.didUpdateThisFrame(), feed.didUpdateThisFrame()) << "asked twice in a frame, one answer";
        }
        return updated;
    }
};

TEST_F(ImageFileCameraTest, APlayingFeedGetsFramesAtItsRateOfColourBarsNearTheSizeAskedFor) {
    const auto devices = Camera()->devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, ImageFileCamera::DefaultDeviceName);
    EXPECT_FALSE(devices[0].isFrontFacing);

    // The size asked for is a wish: 1200 x 700 is answered with 1280 x 720, so callers must read
    // the size from the feed.
    auto feed = Camera()->Open("", 1200, 700, 30);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->width(), 1280);
    EXPECT_EQ(feed->height(), 720);
    // The two corners lie in the first and the last column, so a picture mirrored left to right
    // would fail here.
    EXPECT_EQ(feed->frame().GetPixel(0, 0), (engine::Color32{255, 255, 255, 255})) << "white bar on the left";
    EXPECT_EQ(feed->frame().GetPixel(1279, 719), (engine::Color32{0, 0, 0, 255})) << "black bar on the right";
    EXPECT_EQ(NewFrames(*feed, 3, 0.1f), 0) << "nothing before Play";

    feed->Play();
    EXPECT_FALSE(feed->didUpdateThisFrame()) << "the first frame comes in the next engine frame";
    // The step is half the camera's interval, so new frames fall on steps 1, 3, 5 and so on up to
    // 29, which makes 15.
    EXPECT_EQ(NewFrames(*feed, 29, 1.0f / 60.0f), 15) << "one at once, then one every 1/30 s";
    feed->Pause();
    EXPECT_FALSE(feed->isPlaying());
    // A whole second passes while paused, enough for 30 camera frames, and none may come.
    EXPECT_EQ(NewFrames(*feed, 10, 0.1f), 0);
}

TEST_F(ImageFileCameraTest, EveryFrameIsThePictureOfTheFileShown) {
    engine::Texture2D picture(4, 2);
    // The marked pixel is in a far corner and its three channels differ, so a flipped picture or
    // swapped channels cannot pass.
    picture.SetPixel(3, 1, {10, 20, 30, 255});
    const auto png = picture.EncodeToPNG();
    const auto file = dataPath() / "card.png";
    ASSERT_TRUE(engine::AtomicFile::Write(file, std::string(png.begin(), png.end())));
    ASSERT_TRUE(ImageFileCamera::Current()->ShowFile(file));

    // A shown file keeps its own size: 2048 x 2048 is asked for and the feed stays 4 x 2.
    auto feed = Camera()->Open(ImageFileCamera::DefaultDeviceName, 2048, 2048, 30);
    ASSERT_NE(feed, nullptr);
    feed->Play();
    EXPECT_EQ(NewFrames(*feed, 2, 0.1f), 2);
    EXPECT_EQ(feed->width(), 4);
    EXPECT_EQ(feed->height(), 2);
    EXPECT_EQ(feed->frame().GetPixel(3, 1), (engine::Color32{10, 20, 30, 255}));

    // One file is there but holds no picture, the other does not exist; each call answers false
    // and logs one error, hence the count of 2.
    ASSERT_TRUE(engine::AtomicFile::Write(dataPath() / "broken.png", "not a picture"));
    EXPECT_FALSE(ImageFileCamera::Current()->ShowFile(dataPath() / "broken.png"));
    EXPECT_FALSE(ImageFileCamera::Current()->ShowFile(dataPath() / "missing.png"));
    EXPECT_EQ(log().Count(engine::LogType::Error, "Camera: cannot show"), 2);
    EXPECT_EQ(Camera()->Open("", 640, 480, 30)->width(), 4) << "the picture stays as it was";
}

TEST_F(ImageFileCameraTest, ACameraThatIsNotThereOpensNothing) {
    EXPECT_EQ(Camera()->Open("Front", 640, 480, 30), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Camera: there is no camera named \"Front\""));
    // With an empty list even the empty name, which otherwise opens the default camera, has
    // nothing to open.
    ImageFileCamera::Current()->SetDevices({});
    EXPECT_EQ(Camera()->Open("", 640, 480, 30), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Camera: there is no camera"));
}

TEST_F(ImageFileCameraTest, AnInstalledCameraTakesEveryCallUntilNullPutsTheStandInBack) {
    // Its `Open` notes the name and answers null, so the list of names is what proves that the
    // call arrived here.
    struct FrontOnly : sdk::camera::Camera {
        std::vector<std::string> opened;
        std::vector<CameraDevice> devices() override { return {{"Front", true, sdk::camera::CameraKind::WideAngle, {}}}; }
        std::unique_ptr<CameraFeed> Open(const std::string& name, int, int, int) override {
            opened.push_back(name);
            return nullptr;
        }
    };
    auto installed = std::make_shared<FrontOnly>();
    sdk::Backends::Install(installed);
    EXPECT_TRUE(Camera()->devices()[0].isFrontFacing);
    EXPECT_EQ(Camera()->Open("Front", 640, 480, 30), nullptr);
    EXPECT_EQ(installed->opened, std::vector<std::string>{"Front"});
    // `Current` is null as long as another camera is installed, so code that uses it must expect
    // that.
    EXPECT_EQ(ImageFileCamera::Current(), nullptr);

    // The null pointer carries the camera type, which tells `Install` which of the backends to put
    // back.
    sdk::Backends::Install(std::shared_ptr<sdk::camera::Camera>());
    EXPECT_NE(ImageFileCamera::Current(), nullptr);
}

}  // namespace
