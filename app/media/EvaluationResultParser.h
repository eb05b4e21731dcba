#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/media/IEvaluationResult.h"
#include "engine/text/Json.h"

namespace TB::SonelVoice {

// The speech SDK's answer layouts. Single sentence: the overall score is data.fluency.overall and
// each word is scored; multi-sentence: each keyword (multirec entry) is scored.
struct fluency {
    float overall = 0.0f;
};
ENGINE_JSON_RECORD(fluency, overall)

struct singleWord {
    float score = 0.0f;
    std::string word;
    int is_oov = 0;
    int start = 0;
    int end = 0;
};
ENGINE_JSON_RECORD(singleWord, score, word, is_oov, start, end)

struct SonelVoiceAndroidResults {
    std::string core_type;
    int speech_duration = 0;
    float total_score = 0.0f;
    int rank = 0;
    float integrity = 0.0f;
    float pron_score = 0.0f;
    std::optional<::TB::SonelVoice::fluency> fluency;
    std::optional<std::vector<singleWord>> words;
    std::string rec;
};
ENGINE_JSON_RECORD(SonelVoiceAndroidResults, core_type, speech_duration, total_score, rank, integrity, pron_score, fluency,
                   words, rec)

struct SonelVoiceAndroidResultsContainer {
    int code = 0;
    std::string msg;
    std::string requestId;
    std::optional<SonelVoiceAndroidResults> data;
};
ENGINE_JSON_RECORD(SonelVoiceAndroidResultsContainer, code, msg, requestId, data)

struct AndroidMultiRec {
    int idx = 0;
    std::string rec;
    int total_score = 0;
};
ENGINE_JSON_RECORD(AndroidMultiRec, idx, rec, total_score)

struct SonelVoiceAndroidMultiRecResults {
    std::string core_tyep;
    int grade_tight = 0;
    int speech_duration = 0;
    int rank = 0;
    std::optional<std::vector<AndroidMultiRec>> multirec;
};
ENGINE_JSON_RECORD(SonelVoiceAndroidMultiRecResults, core_tyep, grade_tight, speech_duration, rank, multirec)

struct SonelVoiceAndroidMultiSentenceResultsContainer {
    int code = 0;
    std::string msg;
    std::string requestId;
    std::optional<SonelVoiceAndroidMultiRecResults> data;
};
ENGINE_JSON_RECORD(SonelVoiceAndroidMultiSentenceResultsContainer, code, msg, requestId, data)

// The iOS SDK's multi-sentence answer: the Android record's members and the volume and model.
struct SonelVoiceMultiRecResults {
    std::string core_tyep;
    int grade_tight = 0;
    int speech_duration = 0;
    int rank = 0;
    float volume = 0.0f;
    std::string model_version;
    std::optional<std::vector<AndroidMultiRec>> multirec;
};
ENGINE_JSON_RECORD(SonelVoiceMultiRecResults, core_tyep, grade_tight, speech_duration, rank, volume, model_version, multirec)

struct SonelVoiceIOSMultiSentenceResultsContainer {
    int code = 0;
    std::string msg;
    std::string requestId;
    std::optional<SonelVoiceMultiRecResults> data;
};
ENGINE_JSON_RECORD(SonelVoiceIOSMultiSentenceResultsContainer, code, msg, requestId, data)

// Reads answers into results; both always answer one, without details (and with the failure
// logged) when the text could not be read. The voice path is the bridge's RecordPath now.
class EvaluationResultParser {
public:
    // The single-sentence layout; keyword index 0.
    static IEvaluationResult GetKeywordResult(std::string_view json);
    // The multi-sentence layout; overall 0, keyword index -1.
    static IEvaluationResult GetSentenceResult(std::string_view json);
};

}  // namespace TB::SonelVoice
