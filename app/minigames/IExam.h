#pragma once

#include <functional>
#include <vector>

namespace TB::QL::Minigame {

// An activity that judges the child's answers: it asks one character among offered ones (-1 for
// an empty choice) and marks the asked character right or wrong at each answer.
class IExam {
public:
    using Mark = std::function<void(int characterId)>;

    virtual ~IExam() = default;
    virtual int ExamCharacterID() const = 0;
    virtual void SetExamCharacterID(int id) = 0;
    virtual const std::vector<int>& ExamCharacterIDList() const = 0;
    virtual void SetExamCharacterIDList(std::vector<int> ids) = 0;
    virtual const Mark& MarkCorrect() const = 0;
    virtual void SetMarkCorrect(Mark mark) = 0;
    virtual const Mark& MarkWrong() const = 0;
    virtual void SetMarkWrong(Mark mark) = 0;
};

// A game activity that can be played again from its start.
class IReloadable {
public:
    virtual ~IReloadable() = default;
    virtual void RestartGame() = 0;
};

}  // namespace TB::QL::Minigame
