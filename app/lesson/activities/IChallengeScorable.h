#pragma once

#include <functional>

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

}  // namespace TB::QL::Lesson
