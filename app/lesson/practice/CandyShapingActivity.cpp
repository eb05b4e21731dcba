/*
 * Deals one group of characters to pots and boxes by index, then redistributes the boxes among
 * their own places. Initialize gives pot i and box i the same character ID, and SlotCharacter
 * later reads that ID back from the box under an attach area, so matching never depends on where a
 * box stands. The marks live in a static table, entered in Initialize and cleared in DoFinish.
 */
#include "app/lesson/practice/CandyShapingActivity.h"

#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

WrongMarkTable CandyShapingActivity::dicCharMarkWrong;

namespace {
constexpr const char* LogName = "CandyShapingActivity";
const engine::StaticStateReset reset("CandyShapingActivity", [] { CandyShapingActivity::dicCharMarkWrong.Clear(); });
}  // namespace

const char* CandyShapingActivity::Header() const { return LogName; }

// The box a marker stands on: its attach area, or the marker itself without one.
engine::Transform* CandyShapingActivity::BoxOf(ShapingBox& box) {
    auto* area = box.GetComponentInParent<LessonAttachArea>();
    return area ? area->transform() : box.transform();
}

int CandyShapingActivity::SlotCharacter(const LessonAttachArea* area) const {
    const auto* box = area ? area->GetComponentInChildren<ShapingBox>(true) : nullptr;
    return box ? box->charID : 0;
}

std::string CandyShapingActivity::WrongDrop(const LessonDragItem& item, int slot) const {
    return item.gameObject()->name() + " is not for the box of " + CharacterName(slot);
}

std::string CandyShapingActivity::InItsSlot(int slot) const { return "the candy pot of " + CharacterName(slot) + " is in its box"; }

void CandyShapingActivity::Initialize() {
    SlotAttachActivity::Initialize();
    // The kit finishes only once every attach reaction has ended.
    waitAllInteractFinish = true;
    dicCharMarkWrong.Enter(characterGroup);
    // The shorter list sets the limit: with 4 pots and 3 characters the fourth pot is not
    // initialised here.
    for (std::size_t i = 0; i < candyPots.size() && i < characterGroup.size(); ++i) {
        if (CandyPot* pot = candyPots[i].get()) {
            pot->Initialize(characterGroup[i].ID, -1);
            pot->SetCharacterText(characterGroup[i].ID);
        }
    }
    // Every place is read before any box moves. Boxes beyond the character group get no ID here
    // but still join the shuffle.
    shapingBoxesPos.clear();
    for (std::size_t i = 0; i < shapingBoxes.size(); ++i) {
        ShapingBox* box = shapingBoxes[i].get();
        if (!box) continue;
        if (i < characterGroup.size()) box->Initialize(characterGroup[i].ID, 0);
        shapingBoxesPos.push_back(BoxOf(*box)->position());
    }
    Shuffle(shapingBoxesPos);
    // k advances only on present boxes, as the list was filled: for A, null, C it holds two
    // places, and C takes entry 1, not 2.
    for (std::size_t i = 0, k = 0; i < shapingBoxes.size(); ++i)
        if (shapingBoxes[i]) BoxOf(*shapingBoxes[i])->SetPosition(shapingBoxesPos[k++]);
}

void CandyShapingActivity::DoStart() { SlotAttachActivity::DoStart(); }

// Names GeneralInteractActivity directly, so a DoFinish in SlotAttachActivity would be bypassed.
// The table is cleared only after that call.
void CandyShapingActivity::DoFinish() {
    GeneralInteractActivity::DoFinish();
    dicCharMarkWrong.Clear();
    LessonActivityLog::Log(LogName, "every candy pot is in its box");
}

}  // namespace TB::QL::Lesson::Practise
