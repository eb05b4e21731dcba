#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The drawing step of the generated lessons: a round picture the child colours with a finger,
// done once enough of it has the brush colour; and the painter's textures (the canvas picture
// and the round brushes "Textures/Brush_16" to "Textures/Brush_256").
struct ContentPainting {
    using Json = nlohmann::ordered_json;
    static constexpr const char* CanvasPicture = "Textures/PaintingCanvas";
    // The canvas: a square of this many world units around (CanvasX, CanvasY), over a picture
    // of CanvasTexels on a side.
    static constexpr float CanvasSize = 5.0f, CanvasX = 0.0f, CanvasY = -0.5f;
    static constexpr int CanvasTexels = 256;
    // The lesson whose first sector colours first (it has no trace script to keep in step).
    static bool HasDrawing(int lessonIndex) { return lessonIndex == 3; }

    static Json DrawingStep();
    // PNG files by their path under the content folder.
    static void AddTextures(std::map<std::string, std::string>& files);
};

}  // namespace QuilloraContent
