/*
 * Writes the picture shown by a renderer to a PNG file in the data folder and reads it back, then
 * goes through the ways this can fail. The picture is reached in steps, from the renderer to its
 * material and from there by name to the texture cache, so a break at any of these steps leaves
 * nothing to save. Success and failure both log the full path, and the tests check that line along
 * with the result.
 */
#include "app/media/QLGeneratePictureUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Utils {
namespace {

class QLGeneratePictureUtilTest : public engine::testing::EngineTest {
protected:
    // A renderer showing a 4x2 picture with one red pixel.
    engine::Renderer* Shown() {
        // The sides differ, so swapped width and height would show, and a single red pixel gives a
        // position to compare after the round trip.
        auto picture = std::make_shared<engine::Texture2D>(4, 2);
        picture->SetPixel(1, 1, {200, 0, 0, 255});
        engine::TextureCache::Register("Shown", picture);
        auto material = std::make_shared<engine::Material>("Shown");
        // The material takes the texture by name, so the picture has to be registered in the cache
        // under the same name.
        material->SetMainTexture("Shown");
        auto* renderer = engine::GameObject::Create("Quad")->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(QLGeneratePictureUtilTest, TheRenderersPictureIsWrittenAsAPngInANewFolder) {
    ASSERT_TRUE(QLGeneratePictureUtil::Instance().GeneratePictureByMesh(Shown(), "Pictures/Today", "shown.png"));
    const auto path = dataPath() / "Pictures" / "Today" / "shown.png";
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(path, bytes));
    engine::Texture2D back;
    // The file was read into a string, so its bytes are passed on as a pointer and a length; a PNG
    // contains zero bytes, and the length must not stop at one.
    ASSERT_TRUE(back.LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    EXPECT_EQ(back.width(), 4);
    EXPECT_EQ(back.GetPixel(1, 1).r, 200);
    EXPECT_TRUE(log().Contains("ImagePath:" + path.string())) << log().Dump();
}

// A folder that cannot be made, a renderer without a picture and a path out of the data folder
// each answer false with the path in the error line.
TEST_F(QLGeneratePictureUtilTest, AFailedWriteAnswersFalseAndNamesThePath) {
    // An ofstream does not create folders, so without this the blocking file might never be
    // written and the first case would succeed.
    std::filesystem::create_directories(dataPath());
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // loop starts.
    std::ofstream(dataPath() / "Blocked") << "a file where the folder would go";
    auto* renderer = Shown();
    // This renderer is given no material, so there is no picture to follow from it.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::MeshRenderer>();
    const struct {
        const engine::Renderer* renderer;
        const char* directory;
    } cases[] = {{renderer, "Blocked"}, {bare, "Pictures"}, {nullptr, "Pictures"}, {renderer, ".."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        EXPECT_FALSE(QLGeneratePictureUtil::Instance().GeneratePictureByMesh(c.renderer, c.directory, "shown.png"));
        // The path is expected just as it was joined, so for the last case the log shows the data
        // folder followed by /../shown.png, not a shortened form.
        EXPECT_TRUE(log().Contains(std::string("save fail ! ImagePath:") + engine::Application::persistentDataPath() + "/" +
                                   c.directory + "/shown.png"))
            << log().Dump();
    }
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "escape.png"));
}

}  // namespace
}  // namespace TB::QL::Utils
