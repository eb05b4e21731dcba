// The cloud OCR service's two answers: any text either gives a token with a positive validity
// or none, and either reads as a recognition result or gives none; a result read once reads the
// same again after it is written back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/hub/Ocr/OCRRequestHelper.h"

using Utils::OCR::OCRRequestHelper;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    if (const auto token = OCRRequestHelper::ParseTokenAnswer(text)) {
        Require(!token->token.empty() && token->expireTimeStamp > 0, "a token answer holds a token and its validity");
    }
    const auto result = OCRRequestHelper::ParseResult(OCRRequestHelper::ProcessResultJson(text));
    if (result) {
        const auto again = OCRRequestHelper::ParseResult(engine::Json::ToJson(*result));
        Require(again.has_value() && engine::Json::ToJson(*again) == engine::Json::ToJson(*result),
                "a result reads back as written");
    }
    return 0;
}
