/*
 * Checks that a ray cast at a quad's mesh collider reports the right texture coordinate, distance
 * and normal, and that writing a block of texture pixels changes that block alone, in both the
 * plain and the premultiplied pixels.
 */
#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/QuadMesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class MeshColliderTest : public testing::EngineTest {};

// A 4 × 2 quad turned and moved: a ray through a world point finds the texel under it.
TEST_F(MeshColliderTest, RaysReportTheTextureCoordinateTheyMeet) {
    auto* go = GameObject::Create("canvas");
    auto* quad = go->AddComponent<QuadMesh>();
    quad->size = {4, 2};
    quad->Build();
    go->AddComponent<MeshCollider>();
    go->transform()->SetPosition({10, 0, 5});
    RunFor(0.05f);
    RaycastHit hit;
    // The quad spans x 8 to 12 and y -1 to 1, so the hit at (11, 0.5) gives (11 - 8) / 4 = 0.75
    // and (0.5 + 1) / 2 = 0.75.
    ASSERT_TRUE(Physics::Raycast(Ray({11, 0.5f, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_FALSE(Physics::Raycast(Ray({12.5f, 0, 0}, {0, 0, 1}), hit)) << "beside the quad";
    // The same ray that hit at distance 5, now limited to 4.
    EXPECT_FALSE(Physics::Raycast(Ray({11, 0.5f, 0}, {0, 0, 1}), hit, 4.0f)) << "out of reach";
}

TEST_F(MeshColliderTest, APixelBlockIsCheckedAndWrittenAlone) {
    Texture2D texture(4, 4);
    // Requested before any write, so the checks at the end cover premultiplied pixels that had
    // already been asked for once.
    texture.premultiplied();
    const std::vector<std::uint8_t> red(2 * 2 * 4, 255);
    // Columns 3 and 4 are needed, but a width of 4 ends at column 3.
    EXPECT_FALSE(texture.SetPixelBlock(3, 3, 2, 2, red)) << "past the edge";
    EXPECT_FALSE(texture.SetPixelBlock(0, 0, 2, 2, std::vector<std::uint8_t>(4))) << "too few bytes";
    // Read after both refused writes, so the step of one belongs to the accepted write.
    const auto version = texture.version();
    ASSERT_TRUE(texture.SetPixelBlock(1, 2, 2, 2, red));
    EXPECT_EQ(texture.version(), version + 1);
    // The block covers x 1 to 2 and y 2 to 3, which makes (2, 3) its far corner and leaves (0, 0)
    // outside.
    EXPECT_EQ(texture.GetPixel(2, 3), Color32(255, 255, 255, 255));
    EXPECT_EQ(texture.GetPixel(0, 0), Color32(0, 0, 0, 0));
    // Row 3 times width 4 plus column 2 is index 14, the same corner pixel.
    EXPECT_EQ(texture.premultiplied()[3 * 4 + 2], RenderTexture::Premultiply(Color32(255, 255, 255, 255)));
    EXPECT_EQ(texture.premultiplied()[0], RenderTexture::Premultiply(Color32(0, 0, 0, 0)));
}

}  // namespace
}  // namespace engine
