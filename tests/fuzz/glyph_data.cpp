// Character glyph data as the content tool writes it (with the median splines made from it), and
// the custom-stroke lists that content passes to the glyph creator. The first byte picks which; for a stroke list it also gives the
// glyph's stroke count.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterData.h"
#include "engine/text/Json.h"

namespace {

using TB::QL::SVGCharacter::CharacterRenderUtility;
using TB::QL::SVGCharacter::SVGCharacterCreator;

void CheckStrokeList(std::string_view list, int strokeCount) {
    for (const int number : SVGCharacterCreator::ParseCustomStrokes(list, strokeCount, "fuzz")) {
        quillora::fuzz::Require(number >= 1 && number <= strokeCount, "a listed stroke is a stroke of the glyph");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = quillora::fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        TB::QL::SVGCharacter::SVGCharacterData glyph;
        if (!engine::Json::FromJson(text, glyph)) return 0;
        const int strokes = static_cast<int>(glyph.Strokes.size());
        CheckStrokeList(glyph.RadicalStrokes, strokes);
        CheckStrokeList(glyph.OtherPartStrokes, strokes);
        for (const auto& list : glyph.ElementStrokes) CheckStrokeList(list, strokes);
        for (const auto& median : glyph.Medians) {
            const auto points = CharacterRenderUtility::MedianSplinePoints(median, -1.0f);
            if (!median.OverridePoints.empty()) {
                quillora::fuzz::Require(points.size() == median.OverridePoints.size(), "hand-made points are kept");
            } else if (median.Medians.size() < 2) {
                quillora::fuzz::Require(points.empty(), "no spline without a line");
            } else {
                // Each gap is split at most once, and both ends are extended.
                quillora::fuzz::Require(points.size() >= 4 && points.size() <= 2 * median.Medians.size() + 1,
                                        "a median's spline has its points");
            }
        }
    } else {
        CheckStrokeList(text, data[0] >> 1);
    }
    return 0;
}
