/*
 * Runs a search for one character's food among several pieces. Initialize picks the character,
 * deals characters and looks to the pieces and shuffles their resting places; DoStart shows the
 * bubble and slides the pieces in to those places. The correct and wrong drop handlers share two
 * flags that limit the marking, and DoFinish replaces the pieces with effects, which are kept in
 * fxTrash until OnDestroy.
 */
#include "app/lesson/practice/DragFoodMaterialActivity.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/practice/PracticeEffects.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/utils/DelayInvoker.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

namespace {
constexpr const char* Header = "DragFoodMaterialActivity";
}  // namespace

// The activity's own holder wins over the shared one; the result can be null, so callers check it.
LessonAnimalHolder* DragFoodMaterialActivity::Mascot() const {
    if (tobrikHolder) return tobrikHolder.get();
    auto* utils = LessonUtils::Instance();
    return utils ? utils->TobrikHolder() : nullptr;
}

void DragFoodMaterialActivity::ResetBubble() {
    // The tween is stopped first, since a running one would scale the bubble up again after it was
    // set to zero.
    tween.Kill();
    if (auto* bubble = targetBubble.get()) bubble->transform()->SetLocalScale(engine::Vector3::zero());
}

void DragFoodMaterialActivity::Initialize() {
    GeneralAttachActivity::Initialize();
    isMarkedWrong = false;
    _markedRight = false;
    if (characterGroupIndex < 0 || characterGroupIndex >= static_cast<int>(characterGroup.size())) {
        LessonActivityLog::Log(Header, "characterGroupIndex " + std::to_string(characterGroupIndex) + " is outside a group of " +
                                           std::to_string(characterGroup.size()));
        // With no valid index the character is reset to a default one, so none stays from an
        // earlier Initialize.
        correctCharacter = Character{};
    } else {
        correctCharacter = characterGroup[static_cast<std::size_t>(characterGroupIndex)];
    }
    std::vector<Character> others;
    for (const auto& member : characterGroup)
        if (member.ID != correctCharacter.ID) others.push_back(member);
    foodsFacade.clear();
    // The looks are a permutation of 0 to n-1, so no two pieces get the same number.
    for (std::size_t i = 0; i < foodMaterials.size(); ++i) foodsFacade.push_back(static_cast<int>(i));
    Shuffle(foodsFacade);
    foodsPos.clear();
    for (std::size_t i = 0; i < foodMaterials.size(); ++i) {
        FoodMaterial* food = foodMaterials[i].get();
        if (!food) continue;
        // With group IDs 11, 12, 13 and index 1, piece 0 gets 12, piece 1 gets 11 and piece 2 gets
        // 13. A fourth piece has no character left and gets 0.
        const int id = i == 0 ? correctCharacter.ID : (i - 1 < others.size() ? others[i - 1].ID : 0);
        food->Initialize(id, foodsFacade[i]);
        foodsPos.push_back(food->transform()->position());
    }
    ResetBubble();
    // Piece 0 holds the right character, so without this shuffle the answer would stand in the
    // same place every time.
    Shuffle(foodsPos);
}

void DragFoodMaterialActivity::DoStart() {
    GeneralAttachActivity::DoStart();
    if (correctCharacter.ID > 0) {
        if (auto* creator = _targetCharacter.get())
            DelayInvoker::Instance()->StartCoroutine(creator->Setup(correctCharacter.VisualAsset, "", false, nullptr));
        if (auto* bubble = targetBubble.get()) {
            // The sound plays when the bubble has grown, after this method has returned, so the
            // callback keeps its own copy of the character.
            const Character said = correctCharacter;
            tween = tween::Scale(bubble->transform(), 1.0f, 0.5f).SetDelay(bubbleDelayTime).OnComplete([said] { said.PlaySound(); });
        }
        LessonActivityLog::Log(Header, "find the food of " + correctCharacter.CharacterName);
    }
    if (auto* mascot = Mascot()) mascot->PlayAnimalAnimation("Talk_Short");
    Core::ActivitySoundManager::PlaySound("QL_SFX_SlideItem");
    for (std::size_t i = 0, k = 0; i < foodMaterials.size(); ++i) {
        FoodMaterial* food = foodMaterials[i].get();
        if (!food) continue;
        // k skips missing pieces as Initialize did when it stored the positions, while the delay
        // below counts them: the piece at index 2 starts after 0.2 seconds and lands at 0.7.
        const engine::Vector3 to = foodsPos[k++];
        // A piece stays disabled until it lands, so it can't be picked up in flight; its origin is
        // reset only then, at the resting place.
        food->SetEnable(false);
        if (foodOutsidePos) food->transform()->SetPosition(foodOutsidePos->position());
        engine::Ref<FoodMaterial> ref(food);
        tween::Move(food->transform(), to, 0.5f).SetEase(tween::Ease::OutSine).SetDelay(0.1f * static_cast<float>(i)).OnComplete([ref] {
            if (!ref) return;
            ref->SetEnable(true);
            if (auto* item = ref->GetComponent<LessonDragItem>()) item->ResetOriginPos();
        });
    }
}

void DragFoodMaterialActivity::DoCorrectInteract() {
    GeneralAttachActivity::DoCorrectInteract();
    // A right drop after a wrong one leaves the wrong mark standing, and a second right drop adds
    // nothing.
    if (isMarkedWrong || _markedRight || correctCharacter.ID <= 0) return;
    _markedRight = true;
    MarkRight(correctCharacter.ID);
}

// The bubble's character is the one missed, whatever piece was dropped.
void DragFoodMaterialActivity::DoWrongInteract() {
    GeneralAttachActivity::DoWrongInteract();
    if (isMarkedWrong || correctCharacter.ID <= 0) return;
    isMarkedWrong = true;
    MarkWrong(correctCharacter.ID);
}

void DragFoodMaterialActivity::DoFinish() {
    GeneralInteractActivity::DoFinish();
    ResetBubble();
    // The piece with the bubble's character bursts at fxCorrectPos when that is set, otherwise
    // where it lies; the others burst in place. Each is hidden afterwards.
    for (const auto& food : foodMaterials) {
        if (!food) continue;
        if (food->charID == correctCharacter.ID)
            PuffAt(fxCorrect.get(), fxCorrectPos ? fxCorrectPos->position() : food->transform()->position(), 1.0f, fxTrash);
        else
            PuffAt(fxWrong.get(), food->transform()->position(), 0.5f, fxTrash);
        food->gameObject()->SetActive(false);
    }
    LessonActivityLog::Log(Header, "the food of " + correctCharacter.CharacterName + " is in the bowl");
}

void DragFoodMaterialActivity::OnDestroy() {
    GeneralAttachActivity::OnDestroy();
    tween.Kill();
    DestroyAll(fxTrash);
}

}  // namespace TB::QL::Lesson::Practise
