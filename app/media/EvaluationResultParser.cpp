#include "app/media/EvaluationResultParser.h"

#include <algorithm>

#include "app/media/SonelVoiceSDK.h"
#include "engine/core/Application.h"

namespace TB::SonelVoice {
namespace {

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
    if (!container.data || !container.data->fluency) {
        SonelVoiceLogger::LogError(std::string(container.data ? "no fluency" : "no data") + " json = " + std::string(json));
        return {0, 0, voicePath, std::nullopt};
    }
    const int overall = static_cast<int>(container.data->fluency->overall);
    if (!container.data->words) {
        SonelVoiceLogger::LogError("no words json = " + std::string(json));
        return {overall, 0, voicePath, std::nullopt};
    }
    std::vector<EvaluationDetail> details;
    for (const auto& word : *container.data->words) details.emplace_back(word.word, static_cast<int>(word.score), word.word);
    return {overall, 0, voicePath, std::move(details)};
}

IEvaluationResult EvaluationResultParser::GetSentenceResult(std::string_view json) {
    const std::string voicePath = RecordPath();
    const Layout layout = CurrentLayout();
    if (layout == Layout::Editor) return {0, -1, voicePath, std::nullopt};
    if (layout == Layout::IOS) {
        SonelVoiceIOSMultiSentenceResultsContainer container;
        std::string error;
        if (!engine::Json::FromJson(json, container, &error) || !container.data || !container.data->multirec) {
            if (error.empty()) error = "no multirec";
            SonelVoiceLogger::LogError(error + " SentenceEvaluationResult json = " + std::string(json));
            return {0, -1, voicePath, std::nullopt};
        }
        std::vector<EvaluationDetail> details;
        // iOS keeps the keyword's text as it came.
        for (const auto& entry : *container.data->multirec) details.emplace_back(entry.rec, entry.total_score, entry.rec);
        return {0, -1, voicePath, std::move(details)};
    }
    SonelVoiceAndroidMultiSentenceResultsContainer container;
    std::string error;
    if (!engine::Json::FromJson(json, container, &error) || !container.data || !container.data->multirec) {
        if (error.empty()) error = "no multirec";
        SonelVoiceLogger::LogError(error + " SentenceEvaluationResult json = " + std::string(json));
        return {0, -1, voicePath, std::nullopt};
    }
    std::vector<EvaluationDetail> details;
    for (const auto& entry : *container.data->multirec) {
        std::string joined = entry.rec;
        std::erase(joined, ' ');
        details.emplace_back(std::move(joined), entry.total_score, entry.rec);
    }
    return {0, -1, voicePath, std::move(details)};
}

}  // namespace TB::SonelVoice
