/*
 * Binds one word card, moves its half and cleans up after it. Setup stores the word, draws its
 * text, starts a coroutine for the picture and hooks up button and drag, whose handlers pass the
 * card to the callbacks until it is full. The red toggles set a flag and redraw from the stored
 * original, so tags never pile up. Break and FlyToStayPosition both go through TweenCard, which
 * first ends the half's running tweens, so the latest move wins.
 */
#include "app/lesson/activities/ConnectWordsCard.h"

#include <memory>

#include "app/downloads/RemoteContentsManager.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

namespace {
constexpr const char* RedOpen = "<color=red>";
constexpr const char* RedClose = "</color>";

// The routine yields no value of its own, so the picture travels through the shared `into`, which
// stays null if loading fails or the card is gone.
engine::Routine LoadPicture(engine::Ref<ConnectWordsCard> card, Word word, engine::Ref<engine::Transform> parent,
                            std::shared_ptr<engine::Ref<engine::GameObject>> into) {
    auto loading = word.GetSvgAsset(parent.get());
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(loading);
    engine::GameObject* made = loading.IsFaulted() ? nullptr : loading.Result();
    if (!made) {
        engine::Debug::LogError(word.WordName + " visual asset doesn't exist!");
        co_return;
    }
    // Card and parent can be destroyed during the wait; the picture would then have no keeper, so
    // it is released here.
    if (!card || !parent) {
        Core::DownloadContents::RemoteContentsManager::ReleaseContent(made);
        co_return;
    }
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    made->transform()->SetLocalScale(engine::Vector3::one());
    *into = made;
}
}  // namespace

// Up to two characters give 0.09, three give 0.06, four or more 0.045.
float ConnectWordsCard::CharacterSizeFor(int length) {
    if (length == 3) return 0.06f;
    return length < 3 ? 0.09f : 0.045f;
}

std::string ConnectWordsCard::RichText(const std::string& text, const std::string& mainCharacter, bool redCharacter, bool redWord) {
    std::string shown = text;
    if (redWord) shown = RedOpen + shown + RedClose;
    // Only the first occurrence is wrapped: in ABA with main character A, the last A gets no tags.
    // An empty main character would match at position 0 and insert an empty pair.
    if (redCharacter && !mainCharacter.empty()) {
        const auto at = shown.find(mainCharacter);
        if (at != std::string::npos) shown.replace(at, mainCharacter.size(), RedOpen + mainCharacter + RedClose);
    }
    return shown;
}

// Takes the first live entry of allowedItems when no drag object is set; null when there is
// neither, so callers check.
engine::Transform* ConnectWordsCard::Half() const {
    if (cardToDrag) return cardToDrag->transform();
    for (const auto& item : allowedItems)
        if (item) return item->transform();
    return nullptr;
}

void ConnectWordsCard::Setup(const Word& word, engine::Camera* camera, const std::string& mainCharacterText,
                             CardCallback tapCallback, CardCallback dragCallback) {
    myWord = word;
    originalText = word.WordName;
    mainCharacter = mainCharacterText;
    bound = true;
    RefreshText();
    if (cardGraphic) {
        // The lambda captures nothing because its closure dies with this statement, while
        // parameters are copied into the coroutine and last through the wait. Hence the word goes
        // in by value.
        auto holder = std::make_shared<engine::Ref<engine::GameObject>>();
        engine::Ref<ConnectWordsCard> self(this);
        // The picture arrives later; the card keeps it to release it.
        DelayInvoker::Instance()->StartCoroutine([](engine::Ref<ConnectWordsCard> card, Word w, engine::Ref<engine::Transform> parent,
                                                   std::shared_ptr<engine::Ref<engine::GameObject>> into) -> engine::Routine {
            co_await LoadPicture(card, w, parent, into);
            if (card && *into) card->_wordVisual = *into;
        }(self, word, cardGraphic, holder));
    }
    if (cardToDrag && camera) cardToDrag->Settings().raycastCamera = camera;
    if (!cardSortingGroup) cardSortingGroup = GetComponent<engine::SortingGroup>();
    onTap = std::move(tapCallback);
    onDragStart = std::move(dragCallback);
    // A repeated Setup replaces the callbacks but must not subscribe again, or one tap would call
    // twice.
    if (!subscribed) {
        subscribed = true;
        if (playVOButton) playVOButton->OnTap.Add(engine::Bind(this, &ConnectWordsCard::HandleButtonTap));
        if (cardToDrag) cardToDrag->OnDragStart.Add(engine::Bind(this, &ConnectWordsCard::HandleDragStart));
    }
}

void ConnectWordsCard::HandleButtonTap(const Core::TapInfo&) {
    if (!IsFull() && onTap) onTap(this);
}

void ConnectWordsCard::HandleDragStart(TBCommon::TBDrag*) {
    if (!IsFull() && onDragStart) onDragStart(this);
}

void ConnectWordsCard::RefreshText() {
    if (!wordTextMesh) return;
    // Counts code points, not bytes: one Chinese character usually takes three bytes in UTF-8 and
    // would be sized like a three-character word.
    wordTextMesh->SetCharacterSize(CharacterSizeFor(static_cast<int>(engine::Utf::CodePoints(originalText).size())));
    wordTextMesh->SetText(RichText(originalText, mainCharacter, redCharacter, redWord));
}

void ConnectWordsCard::ToggleCharacterRed(bool on) {
    redCharacter = on;
    RefreshText();
}

void ConnectWordsCard::ToggleWordRed(bool on) {
    redWord = on;
    RefreshText();
}

void ConnectWordsCard::SetSortingOrder(int order) {
    if (!cardSortingGroup) cardSortingGroup = GetComponent<engine::SortingGroup>();
    if (cardSortingGroup) cardSortingGroup->SetSortingOrder(order);
}

void ConnectWordsCard::ShowHorn() {
    if (!horn) return;
    tween::LocalMoveX(horn.get(), -3.0f, 0.25f).SetEase(tween::Ease::InOutQuad);
}

// Time grows with the distance in x and y over a base of 0.1: 20 units take 20 / 50 + 0.1 = 0.5.
// The turn takes 0.2 whatever the distance, and the callback waits for the move, not the turn.
void ConnectWordsCard::TweenCard(const engine::Vector3& position, const engine::Quaternion& rotation, std::function<void()> callback,
                                 float startDelay) {
    engine::Transform* half = Half();
    // With nothing to move the callback still runs, at once and without the delay, so a chained
    // step is not lost.
    if (!half) {
        if (callback) callback();
        return;
    }
    tween::Kill(half);
    const engine::Vector3 from = half->position();
    const float distance = engine::Vector2{position.x - from.x, position.y - from.y}.magnitude();
    tween::Move(half, position, distance / 50.0f + 0.1f).SetDelay(startDelay).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    tween::LocalRotate(half, rotation.eulerAngles(), 0.2f).SetDelay(startDelay);
}

void ConnectWordsCard::Break(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (cardSortingGroup) cardSortingGroup->SetEnabled(false);
    engine::Transform* half = Half();
    if (!half) return;
    engine::Ref<ConnectWordsCard> self(this);
    // First a nudge of 0.5 along x, lasting 0.5 / 50 + 0.1 = 0.11, then the flight to `position`
    // after a pause of 0.2. The flight starts from the callback because calling TweenCard right
    // away would kill the nudge.
    TweenCard(half->position() + engine::Vector3{0.5f, 0, 0}, engine::Quaternion::identity(),
              [self, position, rotation] {
                  if (self) self->TweenCard(position, rotation, {}, 0.2f);
              },
              0.0f);
}

void ConnectWordsCard::FlyToStayPosition(engine::Transform* stay) {
    stayPosition = stay;
    if (stay) TweenCard(stay->position(), stay->rotation(), {}, 0.3f);
}

void ConnectWordsCard::DoItemDragLogic(LessonDragItem* item, bool startDrag) {
    // At a wrong count of 2 nothing happens; from 3 on the hint follows the drag, on at its start
    // and off at its end.
    if (!item || !CanAttach(item) || item->WrongCount() <= 2) return;
    ToggleBasicHint(startDrag);
}

void ConnectWordsCard::OnDestroy() {
    if (engine::Transform* half = Half()) tween::Kill(half);
    if (horn) tween::Kill(horn.get());
    if (subscribed) {
        if (playVOButton) playVOButton->OnTap.Remove(engine::Bind(this, &ConnectWordsCard::HandleButtonTap));
        if (cardToDrag) cardToDrag->OnDragStart.Remove(engine::Bind(this, &ConnectWordsCard::HandleDragStart));
    }
    if (_wordVisual) Core::DownloadContents::RemoteContentsManager::ReleaseContent(_wordVisual.get());
    _wordVisual = nullptr;
    LessonAttachArea::OnDestroy();
}

}  // namespace TB::QL::Lesson
