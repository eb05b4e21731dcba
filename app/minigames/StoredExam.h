#pragma once

#include <utility>
#include <vector>

#include "app/minigames/IExam.h"

namespace TB::QL::Minigame {

// An exam whose properties are plain stored values: the game activity sets them each question
// and the judging activity reads them when it marks an answer.
class StoredExam : public IExam {
public:
    int ExamCharacterID() const override { return _examCharacterId; }
    void SetExamCharacterID(int id) override { _examCharacterId = id; }
    const std::vector<int>& ExamCharacterIDList() const override { return _examCharacterIds; }
    void SetExamCharacterIDList(std::vector<int> ids) override { _examCharacterIds = std::move(ids); }
    const Mark& MarkCorrect() const override { return _markCorrect; }
    void SetMarkCorrect(Mark mark) override { _markCorrect = std::move(mark); }
    const Mark& MarkWrong() const override { return _markWrong; }
    void SetMarkWrong(Mark mark) override { _markWrong = std::move(mark); }

protected:
    int _examCharacterId = 0;
    std::vector<int> _examCharacterIds;
    Mark _markCorrect;
    Mark _markWrong;
};

}  // namespace TB::QL::Minigame
