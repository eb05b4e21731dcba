#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/vector/SvgDocument.h"

namespace engine::vector {

// A vector picture carried in content: `svg` holds an SVG document (the subset SvgDocument
// reads), drawn at the object by a VectorRenderer it adds when it wakes, `pixelsPerUnit`
// picture units to a world unit, its view box centred on the object, in drawing order
// `sortingOrder`. Without `svg`, `picture` names the document as a built-in resource (an .svg
// file under Resources, "Pictures/Items/Apple"). A copy shares the picture already drawn. A
// document that cannot be read is logged with the object's name, and nothing is drawn. A
// document that a living SvgReadAhead batch has read is taken from it, not read again. Main
// thread only.
class SvgPicture : public Behaviour {
public:
    std::string svg;
    AssetRef picture;
    float pixelsPerUnit = SvgImportSettings{}.pixelsPerUnit;
    int sortingOrder = 0;

    // What a picture of this scale reads its document with: a scale of none or less keeps the
    // default. A batch reading documents ahead keys them the same way.
    static SvgImportSettings ImportSettings(float pixelsPerUnit);

    // Reads and fills the picture now, as waking would: a screen about to show many pictures
    // prepares them ahead, a few a frame, instead of all in the frame it shows them. Once the
    // picture is drawn (or it was prepared before) it does nothing.
    void Prepare();

protected:
    void Awake() override { Prepare(); }

    ENGINE_FIELDS(svg, pixelsPerUnit, sortingOrder, picture)

private:
    bool _prepared = false;  // a picture that cannot be read is logged once
};

}  // namespace engine::vector
