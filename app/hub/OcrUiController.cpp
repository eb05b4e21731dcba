#include "app/hub/OcrUiController.h"

#include <string>

#include "engine/diagnostics/Debug.h"
#include "app/data/RegularExpressionHelper.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

constexpr const char* ClassName = "OcrUiController";
constexpr int MinimumBoxPixels = 20;

bool& OpenFlag() {
    static bool open = false;
    static const engine::StaticStateReset reset("TB::QL::OcrUiController", [] { open = false; });
    return open;
}

}  // namespace

bool OcrUiController::IsOpen() { return OpenFlag(); }
void OcrUiController::SetOpen(bool open) { OpenFlag() = open; }

bool OcrUiController::ShouldShowTapArea(const ::Utils::OCR::CharacterData& entry) {
    const std::u16string text = engine::Utf::ToUtf16(entry.character);
    if (text.empty()) return false;
    const char16_t first = text.front();
    if (first == u'\uFFE5' || !RegularExpressionHelper::JudgeIsChinese(first)) return false;
    const auto& box = entry.location;
    if (box.width < MinimumBoxPixels || box.height < MinimumBoxPixels) return false;
    return box.height / box.width >= 1;
}

bool OcrUiController::TryGenerateTapAreas(const ::Utils::OCR::OCRResultData& answer,
                                          const std::function<bool(const ::Utils::OCR::CharacterData&)>& make) {
    int found = 0;
    int showed = 0;
    for (const auto& line : answer.words_result) {
        for (const auto& entry : line.chars) {
            ++found;
            if (ShouldShowTapArea(entry) && make && make(entry)) ++showed;
        }
    }
    engine::Debug::Log(std::string(ClassName) + ": QL_OCR_ResultPage CharacterFound=" + std::to_string(found) +
                       " CharacterShowed=" + std::to_string(showed));
    return showed > 0;
}

}  // namespace TB::QL
