/*
 * Loads the SVG text into a vector graphic and hands it to a renderer added to the icon's own
 * object.
 */
#include "app/activities/WritingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/vector/SvgDocument.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::SVGCharacter {

bool WritingIcon::Build() {
    // The renderer doubles as the "already built" mark, so Awake after an explicit Build changes
    // nothing.
    if (GetComponent<engine::vector::VectorRenderer>()) return true;
    if (picture.empty()) return false;
    std::string error;
    engine::vector::SvgImportSettings settings;
    // Zero or a negative value keeps the importer's own scale.
    if (pixelsPerUnit > 0.0f) settings.pixelsPerUnit = pixelsPerUnit;
    auto graphic = engine::vector::SvgDocument::Load(picture, "WritingIcon_" + gameObject()->name(), &error, settings);
    if (!graphic) {
        engine::Debug::LogError("WritingIcon: the picture of " + gameObject()->name() + " cannot be drawn: " + error);
        return false;
    }
    gameObject()->AddComponent<engine::vector::VectorRenderer>()->SetVectorGraphics(std::move(graphic));
    return true;
}

}  // namespace TB::QL::SVGCharacter
