#pragma once

#include <vector>

#include "app/activities/FinishListener.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/Emptyware.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/lesson/practice/SlotAttachActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

// The oven game: the child drags each bakeware (showing its character's pinyin) into the oven
// slot showing its character; the slots stand in a shuffled order. A bakeware dropped on another
// character's slot counts one wrong for that slot's character. When all are in, the oven door
// closes. Main thread only.
class DragBakewareActivity : public SlotAttachActivity {
public:
    engine::Ref<Core::FinishListener> onFinish;
    std::vector<engine::Ref<Bakeware>> bakewares;
    std::vector<engine::Ref<Emptyware>> emptywares;
    engine::Ref<engine::GameObject> bakingState;
    engine::Ref<engine::GameObject> bakeDoor;
    engine::Ref<engine::GameObject> emptywaresRoot;
    engine::Ref<engine::GameObject> bakeingRoot;
    bool hideEmptywares = true;

    static WrongMarkTable dicCharMarkWrong;

    std::vector<Emptyware*> Emptywares() const;
    void SetEmptywares(const std::vector<Emptyware*>& list);
    // Fades the baked look in: every picture under bakingState to full opacity over a second.
    void DoBaking();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    int SlotCharacter(const LessonAttachArea* area) const override;
    WrongMarkTable& Table() override { return dicCharMarkWrong; }
    const char* Header() const override;
    std::string WrongDrop(const LessonDragItem& item, int slot) const override;
    std::string InItsSlot(int slot) const override;

private:
    static engine::Transform* SlotOf(Emptyware& marker);

    std::vector<engine::Vector3> emptyBakewarePos;

    ENGINE_DERIVED_FIELDS(SlotAttachActivity, onFinish, bakewares, emptywares, bakingState, bakeDoor, emptywaresRoot, bakeingRoot,
                          hideEmptywares)
};

}  // namespace TB::QL::Lesson::Practise
