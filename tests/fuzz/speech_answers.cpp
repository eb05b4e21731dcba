// The speech SDK's answers and the texts its desktop stand-in reads: any text gives a result
// (without details when unreadable) in both layouts, and the init and request records read back
// as written.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/media/EvaluationResultParser.h"
#include "app/media/SonelVoiceSDK.h"

using quillora::fuzz::Require;
using namespace TB::SonelVoice;

// Feeds the same text to four readers in turn: the single-sentence and multi-sentence result
// parsers, then the JSON readers of the init and request records. The parsers are checked on any
// input, since they return a result even for text they can't read. The records are checked only
// when their text was accepted, by writing them out and reading them again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    const auto single = EvaluationResultParser::GetKeywordResult(text);
    Require(single.KeyWordIndex() == 0, "a single-sentence result has keyword index 0");
    Require(single.HasDetails() || single.Details() == std::nullopt, "details are there or not");
    const auto multi = EvaluationResultParser::GetSentenceResult(text);
    Require(multi.KeyWordIndex() == -1 && multi.OveralResult() == 0, "a multi-sentence result has no overall score");
    // Details is an optional, so it is tested before the loop dereferences it.
    if (multi.HasDetails())
        for (const auto& detail : *multi.Details())
            Require(detail.ChineseCharacter().find(' ') == std::string::npos, "a keyword's blanks are removed");
    SonelVoiceInitText init;
    if (engine::Json::FromJson(text, init)) {
        // A fresh record, so a field that the second read skips can't pass by still holding the
        // first read's value.
        SonelVoiceInitText again;
        Require(engine::Json::FromJson(engine::Json::ToJson(init), again) && again.receiverObject == init.receiverObject &&
                    again.appKey == init.appKey,
                "an init text reads back as written");
    }
    SonelVoiceAndroidInput request;
    if (engine::Json::FromJson(text, request)) {
        SonelVoiceAndroidInput again;
        Require(engine::Json::FromJson(engine::Json::ToJson(request), again) && again.text == request.text &&
                    again.core_type == request.core_type,
                "a request reads back as written");
    }
    return 0;
}
