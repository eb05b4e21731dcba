#pragma once

#include <vector>

#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/lesson/practice/ShapingBox.h"
#include "app/lesson/practice/SlotAttachActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

// The candy shaping game: the child drags each candy pot (showing its character's glyph) onto the
// shaping box showing its character's pinyin; the boxes stand in a shuffled order. A pot dropped
// on another character's box counts one wrong for that box's character. It finishes when every
// pot is in its box and every reaction has ended. Main thread only.
class CandyShapingActivity : public SlotAttachActivity {
public:
    std::vector<engine::Ref<CandyPot>> candyPots;
    std::vector<engine::Ref<ShapingBox>> shapingBoxes;

    static WrongMarkTable dicCharMarkWrong;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;

    int SlotCharacter(const LessonAttachArea* area) const override;
    WrongMarkTable& Table() override { return dicCharMarkWrong; }
    const char* Header() const override;
    std::string WrongDrop(const LessonDragItem& item, int slot) const override;
    std::string InItsSlot(int slot) const override;
    bool MarksWithAnalytics() const override { return false; }

private:
    static engine::Transform* BoxOf(ShapingBox& box);

    std::vector<engine::Vector3> shapingBoxesPos;

    ENGINE_DERIVED_FIELDS(SlotAttachActivity, candyPots, shapingBoxes)
};

}  // namespace TB::QL::Lesson::Practise
