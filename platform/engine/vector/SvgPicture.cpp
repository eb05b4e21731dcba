/*
 * Turns the SVG text or named resource into a graphic and hands it to a VectorRenderer added to
 * the same object. Prepare does this at most once per component, whether called early or from
 * Awake.
 */
#include "engine/vector/SvgPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/vector/SvgDocument.h"
#include "engine/vector/SvgReadAhead.h"
#include "engine/vector/VectorRenderer.h"

namespace engine::vector {

void SvgPicture::Prepare() {
    if (_prepared || GetComponent<VectorRenderer>()) return;
    // Set before any reading, so failed or empty input is final too: filling `svg` afterwards and
    // calling again draws nothing.
    _prepared = true;
    std::string error;
    std::string document = svg;
    // Inline `svg` wins; `picture` is consulted only when it is empty.
    if (document.empty() && !picture.empty()) {
        const auto text = picture.source == AssetRef::Source::Resource ? Resources::LoadText(picture.path, &error) : nullptr;
        if (!text) {
            Debug::LogError("SvgPicture: the picture '" + picture.path + "' of '" + gameObject()->name() + "' cannot be read" +
                            (picture.source == AssetRef::Source::Resource ? (error.empty() ? "" : ": " + error) : ": it is no built-in resource"));
            return;
        }
        document = text->text();
    }
    if (document.empty()) return;
    const SvgImportSettings settings = ImportSettings(pixelsPerUnit);
    auto graphic = SvgReadAhead::Take(document, settings, gameObject()->name());
    // Reached when no read-ahead result was handed over; parses here with the same settings.
    if (!graphic) graphic = SvgDocument::Load(document, gameObject()->name(), &error, settings);
    if (!graphic) {
        Debug::LogError("SvgPicture: the picture of '" + gameObject()->name() + "' cannot be drawn: " + error);
        return;
    }
    // Added only once a graphic exists, so a failure leaves no renderer behind.
    auto* renderer = gameObject()->AddComponent<VectorRenderer>();
    renderer->SetVectorGraphics(std::move(graphic));
    renderer->SetSortingOrder(sortingOrder);
}

SvgImportSettings SvgPicture::ImportSettings(float pixelsPerUnit) {
    SvgImportSettings settings;
    // NaN fails this test too, so it keeps the default 100.
    if (pixelsPerUnit > 0) settings.pixelsPerUnit = pixelsPerUnit;
    return settings;
}

}  // namespace engine::vector
