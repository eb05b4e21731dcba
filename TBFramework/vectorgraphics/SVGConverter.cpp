/*
 * Turns serialized mesh bytes into an engine mesh and keeps one process-wide set of SVG settings,
 * which a loaded file can replace.
 */
#include "TBFramework/vectorgraphics/SVGConverter.h"

#include "TBFramework/vectorgraphics/SVGSerializer.h"
#include "engine/core/StaticState.h"

namespace TB::VectorGraphics {

namespace {
SVGSettings globalSettings;
const engine::StaticStateReset globalSettingsReset("TB::VectorGraphics::SVGConverter", [] { globalSettings = {}; });
}  // namespace

SVGSettings& SVGConverter::GlobalSettings() { return globalSettings; }

std::shared_ptr<engine::Mesh> SVGConverter::LoadSVGImage(std::span<const std::uint8_t> rawData) {
    const SVGData data = SVGSerializer::DeserializeMesh(rawData);
    // Vertices are the one required part; missing colours, UVs or triangles leave the mesh's own
    // defaults.
    if (!data.Vertices) throw SVGFormatError("mesh data: not a baked mesh");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = *data.Vertices;
    if (data.Colors32) mesh->colors = *data.Colors32;
    if (data.Uv) mesh->uv = *data.Uv;
    // The engine's mesh is one triangle list: submeshes follow each other in order.
    if (data.Triangles)
        for (const auto& submesh : *data.Triangles) mesh->triangles.insert(mesh->triangles.end(), submesh.begin(), submesh.end());
    // The last loaded file that carries settings wins, and one without them leaves the current
    // settings alone. A load that throws earlier changes nothing.
    if (data.Settings) globalSettings = *data.Settings;
    return mesh;
}

}  // namespace TB::VectorGraphics
