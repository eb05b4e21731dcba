/*
 * Lets a cake be dragged to a guest and settles the drop. Awake records the home position and draw
 * order and subscribes to the drag; Update tells guests when the piece enters or leaves them;
 * OnDragEnd feeds the guest, or marks a miss and sends the piece home. What moves is the object
 * chosen by Moved, which may differ from the cake's own.
 */
#include "app/lesson/practice/FeedingCake.h"

#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/lesson/practice/Guest.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/lesson/practice/PracticePictures.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

namespace {
constexpr float MoveBackSeconds = 0.3f;
}  // namespace

engine::Transform* FeedingCake::Moved() const {
    if (draggableCake) return draggableCake->transform();
    return tBDrag2D ? tBDrag2D->transform() : const_cast<FeedingCake*>(this)->transform();
}

void FeedingCake::Awake() {
    // The drag component has to be found before the position is read, because Moved falls back on
    // it.
    if (!tBDrag2D) tBDrag2D = GetComponentInChildren<TBCommon::TBDrag2D>(true);
    // MoveBack returns the piece to this spot, so the cake must be at its resting place when it
    // wakes.
    orgPos = Moved()->position();
    if (auto* group = GetComponentInChildren<engine::SortingGroup>(true)) orgSortingOrder = group->sortingOrder();
    if (auto* drag = tBDrag2D.get()) {
        drag->OnDragStart.Add(engine::Bind(this, &FeedingCake::OnDragStart));
        drag->OnDragEnd.Add(engine::Bind(this, &FeedingCake::OnDragEnd));
        _subscribed = true;
    }
}

void FeedingCake::OnDestroy() {
    // Handlers are removed only if Awake added them.
    if (auto* drag = tBDrag2D.get(); drag && _subscribed) {
        drag->OnDragStart.Remove(engine::Bind(this, &FeedingCake::OnDragStart));
        drag->OnDragEnd.Remove(engine::Bind(this, &FeedingCake::OnDragEnd));
    }
    _subscribed = false;
    tweenMoveBack.Kill();
}

void FeedingCake::SetDrawOrder(int order) {
    if (auto* group = GetComponentInChildren<engine::SortingGroup>(true)) group->SetSortingOrder(order);
}

void FeedingCake::SetCharacter(int characterId) {
    // The character is stored even when there is no label or the dictionary doesn't know the ID;
    // only the text is then left unchanged.
    charID = characterId;
    const Character* character = nullptr;
    if (auto* text = textChar.get(); text && CharacterDictionary::GetCharacter(characterId, character) && character)
        text->SetText(character->PinyinWithTone());
}

void FeedingCake::OnTapVo(const Core::TapInfo& /*tap*/) { FoodMaterial::PlayPronunciation(charID); }

void FeedingCake::SetCakeColor(const engine::AssetRef& picture) { ShowPicture(cakeFacadeRender.get(), picture); }

void FeedingCake::StopDragging() {
    if (auto* drag = tBDrag2D.get()) drag->ForceStopDragging();
}

void FeedingCake::OnDragStart(TBCommon::TBDrag* /*drag*/) {
    FoodMaterial::PlayPronunciation(charID);
    // A return still running would pull the piece away from the finger.
    tweenMoveBack.Kill();
    // One step up puts the piece above others of the same order, for example 6 over 5, until it is
    // home again.
    SetDrawOrder(orgSortingOrder + 1);
    isDragging = true;
}

// While dragged: the guest under the piece smells it when the piece comes over it.
void FeedingCake::Update() {
    Guest* over = isDragging ? Guest::GuestAt(Moved()->position()) : nullptr;
    // Guests are told only about changes, not every frame. When the drag ends, over becomes null,
    // so the next Update sends the last guest OnPieceExit.
    if (over == _over.get()) return;
    if (auto* left = _over.get()) left->OnPieceExit();
    _over = over;
    if (over) over->OnPieceEnter(isDragging);
}

void FeedingCake::OnDragEnd(TBCommon::TBDrag* /*drag*/) {
    isDragging = false;
    Guest* guest = Guest::GuestAt(Moved()->position());
    if (!guest) {
        MoveBack();
        return;
    }
    // Read before the guest eats or is marked, so each guest counts once. If guest 12 is first
    // offered cake 15, 12 is marked wrong; feeding it cake 12 later adds no right mark.
    const bool counts = !guest->isFull && !guest->isMarkedWrong;
    if (guest->charID == charID) {
        LessonActivityLog::Log(LogName(), "the guest of " + CharacterName(guest->charID) + " is fed");
        if (counts) MarkRight(guest->charID);
        Moved()->gameObject()->SetActive(false);
        guest->Eat(Moved()->gameObject());
        OnEaten();
        return;
    }
    LessonActivityLog::Log(LogName(), std::string("the ") + Noun() + " of " + CharacterName(charID) + " is not for the guest of " + CharacterName(guest->charID));
    if (counts) {
        MarkWrong(guest->charID);
        guest->isMarkedWrong = true;
    }
    guest->Play("Incorrect");
    MoveBack();
}

void FeedingCake::OnEaten() {
    // The Ref guards against the cake being destroyed by something else during the half second of
    // shrinking.
    engine::Ref<engine::GameObject> self(gameObject());
    tween::Scale(transform(), 0.0f, 0.5f).OnComplete([self] {
        if (self) engine::Destroy(self.get());
    });
}

void FeedingCake::MoveBack() {
    // The raised draw order is kept until the piece is home. The tween is stored so that a new
    // drag or OnDestroy can stop it, which matters because its callback uses this object.
    tweenMoveBack = tween::Move(Moved(), orgPos, MoveBackSeconds).SetEase(tween::Ease::Linear).OnComplete([this] { SetDrawOrder(orgSortingOrder); });
}

}  // namespace TB::QL::Lesson::Practise
