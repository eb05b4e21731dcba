/*
 * Deals right and wrong characters onto a given set of drag items and picks the group of areas to
 * match. Setup settles the number of right answers first, because it decides the group and how
 * many items are left for distractors. One bag of item indexes serves both rounds, so distractors
 * land on items the first round left over.
 */
#include "app/lesson/modularized/RadicalAttachSetuper.h"

#include <algorithm>

#include "TBFramework/common/RandomList.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/PracticePictures.h"
#include "app/utils/MathTools.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

namespace {

// Extends the list cyclically to n entries when it is shorter, then shuffles it.
void Deal(std::vector<const Character*>& list, int n) {
    // Shuffling also makes a list longer than n yield a random choice once its front is taken.
    // With n of 4, A B becomes A B A B before the shuffle; an empty list stays empty.
    if (!list.empty() && static_cast<int>(list.size()) < n) TB::QL::Utils::MathTools::RepeatList(list, n);
    TB::QL::Utils::MathTools::DoShuffle(list);
}

// "Item2 三": an item and the character it shows, for the set-up's log line.
std::string Shown(const LessonDragItem* item, const Character* character) {
    return (item ? item->gameObject()->name() : std::string("(no item)")) + " " + (character ? character->CharacterName : std::string("(none)"));
}

// Erases from the caller's list, so characters beyond those dealt remain in it. Null means the
// list has run out.
const Character* TakeFirst(std::vector<const Character*>& list) {
    if (list.empty()) return nullptr;
    const Character* first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

void RadicalAttachSetuper::Setup(const Character* radical, const engine::AssetRef& pic, std::vector<const Character*>& correctList,
                                 std::vector<const Character*>& wrongList) {
    if (_radicalCard && radical) _radicalCard->Setup(radical);
    Practise::ShowPicture(_radicalPic, pic);
    // With the default bounds, six right characters give 4 and none gives 1.
    const int k = std::clamp(static_cast<int>(correctList.size()), _minCorrectCount, _maxCorrectCount);
    Deal(correctList, k);
    const std::vector<LessonAttachArea*>* used = nullptr;
    for (auto& group : _attachGroups) {
        const bool fits = static_cast<int>(group.Areas.size()) == k;
        // Groups that do not fit are switched off, so one used by an earlier call does not stay
        // visible.
        if (group.Root) group.Root->SetActive(fits);
        if (fits) used = &group.Areas;
    }
    if (!used) {
        // The card, the picture and the group roots have changed by now, but items, areas and the
        // activity keep what they had.
        engine::Debug::LogError("RadicalAttachSetuper: no attach group for " + std::to_string(k) + " characters");
        return;
    }
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(_attachItems.size()); ++i) indexes.push_back(i);
    TBCommon::RandomList<int> bag(indexes);
    std::vector<LessonDragItem*> allowed;
    std::string right, wrong;
    for (std::size_t a = 0; a < used->size(); ++a) {
        if (_attachItems.empty()) break;
        const int drawn = bag.GetAny();
        auto& item = _attachItems[static_cast<std::size_t>(drawn)];
        const Character* shown = TakeFirst(correctList);
        Show(item, shown);
        if (item.Item) allowed.push_back(item.Item);
        right += (right.empty() ? "" : ", ") + Shown(item.Item, shown);
    }
    for (auto* area : *used) {
        if (!area) continue;
        // Every area takes the whole set of right items, so it does not matter which goes where.
        area->SetAllowItems(allowed, 1);
        area->CurrentCharacter = radical;
    }
    if (_attachActivity) _attachActivity->SetAreas(*used);
    // Six items with k at 4 leave 2 for distractors.
    const int w = static_cast<int>(_attachItems.size()) - k;
    std::vector<LessonDragItem*> jams;
    if (w > 0) {
        Deal(wrongList, w);
        for (int j = 0; j < w; ++j) {
            auto& item = _attachItems[static_cast<std::size_t>(bag.GetAny())];
            const Character* shown = TakeFirst(wrongList);
            Show(item, shown);
            if (item.Item) jams.push_back(item.Item);
            wrong += (wrong.empty() ? "" : ", ") + Shown(item.Item, shown);
        }
    }
    if (_attachActivity) _attachActivity->SetJamItems(jams);
    LessonActivityLog::Log("RadicalAttachSetuper", "radical " + (radical ? radical->CharacterName : std::string("(none)")) + " on " +
                                                       std::to_string(used->size()) + (used->size() == 1 ? " area" : " areas") + "; right " + right +
                                                       "; wrong " + (wrong.empty() ? std::string("none") : wrong));
}

// Without a character the item keeps its former look.
void RadicalAttachSetuper::Show(AttachItem& item, const Character* character) {
    if (!character) return;
    if (item.CharacterText) item.CharacterText->SetText(character->CharacterName);
    for (auto* component : item.LessonSetups) {
        if (auto* setup = dynamic_cast<ILessonSetup*>(component)) setup->ForceSetup(character->ID);
        // A card among them draws the character from its strokes.
        if (auto* card = dynamic_cast<CharacterCard*>(component)) card->Setup(character);
    }
}

}  // namespace TB::QL::Lesson::Modularized
