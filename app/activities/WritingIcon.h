#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::SVGCharacter {

// A stroke decoration's icon as content: an SVG picture drawn centred on its object. The
// picture is drawn when the icon is made, even under hidden objects. Main thread only.
class WritingIcon : public engine::Behaviour {
public:
    std::string picture;
    float pixelsPerUnit = 100.0f;

    // Adds the renderer once; false when the picture cannot be drawn.
    bool Build();

    ENGINE_FIELDS(picture, pixelsPerUnit)

protected:
    void Awake() override { Build(); }
};

}  // namespace TB::QL::SVGCharacter
