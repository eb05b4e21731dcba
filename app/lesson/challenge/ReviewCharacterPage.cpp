/*
 * Shows one character for review, with its card, teaching picture and a row of word cards. Init
 * fills the page and supplies the fades, so it comes before DoStart, which reveals the page;
 * DoFinish fades it out and hides it shortly after. Word cards are rebuilt on each Init, and they
 * call back into the page to switch all sound buttons on or off together. The back button silences
 * the cards and hands control to the time board.
 */
#include "app/lesson/challenge/ReviewCharacterPage.h"

#include <initializer_list>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Challenge {

namespace {

constexpr const char* FlipSound = "SFX_CL_Review_CardFlipping";
constexpr float PageTween = 0.25f;

void Run(Core::FinishListener* behaviour) {
    if (behaviour) behaviour->StartInteract({});
}

void StopPlayer(Core::PlayEffectBehaviour* behaviour) {
    if (behaviour && behaviour->effect) behaviour->effect->Stop();
}

}  // namespace

// Collects words in the character's order. An id the dictionary does not know is skipped without
// using up a place: with a limit of three and four ids of which the second is unknown, the first,
// third and fourth are shown.
std::vector<Word> ReviewCharacterPage::ShownWords(const Character& character) {
    std::vector<Word> shown;
    for (const int32_t id : character.WordIDs) {
        if (static_cast<int>(shown.size()) >= MaxWordCards) break;
        const Word* word = nullptr;
        if (CharacterDictionary::GetWord(id, word) && word) shown.push_back(*word);
    }
    return shown;
}

// Centres the row on x0 + offset. With x0 = 0 and offset = 4, three cards stand at 0, 4 and 8, two
// at 2 and 6, and one at 4. Any other count puts its cards on the middle spot, so a higher card
// limit needs a new case here.
float ReviewCharacterPage::WordCardX(int count, int i, float x0) {
    switch (count) {
        case 2: return x0 + offset / 2.0f + offset * static_cast<float>(i);
        case 3: return x0 + offset * static_cast<float>(i);
        default: return x0 + offset;
    }
}

void ReviewCharacterPage::Init(const Character& character, ReviewTimeBoard* board, const engine::AssetRef& teachingPicture,
                               Core::ChangeAlphaBehaviour* fadeInBehaviour, Core::ChangeAlphaBehaviour* fadeOutBehaviour,
                               Core::PlayEffectBehaviour* stopEffect, LessonUtilsHolder* utils) {
    // Shown already: the word cards start loading their pictures and voices as they are made.
    gameObject()->SetActive(true);
    fadeIn = fadeInBehaviour;
    fadeOut = fadeOutBehaviour;
    if (characterCard) characterCard->Setup(character.ID);
    // The character card outlives each Init, so its tap handler is added once; a second one would
    // play the effect twice per tap.
    if (!initCardTap) {
        initCardTap = true;
        if (playCharacterTapEffect) playCharacterTapEffect->DoInitialize();
        if (characterCard && characterCard->playSoundButton)
            characterCard->playSoundButton->OnTap.Add(engine::Bind(this, &ReviewCharacterPage::OnSoundButtonTap));
    }
    ShowTeachingPicture(teachingPicture);
    words = ShownWords(character);
    RefreshWordCards();

    if (backButton) {
        engine::Ref<ReviewCharacterPage> self(this);
        engine::Ref<ReviewTimeBoard> owner(board);
        engine::Ref<Core::PlayEffectBehaviour> effect(stopEffect);
        engine::Ref<LessonUtilsHolder> holder(utils);
        // The handler captures this call's board, effect and utils, so the previous one is removed
        // first. Otherwise one tap would also change the page through the old handler.
        backButton->OnTap.Clear();
        backButton->OnTap.Add([self, owner, effect, holder](const Core::TapInfo&) {
            if (!self) return;
            if (holder) {
                holder->PlaySound(FlipSound, nullptr, true);
            } else {
                Core::ActivitySoundManager::PlaySound(FlipSound);
            }
            // Voices are stopped before the page changes, so none goes on over the card overview.
            for (const auto& card : self->wordCards) {
                if (!card) continue;
                Run(card->stopWordVO.get());
                Run(card->stopDescriptionVO.get());
            }
            LessonActivityLog::Log("ReviewCharacterPage", "back to the cards");
            if (owner) owner->ChangePage();
            Run(effect.get());
        });
    }
    // Comes after the cards are rebuilt so that it reaches the new ones, and it undoes a disabled
    // state left from the last visit.
    ToggleTapEnable(true);
    LessonActivityLog::Log("ReviewCharacterPage", character.CharacterName + " with " + std::to_string(words.size()) + " words");
}

// An empty reference clears the renderer, so the previous character's picture does not stay on the
// page.
void ReviewCharacterPage::ShowTeachingPicture(const engine::AssetRef& picture) {
    if (!characterTeachingSVG) return;
    auto* renderer = characterTeachingSVG->GetComponent<engine::vector::VectorRenderer>();
    if (!renderer) renderer = characterTeachingSVG->AddComponent<engine::vector::VectorRenderer>();
    renderer->SetVectorGraphics(picture.empty() ? nullptr : engine::vector::VectorGraphicCache::Find(picture.path));
}

void ReviewCharacterPage::RefreshWordCards() {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(wordCards.size()) - 1; i >= 0; --i) {
        WordCard* card = wordCards[static_cast<std::size_t>(i)].get();
        wordCards.erase(wordCards.begin() + i);
        if (!card) {
            engine::Debug::LogError("ReviewCharacterPage: the word card at " + std::to_string(i) + " cannot be deleted");
            continue;
        }
        // Out of sight and out of reach now; gone at the end of the frame.
        card->gameObject()->SetActive(false);
        engine::Destroy(card->gameObject());
    }
    if (!wordCardPrefab || !wordsParent) return;
    const int count = static_cast<int>(words.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(wordCardPrefab.get(), wordsParent.get(), false);
        made->SetActive(true);
        engine::Transform* at = made->transform();
        // Without a position marker the row starts from 0, 0 and the cards keep the prefab's
        // scale.
        const float x0 = firstWordPos ? firstWordPos->localPosition().x : 0.0f;
        const float y = firstWordPos ? firstWordPos->localPosition().y : 0.0f;
        at->SetLocalPosition({WordCardX(count, i, x0), y, at->localPosition().z});
        if (firstWordPos) at->SetLocalScale(firstWordPos->localScale());
        auto* card = made->GetComponent<WordCard>();
        if (!card) continue;
        engine::Ref<ReviewCharacterPage> self(this);
        // The card can switch the whole page's buttons through this callback, its own included.
        card->Init(words[static_cast<std::size_t>(i)], [self](bool enable) {
            if (self) self->ToggleTapEnable(enable);
        });
        wordCards.push_back(card);
    }
}

// Enabling also stops the cards' click effects; disabling leaves them running, so the card that
// was tapped can go on showing its own.
void ReviewCharacterPage::ToggleTapEnable(bool enable) {
    if (characterCard && characterCard->playSoundButton) characterCard->playSoundButton->ToggleEnable(enable);
    for (const auto& card : wordCards) {
        if (!card) continue;
        for (const auto& checker : {card->wordSoundChecker, card->wordDescriptionChecker})
            if (checker) checker->ToggleEnable(enable);
        if (enable) StopPlayer(card->playClickEffect.get());
    }
}

void ReviewCharacterPage::OnSoundButtonTap(const Core::TapInfo&) { StartCoroutine(PlayCharacterTapEffect()); }

// Lets the tap effect run for one second and then stops its player.
engine::Routine ReviewCharacterPage::PlayCharacterTapEffect() {
    Run(playCharacterTapEffect.get());
    co_await engine::WaitForSeconds(1.0f);
    StopPlayer(playCharacterTapEffect.get());
}

void ReviewCharacterPage::DoStart() {
    // A hide still pending from DoFinish would switch the page off up to half a second after it
    // was reopened.
    StopCoroutine(_hide);
    _hide = {};
    Run(fadeIn.get());
    if (displayBG) tween::ScaleY(displayBG.get(), 1.0f, PageTween);
}

void ReviewCharacterPage::DoFinish() {
    Run(fadeOut.get());
    if (displayBG) tween::ScaleY(displayBG.get(), 0.0f, PageTween);
    _hide = StartCoroutine(HideLater());
}

// Waits longer than the 0.25 second background tween, so the page is not cut off while closing.
engine::Routine ReviewCharacterPage::HideLater() {
    co_await engine::WaitForSeconds(0.5f);
    gameObject()->SetActive(false);
}

}  // namespace TB::QL::Lesson::Challenge
