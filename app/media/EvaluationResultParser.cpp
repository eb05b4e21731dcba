/*
 * Turns the speech SDK's JSON answers into evaluation results. Both entry points fetch the
 * recording path, and parsing fills a container whose optional members show what an answer lacks;
 * the scored units then become details. Text that cannot be read is logged and gives a result
 * without details, so callers test HasDetails. The platform picks the layout for sentences, but
 * for keywords only how a parse failure is logged.
 */
#include "app/media/EvaluationResultParser.h"

#include <algorithm>

#include "app/media/SonelVoiceSDK.h"
#include "engine/core/Application.h"

namespace TB::SonelVoice {
namespace {

// Exists is asked first, so Instance is not called without a bridge; the path is then empty.
std::string RecordPath() { return SonelVoiceSDK::Exists() ? SonelVoiceSDK::Instance().RecordPath() : std::string(); }

// Which SDK layout the answers come in. The desktop SDK of this build answers as Android's does;
// the macOS and Windows editors read the iOS layout, and have no multi-sentence parser.
enum class Layout { Android, IOS, Editor };

Layout CurrentLayout() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer: return Layout::IOS;
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsEditor: return Layout::Editor;
        default: return Layout::Android;
    }
}

}  // namespace

IEvaluationResult EvaluationResultParser::GetKeywordResult(std::string_view json) {
    const std::string voicePath = RecordPath();
    // The iOS record has the Android record's members, under the same keys.
    SonelVoiceAndroidResultsContainer container;
    std::string error;
    if (!engine::Json::FromJson(json, container, &error)) {
        if (CurrentLayout() == Layout::Android) {
            SonelVoiceLogger::LogError(error + " json = " + std::string(json));
        } else {
            SonelVoiceLogger::LogError(" json = " + std::string(json));
            SonelVoiceLogger::LogError(error + " json = " + std::string(json));
        }
        return {0, 0, voicePath, std::nullopt};
    }
    // Well-formed JSON can still lack these members, and without fluency there is no overall score
    // to report.
    if (!container.data || !container.data->fluency) {
        SonelVoiceLogger::LogError(std::string(container.data ? "no fluency" : "no data") + " json = " + std::string(json));
        return {0, 0, voicePath, std::nullopt};
    }
    // The cast drops the fraction: 87.9 becomes 87.
    const int overall = static_cast<int>(container.data->fluency->overall);
    // A missing word list still keeps the overall score. A list that is present but empty gives
    // empty details instead of none.
    if (!container.data->words) {
        SonelVoiceLogger::LogError("no words json = " + std::string(json));
        return {overall, 0, voicePath, std::nullopt};
    }
    std::vector<EvaluationDetail> details;
    for (const auto& word : *container.data->words) details.emplace_back(word.word, static_cast<int>(word.score), word.word);
    return {overall, 0, voicePath, std::move(details)};
}

namespace {

// Both multi-sentence layouts: the keywords' scores, their text without blanks on Android and as
// it came on iOS.
template <class Container>
IEvaluationResult ReadMultiSentence(std::string_view json, const std::string& voicePath, bool removeBlanks) {
    Container container;
    std::string error;
    if (!engine::Json::FromJson(json, container, &error) || !container.data || !container.data->multirec) {
        // The parser leaves no error when the text was readable but data or multirec is absent, so
        // the log gets its own reason.
        if (error.empty()) error = "no multirec";
        SonelVoiceLogger::LogError(error + " SentenceEvaluationResult json = " + std::string(json));
        return {0, -1, voicePath, std::nullopt};
    }
    std::vector<EvaluationDetail> details;
    for (const auto& entry : *container.data->multirec) {
        // Works on a copy because the detail also keeps entry.rec as it came: with removeBlanks,
        // "a b" is handed out as "ab" beside the original "a b". Only the space character is
        // removed.
        std::string text = entry.rec;
        if (removeBlanks) std::erase(text, ' ');
        details.emplace_back(std::move(text), entry.total_score, entry.rec);
    }
    return {0, -1, voicePath, std::move(details)};
}

}  // namespace

IEvaluationResult EvaluationResultParser::GetSentenceResult(std::string_view json) {
    const std::string voicePath = RecordPath();
    switch (CurrentLayout()) {
        // Nothing is parsed or logged here; the editors get a result without details whatever the
        // text holds.
        case Layout::Editor: return {0, -1, voicePath, std::nullopt};
        case Layout::IOS: return ReadMultiSentence<SonelVoiceIOSMultiSentenceResultsContainer>(json, voicePath, false);
        case Layout::Android: break;
    }
    // Reached on every platform that CurrentLayout does not list by name.
    return ReadMultiSentence<SonelVoiceAndroidMultiSentenceResultsContainer>(json, voicePath, true);
}

}  // namespace TB::SonelVoice
