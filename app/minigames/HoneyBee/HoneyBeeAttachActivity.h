#pragma once

#include <functional>
#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/minigames/IExam.h"
#include "engine/core/Fields.h"

namespace TB::QL::Minigame {

// Judges the honey-bee game's drops: area i belongs to the board that shows character i of the
// round. A bee on its own board settles there; one dropped on another board counts its own
// character wrong and stays where it was dropped; one dropped on the meadow counts nothing. The
// lesson kit's hints after repeated wrong drops never start here.
class HoneyBeeAttachActivity : public Lesson::GeneralAttachActivity, public IExam {
public:
    std::function<void()> onCorrectMatch;

    int ExamCharacterID() const override { return _examCharacterId; }
    void SetExamCharacterID(int id) override { _examCharacterId = id; }
    const std::vector<int>& ExamCharacterIDList() const override { return _examCharacterIds; }
    void SetExamCharacterIDList(std::vector<int> ids) override { _examCharacterIds = std::move(ids); }
    const Mark& MarkCorrect() const override { return _markCorrect; }
    void SetMarkCorrect(Mark mark) override { _markCorrect = std::move(mark); }
    const Mark& MarkWrong() const override { return _markWrong; }
    void SetMarkWrong(Mark mark) override { _markWrong = std::move(mark); }

    // The character a drop is judged on: the dropped bee's, that is the one of the area the bee
    // belongs to; -1 when the bee belongs to no area of the round.
    int CharacterOf(const Lesson::LessonDragItem* item) const;
    void markCharacter(const Lesson::LessonAttachArea* area, const Lesson::LessonDragItem* item, bool right);

protected:
    void AutoFinish() override {}
    void ToggleInteracts(bool on) override;
    void OnWrongCounterTrigger() override {}
    void HandleItemDragEvent(Lesson::LessonDragItem* item, bool startDrag) override;
    void OnItemAttachToArea(Lesson::LessonDragItem* item, Lesson::LessonAttachArea* area, std::function<void()> callback) override;

private:
    int _examCharacterId = 0;
    std::vector<int> _examCharacterIds;
    Mark _markCorrect;
    Mark _markWrong;

    ENGINE_DERIVED_FIELDS(Lesson::GeneralAttachActivity)
};

}  // namespace TB::QL::Minigame
