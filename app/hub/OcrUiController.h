#pragma once

#include <functional>

#include "app/core/OCRResultData.h"

namespace TB::QL {

// The photo recognition screen. Whether it is open (the screen reports it), and which entries of
// an answer become tap areas.
class OcrUiController {
public:
    static bool IsOpen();
    static void SetOpen(bool open);

    // A character entry gets a tap area when its text starts with a Chinese character
    // (U+4E00..U+9FA5; the yuan sign the shared test also takes is refused) and its box is at
    // least 20 × 20 pixels and no wider than tall.
    static bool ShouldShowTapArea(const ::Utils::OCR::CharacterData& entry);
    // Offers `make` every entry that should get an area, line by line, and logs
    // "QL_OCR_ResultPage" with the entries found and the areas made; whether any was made.
    static bool TryGenerateTapAreas(const ::Utils::OCR::OCRResultData& answer,
                                    const std::function<bool(const ::Utils::OCR::CharacterData&)>& make);
};

}  // namespace TB::QL
