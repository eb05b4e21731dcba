/*
 * Loads small SVG texts through SvgDocument::Load and checks the resulting graphic by geometry
 * instead of by pixels. The picture tests with several paints sum the mesh's triangle areas per
 * vertex colour, so each paint can be compared with an area worked out by hand; the others look at
 * the mesh bounds or the graphic's rect. Malformed texts have to yield no graphic and leave a
 * reason in the error string. Expected heights are measured upwards, the reverse of the y axis in
 * the SVG text.
 */
#include "engine/vector/SvgDocument.h"

#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/vector/VectorGraphicCache.h"

namespace engine::vector {
namespace {

// Filled area by colour ("rrggbbaa"), and the box every vertex lies in.
std::map<std::string, float> AreaByColour(const VectorGraphic& graphic) {
    std::map<std::string, float> areas;
    const Mesh& mesh = graphic.mesh();
    // Three indices make one triangle; the bound i + 2 keeps an incomplete last group from being
    // read.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[static_cast<size_t>(mesh.triangles[i])];
        const Vector3& b = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 1])];
        const Vector3& c = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 2])];
        // The first corner's colour stands for the whole triangle, so the sums hold only while a
        // triangle's corners share one colour.
        const Color32 k = mesh.colors[static_cast<size_t>(mesh.triangles[i])];
        char name[12];
        std::snprintf(name, sizeof name, "%02x%02x%02x%02x", k.r, k.g, k.b, k.a);
        // The area is signed: a triangle wound the other way would subtract, and one covered twice
        // would count twice. Either shows up as a wrong sum.
        areas[name] += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return areas;
}

TEST(SvgDocumentTest, ShapesGroupsTransformsAndPaintsFillAsTheFileSays) {
    const char* svg = R"svg(<?xml version="1.0"?>
<!-- a test picture -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">
  <defs><linearGradient id="sky"><stop offset="0" stop-color="#3b88c3"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <rect id="unused" width="36" height="36" fill="#000"/></defs>
  <rect x="0" y="0" width="10" height="4" fill="#f00"/>
  <g fill="#00ff00" transform="translate(20 0) scale(2)">
    <rect width="2" height="3"/>
    <rect width="1" height="1" fill="none"/>
  </g>
  <circle cx="18" cy="18" r="5" style="fill: rgb(0, 0, 255); stroke: #000"/>
  <path d="M0 20H10V30H0Z M2 22V28H8V22Z" fill="#ff0" fill-rule="evenodd"/>
  <ellipse cx="30" cy="30" rx="4" ry="2" fill="url(#sky)" opacity="0.5"/>
  <polygon points="20,30 24,30 22,34" fill="white"/>
  <rect width="5" height="5" fill="#123" display="none"/>
</svg>)svg";
    std::string error;
    SvgImportSettings fine;
    // Curves become straight-edged triangles, so a fine tolerance brings the circle and ellipse
    // areas close to their π values.
    fine.tolerance = 0.005f;
    const auto graphic = SvgDocument::Load(svg, "Test/Picture", &error, fine);
    ASSERT_TRUE(graphic) << error;
    EXPECT_EQ(graphic->name(), "Test/Picture");
    EXPECT_EQ(graphic->rect(), Rect(0, 0, 36, 36));
    const auto areas = AreaByColour(*graphic);
    // Asserted first because at() throws on a missing colour. The display="none" rect would add an
    // eighth entry, 112233ff.
    ASSERT_EQ(areas.size(), 7u);
    EXPECT_NEAR(areas.at("ff0000ff"), 40.0f, 1e-3f);
    // The fill="none" rect must not inherit the group's green: it would add 1 × 1 × 4 and make
    // this 28.
    EXPECT_NEAR(areas.at("00ff00ff"), 24.0f, 1e-3f);  // 2 × 3 scaled twice each way
    EXPECT_NEAR(areas.at("0000ffff"), 25.0f * 3.14159f, 0.2f);
    // The black rect inside defs shares this key, so drawing it would add 36 × 36 = 1296 here and
    // leave the colour count unchanged.
    EXPECT_NEAR(areas.at("000000ff"), 10.0f * 3.14159f, 0.2f);  // its 1-wide rim, r 4.5 to 5.5
    EXPECT_NEAR(areas.at("ffff00ff"), 64.0f, 1e-3f);   // the even-odd hole left out
    // Half opacity is 127.5 of 255, rounded up to 128, hence the 80 at the end of the key.
    EXPECT_NEAR(areas.at("3b88c380"), 8.0f * 3.14159f, 0.1f);  // first stop, half opacity
    EXPECT_NEAR(areas.at("ffffffff"), 8.0f, 1e-3f);
    // y up: the red rect along the top of the view box.
    float top = -1;
    for (const Vector3& v : graphic->mesh().vertices) top = std::max(top, v.y);
    EXPECT_NEAR(top, 36.0f, 1e-4f);
    // 36 picture units at 100 pixels per unit, which the settings here leave at its default.
    EXPECT_EQ(graphic->worldSize(), Vector2(0.36f, 0.36f));
}

TEST(SvgDocumentTest, OutlinesDrawOverFillsWithTheirWidthOpacityAndScale) {
    const char* svg = R"svg(<svg viewBox="0 0 100 100">
  <line x1="0" y1="10" x2="20" y2="10" stroke="#f00" stroke-width="2"/>
  <polyline points="0,30 20,30 20,50" fill="none" stroke="#0f0" stroke-width="2" stroke-linejoin="bevel"/>
  <g transform="scale(2)"><rect x="30" y="5" width="10" height="10" fill="#00f" stroke="#fff" stroke-opacity="0.5"/></g>
  <line x1="0" y1="90" x2="10" y2="90" stroke="#000" stroke-width="2" stroke-dasharray="2 3"/>
  <line x1="0" y1="80" x2="10" y2="80" stroke="#000" stroke-width="0"/>
</svg>)svg";
    std::string error;
    const auto graphic = SvgDocument::Load(svg, "Outlines", &error);
    ASSERT_TRUE(graphic) << error;
    const auto areas = AreaByColour(*graphic);
    EXPECT_NEAR(areas.at("ff0000ff"), 40.0f, 1e-3f);
    // An open polyline: two 20-long arms, their overlap counted once, the outer corner bevelled;
    // no closing edge back to its start.
    EXPECT_NEAR(areas.at("00ff00ff"), 2 * 40.0f - 1.0f + 0.5f, 1e-3f);
    // The rect's fill under its outline, both scaled: the fill 20 × 20 whole, the rim 2 wide
    // across its edge (22² − 18²), at half opacity.
    EXPECT_NEAR(areas.at("0000ffff"), 400.0f, 1e-3f);
    // No stroke-width is given, so the default of 1 applies and the group's scale doubles it. Only
    // the outline takes stroke-opacity; the fill above keeps its ff alpha.
    EXPECT_NEAR(areas.at("ffffff80"), 484.0f - 324.0f, 1e-3f);
    // Two dashes, each 2 long and 2 wide. The line with stroke-width 0 is black too, so anything
    // it drew would raise this sum.
    EXPECT_NEAR(areas.at("000000ff"), 8.0f, 1e-3f);  // dashes [0, 2] and [5, 7]
}

TEST(SvgDocumentTest, RotationsAndMatricesComposeParentFirst) {
    const char* svg = R"svg(<svg width="20" height="20"><g transform="rotate(90 10 10)"><rect transform="matrix(1 0 0 1 10 0)" width="5" height="1" fill="#f00"/></g></svg>)svg";
    std::string error;
    const auto graphic = SvgDocument::Load(svg, "Rotated", &error);
    ASSERT_TRUE(graphic) << error;
    // (10..15, 0..1) turned a quarter clockwise on screen about (10, 10): x 19..20, y 10..15 in
    // the file, so 5..10 with y up.
    const Bounds b = graphic->mesh().bounds();
    // Composed the other way round, the rect would turn first and then move 10 to the right,
    // ending at x 29..30.
    EXPECT_NEAR(b.min().x, 19.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 20.0f, 1e-4f);
    EXPECT_NEAR(b.min().y, 5.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 10.0f, 1e-4f);
}

TEST(SvgDocumentTest, WhatIsNotASimpleSvgIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "no svg element"},
        {"<html><body/></html>", "the first element is <html>"},
        {"<svg viewBox=\"0 0 10\"/>", "viewBox"},
        {"<svg><path d=\"M0 0 L\"/></svg>", "path data"},
        {"<svg><rect width=\"1\" height=\"x\"/></svg>", "<rect>"},
        {"<svg><g transform=\"wobble(3)\"/></svg>", "unknown transform"},
        {"<svg><g></svg>", "closes nothing open"},
        {"<svg><rect width=\"1></svg>", "not closed"},
        {"<svg><rect width=1/></svg>", "not quoted"},
        {"<svg><!-- open comment", "inside a comment"},
        {"<svg><rect opacity=\"half\"/></svg>", "opacity"},
        {"<svg><rect stroke-width=\"wide\"/></svg>", "stroke-width"},
        {"<svg><line stroke-dasharray=\"2 x\"/></svg>", "stroke-dasharray"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by an earlier text cannot satisfy a later one.
        std::string error;
        EXPECT_FALSE(SvgDocument::Load(c.text, "Bad", &error)) << c.text;
        // Only a fragment has to match, which leaves the rest of the message free to change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
}

TEST(SvgDocumentTest, APictureWithoutASizeSpansItsShapes) {
    // With no viewBox, width or height on the svg element, the rect's own 6 × 3 extent gives the
    // size.
    const auto graphic = SvgDocument::Load("<svg><rect x=\"4\" y=\"2\" width=\"6\" height=\"3\"/></svg>", "Bare");
    ASSERT_TRUE(graphic);
    EXPECT_NEAR(graphic->rect().width, 6.0f, 1e-4f);
    EXPECT_NEAR(graphic->rect().height, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::vector
