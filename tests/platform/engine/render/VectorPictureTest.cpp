#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/testing/Screenshot.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/vector/VectorImage.h"

namespace engine::render::test {
namespace {

// Flat emoji-style art of our own: a face with eyes, cheeks at half opacity, a mouth cut from
// an arc, a leaf turned in a group, and a star with an even-odd centre.
constexpr const char* Face = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">
  <circle fill="#FFCC4D" cx="18" cy="18" r="17"/>
  <ellipse fill="#664500" cx="12" cy="14" rx="2.5" ry="3.5"/>
  <ellipse fill="#664500" cx="24" cy="14" rx="2.5" ry="3.5"/>
  <g fill="#FF7892" opacity="0.5"><circle cx="8" cy="21" r="3"/><circle cx="28" cy="21" r="3"/></g>
  <path fill="#664500" d="M10 22a8 8 0 0 0 16 0z"/>
  <path fill="#FFFFFF" d="M12.5 22h11a5.5 3 0 0 1 -11 0z"/>
  <g transform="translate(27 2) rotate(30)"><path fill="#77B255" d="M0 0C4 1 6 4 5 8C1 7 -1 4 0 0Z"/></g>
  <path fill="#F4900C" fill-rule="evenodd" d="M6 2l1.2 3.6h3.8l-3.1 2.2 1.2 3.6-3.1-2.2-3.1 2.2 1.2-3.6-3.1-2.2h3.8zM6 5.5l-.8 1.6 .8 1 .8-1z"/>
</svg>)svg";

TEST_F(RenderTest, AnSvgPictureFromTheContentDrawsOnACanvas) {
    constexpr int Size = 192;
    Screen::SetResolution(Size, Size);
    WriteResource("Pictures/Face.svg", Face);
    const auto picture = vector::VectorGraphicCache::Find("Pictures/Face");
    ASSERT_TRUE(picture);
    EXPECT_EQ(vector::VectorGraphicCache::Find("Pictures/Face"), picture);  // read once
    auto canvas = Canvas();
    Place(canvas, "Paper", 0, 0, Size, Size).AddImage(Color(0.93f, 0.96f, 1.0f, 1.0f));
    auto* image = Place(canvas, "Face", 6, 6, Size - 12, Size - 12).gameObject()->AddComponent<vector::VectorImage>();
    image->SetVectorGraphics(picture);
    image->SetPreserveAspect(true);
    RenderTexture& frame = Frame();
    engine::testing::SaveScreenshotWhenAsked(frame, "vector-picture.png");
    // Picture units are 5 pixels each (180 / 36), y flipped: file (x, y) is pixel (6 + 5x, 186 − 5y).
    auto at = [&](float x, float y) { return Hex(frame.GetPixel(static_cast<int>(6 + 5 * x), static_cast<int>(186 - 5 * y))); };
    EXPECT_EQ(at(18, 8), Hex({255, 204, 77, 255}));   // the face
    EXPECT_EQ(at(12, 14), Hex({102, 69, 0, 255}));    // an eye
    EXPECT_EQ(at(18, 29), Hex({102, 69, 0, 255}));    // the mouth
    EXPECT_EQ(at(18, 23), Hex({255, 255, 255, 255}));  // the teeth
    EXPECT_EQ(at(8, 21), Hex({255, 162, 111, 255}));  // a cheek, half over the face
    EXPECT_EQ(at(8.5f, 6), Hex({244, 144, 12, 255}));  // the star's arm
    EXPECT_EQ(at(6, 6.8f), Hex({255, 204, 77, 255}));  // the face through the star's even-odd hole
    EXPECT_EQ(at(1, 35), Hex({237, 245, 255, 255}));  // paper past the face's edge
    // A missing picture is logged once and answers none.
    EXPECT_FALSE(vector::VectorGraphicCache::Find("Pictures/Nothing"));
    EXPECT_FALSE(vector::VectorGraphicCache::Find("Pictures/Nothing"));
    EXPECT_EQ(log().Count("no picture 'Pictures/Nothing'"), 1);
}

TEST_F(RenderTest, APictureThatCannotBeReadIsLoggedWithTheReason) {
    WriteResource("Pictures/Broken.svg", "<svg><path d=\"M0 0 Q\"/></svg>");
    EXPECT_FALSE(vector::VectorGraphicCache::Find("Pictures/Broken"));
    EXPECT_EQ(log().Count("'Pictures/Broken' is not a picture we can draw: path data"), 1);
}

TEST_F(RenderTest, AnSvgPictureNamesItsDocumentAsAResourceOrLogsWhyItDrawsNothing) {
    WriteResource("Pictures/Face.svg", Face);
    const auto make = [](const char* name, AssetRef picture) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto* svg = go->AddComponent<vector::SvgPicture>();
        svg->picture = std::move(picture);
        svg->pixelsPerUnit = 18;
        svg->sortingOrder = 7;
        go->SetActive(true);
        return go->GetComponent<vector::VectorRenderer>();
    };
    auto* face = make("Face", AssetRef::Resource("Pictures/Face"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->vectorGraphics()->worldSize(), Vector2(2, 2)) << "36 picture units at 18 a world unit";
    EXPECT_EQ(face->sortingOrder(), 7);
    EXPECT_EQ(make("Gone", AssetRef::Resource("Pictures/Nothing")), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "SvgPicture: the picture 'Pictures/Nothing' of 'Gone' cannot be read"));
    EXPECT_EQ(make("Far", AssetRef::Address("Pictures/Face")), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "of 'Far' cannot be read: it is no built-in resource"));
}

// Prepared while its object is inactive, a picture is drawn once: waking later adds no second
// renderer, and a picture that cannot be read is logged once, not again when it wakes.
TEST_F(RenderTest, AnSvgPicturePreparedBeforeItWakesIsReadOnce) {
    WriteResource("Pictures/Face.svg", Face);
    for (const char* path : {"Pictures/Face", "Pictures/Nothing"}) {
        auto* go = GameObject::Create(path);
        go->SetActive(false);
        auto* svg = go->AddComponent<vector::SvgPicture>();
        svg->picture = AssetRef::Resource(path);
        svg->Prepare();
        const bool readable = std::string(path) == "Pictures/Face";
        EXPECT_EQ(go->GetComponents<vector::VectorRenderer>().size(), readable ? 1u : 0u) << path;
        svg->Prepare();
        go->SetActive(true);
        EXPECT_EQ(go->GetComponents<vector::VectorRenderer>().size(), readable ? 1u : 0u) << path;
    }
    EXPECT_EQ(log().Count("SvgPicture: the picture 'Pictures/Nothing'"), 1);
}

}  // namespace
}  // namespace engine::render::test
