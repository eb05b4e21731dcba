#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TB::SonelVoice {

// One scored unit of an evaluation: a character, word or keyword, 0..100.
class EvaluationDetail {
public:
    EvaluationDetail(std::string chineseCharacter, int score, std::string character)
        : _chn_char(std::move(chineseCharacter)), _score(score), _character(std::move(character)) {}
    // The unit's text as handed to per-detail callbacks.
    const std::string& ChineseCharacter() const { return _chn_char; }
    int Score() const { return _score; }
    // The unit's text as the SDK returned it.
    const std::string& Character() const { return _character; }

private:
    std::string _chn_char;
    int _score = 0;
    std::string _character;
};

// What one SDK answer says: the overall score 0..100, the keyword index (0 for a single text, -1
// for a keywords evaluation), the recording the bridge last heard of, and the scored units;
// without details when the answer could not be read.
class IEvaluationResult {
public:
    IEvaluationResult() = default;
    IEvaluationResult(int overall, int keyWordIndex, std::string voicePath, std::optional<std::vector<EvaluationDetail>> details)
        : _overall(overall), _keyWordIndex(keyWordIndex), _voicePath(std::move(voicePath)), _details(std::move(details)) {}

    int OveralResult() const { return _overall; }
    int KeyWordIndex() const { return _keyWordIndex; }
    const std::string& VoiceRecordingPath() const { return _voicePath; }
    const std::optional<std::vector<EvaluationDetail>>& Details() const { return _details; }
    bool HasDetails() const { return _details.has_value(); }

private:
    int _overall = 0;
    int _keyWordIndex = 0;
    std::string _voicePath;
    std::optional<std::vector<EvaluationDetail>> _details;
};

}  // namespace TB::SonelVoice

namespace TB::QL {
using SonelVoice::EvaluationDetail;
using SonelVoice::IEvaluationResult;
}  // namespace TB::QL
