/*
 * Runs one photo page from its setup to the reading after the drop. DoStart disables the page and
 * raises OnActivityReadyToStart; a handler then has to call StartPhotoAttach, which enables it and
 * starts the base activity. A drop is held back while ShowWord plays the sounds, and only then
 * reaches the base class's attach handling.
 */
#include "app/lesson/modularized/PhotoAttachActivity.h"

#include <utility>

#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {

std::string PhotoAttachActivity::GetWordGridText(const std::string& character, const std::string& word) {
    // An empty string is found at every position, so from would never advance and the loop below
    // would not end.
    if (character.empty()) return word;
    const std::string marked = "<color=red>" + character + "</color>";
    std::string text;
    std::size_t from = 0;
    for (auto at = word.find(character); at != std::string::npos; at = word.find(character, from)) {
        text += word.substr(from, at - from) + marked;
        // Positions count bytes: a three-byte character found at byte 3 moves from to 6, and the
        // next search starts there. A word without the character comes back unchanged.
        from = at + character.size();
    }
    return text + word.substr(from);
}

void PhotoAttachActivity::AddReadyToStartHandler(ReadyHandler handler) {
    OnActivityReadyToStart.Add(std::move(handler));
    // DoStart goes by this count. A handler added straight to the event isn't counted, and with a
    // count of zero the event isn't raised at all.
    ++_readyHandlers;
}

void PhotoAttachActivity::SetAssets(const Character& shown, const Word* word, engine::Transform* picture) {
    engine::Debug::Log("PhotoAttachActivity: set assets of " + shown.CharacterName + ", " + (word ? word->WordName : std::string()) + ", " +
                       (picture ? picture->gameObject()->name() : std::string("null")) + ".");
    _character = shown;
    character = shown;
    // Remembers the null, since _word is then just a default Word; ShowWord reads only the
    // character in that case.
    _hasWord = word != nullptr;
    _word = word ? *word : Word{};
    if (characterGrid) characterGrid->SetText(shown.CharacterName);
    if (wordGrid) wordGrid->SetText(GetWordGridText(shown.CharacterName, _word.WordName));
    if (picture) {
        picture->SetLocalPosition(engine::Vector3::zero());
        picture->SetLocalScale(engine::Vector3::one());
    }
    // Hidden until ShowWord turns it on after the drop.
    if (wordGrid) wordGrid->gameObject()->SetActive(false);
}

void PhotoAttachActivity::DoStart() {
    DoToggleEnable(false);
    if (_readyHandlers == 0) {
        // Left alone, the page would wait with its piece locked for a review that never comes.
        engine::Debug::LogWarning("PhotoAttachActivity: " + gameObject()->name() + " runs outside a photo review; it starts on its own.");
        StartPhotoAttach();
        return;
    }
    OnActivityReadyToStart.Invoke(this);
}

void PhotoAttachActivity::StartPhotoAttach() {
    DoToggleEnable(true);
    // Named with its class because a plain DoStart would be this class's own, which disables the
    // page and raises the event again.
    GeneralAttachActivity::DoStart();
    Note("photo of " + _character.CharacterName + " ready");
}

LessonDragItem* PhotoAttachActivity::FirstItem() const { return itemsToAttach.empty() ? nullptr : itemsToAttach.front(); }

void PhotoAttachActivity::DoItemSlideInLogic(float startX, float endX, float duration) {
    LessonDragItem* item = FirstItem();
    if (!item) return;
    engine::Transform* piece = item->transform();
    engine::Ref<engine::Transform> former(piece->parent());
    piece->SetParent(transform()->parent(), true);
    auto position = piece->position();
    position.x = startX;
    piece->SetPosition(position);
    engine::Ref<engine::Transform> moved(piece);
    // Ends a slide still running on the piece, so that two tweens don't both drive its x.
    tween::Kill(piece);
    // The piece goes back only if both it and its former parent still exist when the slide ends.
    tween::MoveX(piece, endX, duration).SetEase(tween::Ease::InOutQuad).OnComplete([moved, former] {
        if (moved && former) moved->SetParent(former.get(), true);
    });
}

void PhotoAttachActivity::SetItemPosition(float x) {
    LessonDragItem* item = FirstItem();
    if (!item) return;
    auto position = item->transform()->position();
    position.x = x;
    item->transform()->SetPosition(position);
}

void PhotoAttachActivity::OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) {
    engine::Ref<PhotoAttachActivity> self(this);
    // The reading takes seconds, so the page and the piece are checked again before the base class
    // handles the drop.
    engine::Ref<LessonDragItem> dropped(item);
    engine::Ref<LessonAttachArea> target(area);
    StartCoroutine(ShowWord([self, dropped, target, callback = std::move(callback)]() mutable {
        if (self && dropped) self->GeneralAttachActivity::OnItemAttachToArea(dropped.get(), target.get(), std::move(callback));
    }));
}

engine::Routine PhotoAttachActivity::ShowWord(std::function<void()> callback) {
    engine::Ref<PhotoAttachActivity> self(this);
    if (wordGrid) wordGrid->gameObject()->SetActive(true);
    float length = 0.0f;
    // PlaySound fills in length; if it leaves it alone, the wait is zero seconds.
    _character.PlaySound(length, {});
    co_await engine::WaitForSeconds(length);
    // The page may be gone after any wait, so self is checked before members are used again; in
    // that case the callback is never called.
    if (!self) co_return;
    if (_hasWord) {
        auto voice = _word.PlaySound();
        const float wordLength = co_await voice;
        if (!self) co_return;
        co_await engine::WaitForSeconds(wordLength);
        if (!self) co_return;
        auto description = _word.PlayDescriptionSound();
        const float descriptionLength = co_await description;
        if (!self) co_return;
        co_await engine::WaitForSeconds(descriptionLength);
        if (!self) co_return;
    }
    Note("read " + _character.CharacterName + (_hasWord ? " in " + _word.WordName : std::string()));
    if (callback) callback();
}

}  // namespace TB::QL::Lesson::Modularized
