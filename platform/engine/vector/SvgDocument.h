#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/vector/VectorGraphic.h"

namespace engine::vector {

// How an SVG file becomes a picture: how closely curves are followed (in the file's units) and
// where the picture sits on its object.
struct SvgImportSettings {
    float tolerance = 0.1f;
    float pixelsPerUnit = 100.0f;
    Vector2 pivot = {0.5f, 0.5f};
};

// Reads an SVG file into a picture: the simple subset that flat art uses. Shapes: path, rect
// (rounded too), circle, ellipse, line, polygon and polyline; groups and shapes with transforms
// (matrix, translate, scale, rotate, skewX, skewY); fill and stroke colours as #rgb, #rrggbb,
// rgb(), named colours or "none", with fill-opacity, stroke-opacity, opacity and fill-rule, and
// strokes with their width, caps, joins, miter limit and dashes, as attributes or in a style
// attribute, inherited down groups; a gradient paint takes its first stop's colour. Text,
// images, masks and filters are not drawn; content inside defs and symbol is not drawn. The
// picture spans the view box (else width and height; else the shapes' bounds), y up.
// None, with the reason in `error`, for text that is not an SVG document or holds malformed
// path data or numbers.
class SvgDocument {
public:
    static std::shared_ptr<VectorGraphic> Load(std::string_view text, std::string name, std::string* error = nullptr,
                                               const SvgImportSettings& settings = {});
};

}  // namespace engine::vector
