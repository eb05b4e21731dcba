#pragma once

namespace TB::QL::QA {

// The painting module's example scenes: a chooser ("ParentScene") leading to a drawing on a flat
// picture with the menu of drawers, brushes and options ("DrawingExample"), and to a turning model
// an automatic painter paints on once its painting is made ("Drawing3DExample"). Each example's
// back button leads to the chooser, the chooser's to the hub.
struct PaintingExampleScenes {
    static constexpr const char* Chooser = "ParentScene";
    static constexpr const char* Drawing = "DrawingExample";
    static constexpr const char* Drawing3D = "Drawing3DExample";

    static void Register();
    // The chooser without its way out.
    static void BuildChooser();
    static void BuildDrawing();
    static void BuildDrawing3D();
};

}  // namespace TB::QL::QA
