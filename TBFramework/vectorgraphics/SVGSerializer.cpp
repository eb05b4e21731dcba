/*
 * Writes a triangulated drawing as a flat byte blob and reads such a blob back. After the magic,
 * the version and the vertex block comes a run of chunks, each opened by a one-byte id, with End
 * closing the run. Chunks carry no length, so writer and reader must agree on their layout byte
 * for byte. The vertex count read up front sizes the normals, colours and texture coordinates, and
 * at End it bounds the triangle indices.
 */
#include "TBFramework/vectorgraphics/SVGSerializer.h"

#include <string>

#include "TBFramework/vectorgraphics/BinaryReaderWriterExt.h"

namespace TB::VectorGraphics {

namespace {

// The item count is not written: the reader uses the vertex count for it, so a part of another
// size would shift the bytes that follow.
template <class T, class WriteOne>
void WriteChunk(BinaryWriter& w, SVGSerializer::EChunkID id, const std::optional<std::vector<T>>& part, std::size_t n,
                WriteOne writeOne) {
    // A part whose count is not the vertex count is left out.
    if (!part || part->size() != n) return;
    w.Write(static_cast<std::uint8_t>(id));
    for (const T& item : *part) writeOne(w, item);
}

// The room is checked before anything is reserved, so a damaged count cannot ask for a huge
// allocation. Dividing the remaining bytes avoids the overflow that n * itemSize could hit: with
// 35 bytes left and 12-byte items, 35 / 12 = 2, so n = 3 throws. A negative n turns huge in the
// cast and throws too.
template <class T, class ReadOne>
std::vector<T> ReadPart(BinaryReader& r, int n, std::size_t itemSize, ReadOne readOne) {
    if (static_cast<std::size_t>(n) > r.Remaining() / itemSize) throw SVGFormatError("mesh data: unexpected end of data");
    std::vector<T> items;
    items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) items.push_back(readOne(r));
    return items;
}

}  // namespace

std::vector<std::uint8_t> SVGSerializer::SerializeMesh(const SVGData& aSvg) {
    std::vector<std::uint8_t> bytes;
    BinaryWriter w(bytes);
    w.Write(magic);
    w.Write(version);
    // Missing vertices are written as a count of 0, so they read back as an empty list, not a
    // missing one. Three vertices and nothing else make 4 + 4 + 4 + 36 + 1 = 49 bytes.
    const std::size_t n = aSvg.Vertices ? aSvg.Vertices->size() : 0;
    w.Write(static_cast<int>(n));
    if (aSvg.Vertices)
        for (const auto& v : *aSvg.Vertices) BinaryReaderWriterExt::WriteVector3(w, v);
    WriteChunk(w, EChunkID::Normals, aSvg.Normals, n, BinaryReaderWriterExt::WriteVector3);
    WriteChunk(w, EChunkID::Colors, aSvg.Colors32, n, BinaryReaderWriterExt::WriteColor32);
    WriteChunk(w, EChunkID::UV, aSvg.Uv, n, BinaryReaderWriterExt::WriteVector2);
    WriteChunk(w, EChunkID::UV2, aSvg.Uv2, n, BinaryReaderWriterExt::WriteVector2);
    if (aSvg.Triangles) {
        w.Write(static_cast<std::uint8_t>(EChunkID::Triangles));
        // One submesh of two triangles takes 1 + 4 + 4 + 24 = 33 bytes: id, submesh count, index
        // count, six indices.
        w.Write(static_cast<int>(aSvg.Triangles->size()));
        for (const auto& submesh : *aSvg.Triangles) {
            w.Write(static_cast<int>(submesh.size()));
            for (int index : submesh) w.Write(index);
        }
    }
    if (aSvg.Settings) {
        const SVGSettings& s = *aSvg.Settings;
        w.Write(static_cast<std::uint8_t>(EChunkID::Settings));
        w.Write(s.SVGFormat);
        w.Write(s.UseGradients);
        w.Write(s.Antialiasing);
        w.Write(s.Scale);
        w.Write(s.PivotPoint.x);
        w.Write(s.PivotPoint.y);
        w.Write(s.IgnoreSVGCanvas);
    }
    w.Write(static_cast<std::uint8_t>(EChunkID::End));
    return bytes;
}

SVGData SVGSerializer::DeserializeMesh(std::span<const std::uint8_t> aData) {
    SVGData data;
    BinaryReader r(aData);
    // The size test comes first so that a blob under four bytes gives the empty record instead of
    // a failed read.
    if (aData.size() < 4 || r.ReadUInt32() != magic) return data;
    // These defaults remain when the blob has no Settings chunk, and they give that chunk's case a
    // value to write into.
    data.Settings = SVGSettings{};
    r.ReadInt32();  // any version reads
    const int n = r.ReadCount(12, "vertex");
    data.Vertices = ReadPart<engine::Vector3>(r, n, 12, BinaryReaderWriterExt::ReadVector3);
    for (;;) {
        const std::uint8_t id = r.ReadByte();  // a blob cut before its End throws here
        switch (static_cast<EChunkID>(id)) {
            // With n = 4, indices 0 to 3 pass and 4 throws. Bytes after End are not looked at.
            case EChunkID::End:
                if (data.Triangles)
                    for (const auto& submesh : *data.Triangles)
                        for (int index : submesh)
                            if (index < 0 || index >= n)
                                throw SVGFormatError("mesh data: triangle index " + std::to_string(index) + " outside the " +
                                                     std::to_string(n) + " vertices");
                return data;
            case EChunkID::Normals: data.Normals = ReadPart<engine::Vector3>(r, n, 12, BinaryReaderWriterExt::ReadVector3); break;
            case EChunkID::Colors: data.Colors32 = ReadPart<engine::Color32>(r, n, 4, BinaryReaderWriterExt::ReadColor32); break;
            case EChunkID::UV: data.Uv = ReadPart<engine::Vector2>(r, n, 8, BinaryReaderWriterExt::ReadVector2); break;
            case EChunkID::UV2: data.Uv2 = ReadPart<engine::Vector2>(r, n, 8, BinaryReaderWriterExt::ReadVector2); break;
            case EChunkID::Triangles: {
                // Each submesh takes at least its 4-byte count.
                const int s = r.ReadCount(4, "submesh");
                std::vector<std::vector<int>> triangles;
                triangles.reserve(static_cast<std::size_t>(s));
                for (int i = 0; i < s; ++i) {
                    const int k = r.ReadCount(4, "index");
                    std::vector<int> indices(static_cast<std::size_t>(k));
                    for (int& index : indices) index = r.ReadInt32();
                    triangles.push_back(std::move(indices));
                }
                // A repeated chunk replaces the earlier one.
                data.Triangles = std::move(triangles);
                break;
            }
            case EChunkID::Settings: {
                SVGSettings& s = *data.Settings;
                // The fields come in the order SerializeMesh writes them. Adding or moving one,
                // even in both places, would put blobs baked earlier out of step, since the
                // version is not consulted.
                s.SVGFormat = r.ReadInt32();
                s.UseGradients = r.ReadInt32();
                s.Antialiasing = r.ReadBoolean();
                s.Scale = r.ReadSingle();
                s.PivotPoint.x = r.ReadSingle();
                s.PivotPoint.y = r.ReadSingle();
                s.IgnoreSVGCanvas = r.ReadBoolean();
                break;
            }
            default:
                // Skipping an unknown byte would read the rest of the blob out of step.
                throw SVGFormatError("mesh data: unknown chunk id " + std::to_string(id));
        }
    }
}

}  // namespace TB::VectorGraphics
