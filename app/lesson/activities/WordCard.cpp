/*
 * Init fills in the text and starts two loads that run side by side, one for the picture and one
 * for the voices. A checker gets its handler only once its sound has arrived, so a tap before that
 * does nothing. The card can be destroyed while a routine waits, so the routines hold a Ref to it
 * and test that before touching members again. Loaded content is released when a newer load
 * replaces it or when the card is destroyed.
 */
#include "app/lesson/activities/WordCard.h"

#include <initializer_list>

#include "app/activities/TapChecker.h"
#include "app/downloads/RemoteContentsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

using Core::DownloadContents::RemoteContentsManager;

// Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. A word of two
// characters with three bytes each has a size of 6 but counts as 2, so TextSize gives 0.07.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

float WordCard::TextSize(std::string_view wordName) {
    switch (CodePoints(wordName)) {
        case 2: return 0.07f;
        case 3: return 0.055f;
        default: return 0.04f;
    }
}

void WordCard::Init(const Word& value, TapEnable tapEnable) {
    word = value;
    _tapEnable = std::move(tapEnable);
    // LoadVoices adds lambdas, which are not kept for a later removal, so the whole list is
    // cleared. This also drops handlers that others added to these checkers before Init.
    for (const auto& checker : {wordSoundChecker, wordDescriptionChecker})
        if (checker) checker->OnTap.Clear();
    for (const auto& toggle : {toggleEnableText, toggleEnableDescription}) {
        if (!toggle) continue;
        // Removing before adding keeps a single EnableTaps registration when the card is set up
        // again.
        toggle->Callback.Remove(engine::Bind(this, &WordCard::EnableTaps));
        toggle->Callback.Add(engine::Bind(this, &WordCard::EnableTaps));
    }
    // The behaviours have different types, so the list names their common base explicitly.
    for (Core::FinishListener* behaviour : std::initializer_list<Core::FinishListener*>{
             playWordVO.get(), playDescriptionVO.get(), stopWordVO.get(), stopDescriptionVO.get(), playClickEffect.get()})
        if (behaviour) behaviour->DoInitialize();
    if (wordtext) {
        wordtext->SetText(word.WordName);
        wordtext->SetCharacterSize(TextSize(word.WordName));
    }
    StartCoroutine(LoadPicture());
    StartCoroutine(LoadVoices());
}

engine::Routine WordCard::LoadPicture() {
    engine::Ref<WordCard> self(this);
    engine::GameObject* picture = co_await word.GetSvgAsset(wordVisual.get());
    if (!picture) co_return;
    // The picture arrived after the card was gone, too late for OnDestroy to release it, so it is
    // released here.
    if (!self) {
        RemoteContentsManager::ReleaseContent(picture);
        co_return;
    }
    picture->transform()->SetLocalPosition(engine::Vector3::zero());
    picture->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    // The earlier picture is let go only once its successor has arrived, so a failed load keeps
    // the old one.
    if (_picture) RemoteContentsManager::ReleaseContent(_picture.get());
    _picture = picture;
}

engine::Routine WordCard::LoadVoices() {
    engine::Ref<WordCard> self(this);
    auto wordSound = co_await word.GetWordSoundAsset();
    if (!self) co_return;
    // A card set up again lets go of what its earlier set-up loaded.
    if (_wordSound) RemoteContentsManager::ReleaseContent(_wordSound);
    _wordSound = std::move(wordSound);
    if (_wordSound) {
        if (playWordVO) playWordVO->SetVO(_wordSound, false);
        if (stopWordVO) stopWordVO->SetVO(_wordSound);
    }
    if (_wordSound && wordSoundChecker)
        wordSoundChecker->OnTap.Add([self](const Core::TapInfo&) {
            if (self) self->StartCoroutine(self->PlayVoice(false));
        });
    // Requested only after the word's sound is in place, so the word can already be tapped while
    // the description loads.
    auto descriptionSound = co_await word.GetDescriptionSoundAsset();
    if (!self) co_return;
    if (_descriptionSound) RemoteContentsManager::ReleaseContent(_descriptionSound);
    _descriptionSound = std::move(descriptionSound);
    if (_descriptionSound) {
        if (playDescriptionVO) playDescriptionVO->SetVO(_descriptionSound, false);
        if (stopDescriptionVO) stopDescriptionVO->SetVO(_descriptionSound);
    }
    if (_descriptionSound && wordDescriptionChecker)
        wordDescriptionChecker->OnTap.Add([self](const Core::TapInfo&) {
            if (self) self->StartCoroutine(self->PlayVoice(true));
        });
}

engine::Routine WordCard::PlayVoice(bool description) {
    engine::Ref<WordCard> self(this);
    // Taps go off before the sound is requested, so the time it takes to start is covered as well
    // as its length.
    if (_tapEnable) _tapEnable(false);
    if (playClickEffect) playClickEffect->StartInteract({});
    // Named before the await: g++ 12 destroys a conditional's temporary task twice inside co_await.
    auto voice = description ? word.PlayDescriptionSound() : word.PlaySound();
    const float length = co_await voice;
    if (!self) co_return;
    co_await engine::WaitForSeconds(length);
    if (!self) co_return;
    // The event behaviour turns the taps back on through its event; without one, the card does.
    if (auto* toggle = (description ? toggleEnableDescription : toggleEnableText).get()) {
        toggle->StartInteract({});
    } else {
        EnableTaps();
    }
}

void WordCard::EnableTaps() {
    if (_tapEnable) _tapEnable(true);
}

void WordCard::OnDestroy() {
    if (_picture) RemoteContentsManager::ReleaseContent(_picture.get());
    if (_wordSound) RemoteContentsManager::ReleaseContent(_wordSound);
    if (_descriptionSound) RemoteContentsManager::ReleaseContent(_descriptionSound);
    // Emptied after the release, so the card no longer refers to content it has given back.
    _picture = nullptr;
    _wordSound.reset();
    _descriptionSound.reset();
}

}  // namespace TB::QL::Lesson
