/*
 * Checks the binary mesh format from both sides: SerializeMesh turns an SVGData into bytes,
 * DeserializeMesh turns them back, and SVGConverter builds a mesh from the same bytes. The
 * expected bytes are assembled by hand, so a mistake made alike in writing and reading can't
 * cancel itself out. Damaged inputs are made by patching single bytes at fixed offsets of that
 * blob, which therefore depend on its exact layout.
 */
#include "TBFramework/vectorgraphics/SVGSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "TBFramework/vectorgraphics/SVGConverter.h"

namespace TB::VectorGraphics {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sets only the two required parts; every other member stays unset, and tests add what they need
// to the returned copy.
SVGData Triangle() {
    SVGData data;
    data.Vertices = std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    data.Triangles = std::vector<std::vector<int>>{{0, 1, 2}};
    return data;
}

void PutInt(Bytes& b, std::uint32_t v) {
    // Shifting puts the lowest byte first whatever the byte order of the machine: 3 becomes 03 00
    // 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The smallest mesh, byte for byte: header, vertices, triangles, End.
Bytes TriangleBytes() {
    // The header takes bytes 0 to 11, with the vertex count at 8, and the nine floats fill 12 to
    // 47. The triangles chunk has its id at 48, the submesh count at 49, the index count at 53 and
    // the indices from 57; End is byte 69, making 70 bytes.
    Bytes b;
    PutInt(b, 1752393037);
    PutInt(b, 1);
    PutInt(b, 3);
    for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}) {
        std::uint32_t bits;
        // Copies the bit pattern, since a cast would convert the value: 1.0f has to go out as 00
        // 00 80 3F, not as the integer 1.
        std::memcpy(&bits, &f, 4);
        PutInt(b, bits);
    }
    b.push_back(5);
    PutInt(b, 1);
    PutInt(b, 3);
    for (int i : {0, 1, 2}) PutInt(b, static_cast<std::uint32_t>(i));
    b.push_back(0);
    return b;
}

TEST(SVGSerializerTest, WritesAndReadsTheExactBytes) {
    const Bytes written = SVGSerializer::SerializeMesh(Triangle());
    ASSERT_EQ(written.size(), 70u);
    EXPECT_EQ(written, TriangleBytes());
    EXPECT_EQ((Bytes(written.begin(), written.begin() + 4)), (Bytes{0x4D, 0x65, 0x73, 0x68}));  // "Mesh"

    const SVGData read = SVGSerializer::DeserializeMesh(written);
    // The blob carries no settings, yet reading supplies them; the values below are the defaults.
    ASSERT_TRUE(read.Settings);
    EXPECT_EQ(read.Settings->SVGFormat, 1);
    EXPECT_EQ(read.Settings->UseGradients, 1);
    EXPECT_FALSE(read.Settings->Antialiasing);
    EXPECT_FLOAT_EQ(read.Settings->Scale, 0.027f);
    EXPECT_EQ(read.Settings->PivotPoint, engine::Vector2(0.5f, 0.5f));
    EXPECT_TRUE(read.Settings->IgnoreSVGCanvas);
    EXPECT_EQ(*read.Vertices, *Triangle().Vertices);
    EXPECT_EQ(*read.Triangles, *Triangle().Triangles);
    // Parts absent from the blob stay unset instead of becoming empty vectors.
    EXPECT_FALSE(read.Normals || read.Colors32 || read.Uv || read.Uv2);
}

TEST(SVGSerializerTest, EveryPartRoundTrips) {
    SVGData data = Triangle();
    data.Normals = std::vector<engine::Vector3>{{0, 0, 1}, {0, 0, 1}, {0, 0, -1}};
    data.Colors32 = std::vector<engine::Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    data.Uv2 = std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}};
    data.Triangles->push_back({});  // an empty submesh is kept
    data.Settings = SVGSettings{2, 0, true, 1.5f, {0.25f, 0.75f}, false};
    const Bytes bytes = SVGSerializer::SerializeMesh(data);
    const SVGData back = SVGSerializer::DeserializeMesh(bytes);
    // Comparing bytes covers every written field at once, but would miss a part that the writer
    // drops both times, hence the separate checks below.
    EXPECT_EQ(SVGSerializer::SerializeMesh(back), bytes);
    EXPECT_FALSE(back.Uv) << "a UV2 chunk leaves the first channel alone";
    EXPECT_EQ(*back.Uv2, *data.Uv2);
    EXPECT_EQ(back.Triangles->size(), 2u);
    EXPECT_EQ(back.Settings->SVGFormat, 2);
    EXPECT_TRUE(back.Settings->Antialiasing);

    data.Colors32 = std::vector<engine::Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}};  // 2 colours for 3 vertices
    // Colours that don't match the vertex count are lost on the round trip without an error, and
    // the rest is still read.
    const SVGData noColours = SVGSerializer::DeserializeMesh(SVGSerializer::SerializeMesh(data));
    EXPECT_FALSE(noColours.Colors32);
}

TEST(SVGSerializerTest, BadBlobsAreRefused) {
    Bytes notMesh = TriangleBytes();
    notMesh[0] = 'X';
    // A wrong signature gives empty data without throwing; only the converter turns that into an
    // error. Damage after a valid signature throws in DeserializeMesh itself.
    const SVGData empty = SVGSerializer::DeserializeMesh(notMesh);
    EXPECT_FALSE(empty.Settings || empty.Vertices || empty.Triangles);
    EXPECT_THROW(SVGConverter::LoadSVGImage(notMesh), SVGFormatError);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Bytes good = TriangleBytes();
    Bytes cut(good.begin(), good.end() - 1);  // no End
    Bytes hugeCount = good;
    // Read lowest byte first, this is a count of 2147483647, which has to end in SVGFormatError
    // and not in a failed allocation.
    hugeCount[8] = 0xFF, hugeCount[9] = 0xFF, hugeCount[10] = 0xFF, hugeCount[11] = 0x7F;
    Bytes badIndex = good;
    // Five bytes from the end is offset 65, the low byte of the last index; valid indices are 0 to
    // 2.
    badIndex[good.size() - 5] = 3;  // the last index: vertex 3 of 3
    Bytes unknown = good;
    unknown[48] = 9;  // the Triangles chunk id
    Bytes hugeSubmeshes = good;
    hugeSubmeshes[49] = 0xFF, hugeSubmeshes[50] = 0xFF, hugeSubmeshes[51] = 0xFF, hugeSubmeshes[52] = 0x0F;
    for (const Case& c : {Case{"cut short", cut}, Case{"vertex count past the data", hugeCount}, Case{"index outside", badIndex},
                          Case{"unknown chunk", unknown}, Case{"submesh count past the data", hugeSubmeshes}})
        EXPECT_THROW(SVGSerializer::DeserializeMesh(c.bytes), SVGFormatError) << c.what;
}

TEST(SVGSerializerTest, ConverterBuildsTheMeshAndTakesTheSettings) {
    SVGData data = Triangle();
    data.Uv = std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}};
    data.Triangles->push_back({2, 1, 0});
    data.Settings = SVGSettings{};
    data.Settings->Scale = 2.0f;
    const auto mesh = SVGConverter::LoadSVGImage(SVGSerializer::SerializeMesh(data));
    EXPECT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->uv.size(), 3u);
    // The submeshes are joined into one index list in their stored order.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_FLOAT_EQ(SVGConverter::GlobalSettings().Scale, 2.0f);
    // Loading replaced the shared settings, so they are put back to defaults; otherwise the scale
    // of 2 would leak into later tests.
    SVGConverter::GlobalSettings() = {};
}

}  // namespace
}  // namespace TB::VectorGraphics
