#pragma once

#include <functional>
#include <utility>

#include "app/data/Character.h"

namespace TB::QL::Lesson {

// The scoring contract of a question activity. The character callback comes once for every answer
// (the character it was about, right or not); the question callback at most once per run, false
// only in play type Once at the first wrong answer. Either may be empty.
class IChallengeScorable {
public:
    using CharacterCallback = std::function<void(const Character&, bool)>;
    using QuestionCallback = std::function<void(bool)>;

    virtual ~IChallengeScorable() = default;
    virtual void SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) = 0;
};

// What a scorable activity was given, and the rule that the question is answered once per run,
// whatever flows still in flight ask later.
struct ChallengeCallbacks {
    IChallengeScorable::CharacterCallback m_CharacterCallback;
    IChallengeScorable::QuestionCallback m_QuestionCallback;

    void Set(IChallengeScorable::CharacterCallback characterCallback, IChallengeScorable::QuestionCallback questionCallback) {
        m_CharacterCallback = std::move(characterCallback);
        m_QuestionCallback = std::move(questionCallback);
    }
    // A new run may answer again.
    void NewRun() { _questionReported = false; }
    void ReportCharacter(const Character& character, bool correct) const {
        if (m_CharacterCallback) m_CharacterCallback(character, correct);
    }
    void ReportQuestion(bool solved) {
        if (_questionReported) return;
        _questionReported = true;
        if (m_QuestionCallback) m_QuestionCallback(solved);
    }

private:
    bool _questionReported = false;
};

}  // namespace TB::QL::Lesson
