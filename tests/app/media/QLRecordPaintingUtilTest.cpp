/*
 * Takes the painting utility from prefab lookup to a saved and deleted PNG. The fixture builds the
 * prefab in code, and the single test then looks the utility up, opens a canvas, paints one pixel,
 * saves, reads the file back and deletes it. The steps share one utility and one file, so their
 * order counts: the first lookup has to come before the registration, and the deletion needs the
 * file of the earlier save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL {
namespace {

class QLRecordPaintingUtilTest : public engine::testing::EngineTest {
protected:
    // The utility's template: a hidden canvas over a white 8x8 picture and a touch brush.
    static void RegisterTemplate() {
        // The picture goes into the cache under its name because the material below refers to it
        // by that name and not by pointer.
        auto white = std::make_shared<engine::Texture2D>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) white->SetPixel(x, y, {255, 255, 255, 255});
        white->SetName("CanvasWhite");
        engine::TextureCache::Register("CanvasWhite", white);
        engine::Resources::RegisterPrefab(QLRecordPaintingUtil::TemplatePath, [](engine::Transform* parent) {
            auto* root = engine::GameObject::Create("RecordPaintingUtil");
            if (parent) root->transform()->SetParent(parent);
            auto* util = root->AddComponent<QLRecordPaintingUtil>();
            auto* canvas = engine::GameObject::Create("CanvasTemplate");
            canvas->transform()->SetParent(root->transform());
            auto mesh = std::make_shared<engine::Mesh>();
            // A unit square centred on the origin, its corners mapped to the corners of the
            // picture. The two triangles share the diagonal from vertex 0 to vertex 2.
            mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
            mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            mesh->triangles = {0, 1, 2, 0, 2, 3};
            canvas->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            auto material = std::make_shared<engine::Material>("Canvas");
            material->SetMainTexture("CanvasWhite");
            canvas->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            canvas->AddComponent<TB::Painting::Painting>();
            canvas->SetActive(false);
            util->canvasTemplate = canvas;
            auto* brush = engine::GameObject::Create("Brush");
            brush->transform()->SetParent(root->transform());
            util->brush = brush->AddComponent<TB::Painting::PaintingDrawerOnTouch>();
            return root;
        });
    }
};

TEST_F(QLRecordPaintingUtilTest, TheCanvasOfTheWritingIsSavedAsAPngItsTemplateLeftAlone) {
    // This has to run before RegisterTemplate, since it checks the lookup while no prefab is known
    // under TemplatePath.
    EXPECT_EQ(QLRecordPaintingUtil::Instance(), nullptr) << "no template, no utility";
    RegisterTemplate();
    auto* util = QLRecordPaintingUtil::Instance();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(QLRecordPaintingUtil::Instance(), util) << "one utility";
    EXPECT_FALSE(util->Save("Paintings", "none.png")) << "nothing to save before a canvas";
    util->Initialize({1, 2, 0}, {2, 2, 1});
    auto* canvas = util->Canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->GetCurrentTexture(), nullptr);
    // The green value tells the two pictures apart later: 20 in the saved file, still 255 in the
    // cached one.
    canvas->GetCurrentTexture()->SetPixel(3, 4, {10, 20, 30, 255});
    ASSERT_TRUE(util->Save("Paintings", "writing.png"));
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(dataPath() / "Paintings" / "writing.png", bytes));
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    EXPECT_EQ(back.width(), 8);
    EXPECT_EQ(back.GetPixel(3, 4).g, 20);
    EXPECT_EQ(engine::TextureCache::Find("CanvasWhite")->GetPixel(3, 4).g, 255) << "the canvas paints on its own copy";

    util->Initialize({0, 0, 0}, {1, 1, 1});
    // The old pointer is only compared, not followed, so the check does not depend on the first
    // canvas still existing.
    EXPECT_NE(util->Canvas(), canvas) << "a new canvas each time";
    EXPECT_FALSE(util->Save("..", "escape.png"));
    // DeleteFile takes one full path, whereas Save takes a folder below the data path and a file
    // name.
    QLRecordPaintingUtil::DeleteFile((dataPath() / "Paintings" / "writing.png").string());
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "Paintings" / "writing.png"));
}

}  // namespace
}  // namespace TB::QL
