#include "app/lesson/activities/WordCard.h"

#include "app/activities/TapChecker.h"
#include "app/downloads/RemoteContentsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

using Core::DownloadContents::RemoteContentsManager;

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
    for (const auto& checker : {wordSoundChecker, wordDescriptionChecker})
        if (checker) checker->OnTap.Clear();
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
    if (!self) {
        RemoteContentsManager::ReleaseContent(picture);
        co_return;
    }
    picture->transform()->SetLocalPosition(engine::Vector3::zero());
    picture->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    _picture = picture;
}

engine::Routine WordCard::LoadVoices() {
    engine::Ref<WordCard> self(this);
    auto wordSound = co_await word.GetWordSoundAsset();
    if (!self) co_return;
    _wordSound = std::move(wordSound);
    if (_wordSound && wordSoundChecker)
        wordSoundChecker->OnTap.Add([self](const Core::TapInfo&) {
            if (self) self->StartCoroutine(self->PlayVoice(false));
        });
    auto descriptionSound = co_await word.GetDescriptionSoundAsset();
    if (!self) co_return;
    _descriptionSound = std::move(descriptionSound);
    if (_descriptionSound && wordDescriptionChecker)
        wordDescriptionChecker->OnTap.Add([self](const Core::TapInfo&) {
            if (self) self->StartCoroutine(self->PlayVoice(true));
        });
}

engine::Routine WordCard::PlayVoice(bool description) {
    engine::Ref<WordCard> self(this);
    if (_tapEnable) _tapEnable(false);
    const float length = co_await (description ? word.PlayDescriptionSound() : word.PlaySound());
    if (!self) co_return;
    co_await engine::WaitForSeconds(length);
    if (self && _tapEnable) _tapEnable(true);
}

void WordCard::OnDestroy() {
    if (_picture) RemoteContentsManager::ReleaseContent(_picture.get());
    if (_wordSound) RemoteContentsManager::ReleaseContent(_wordSound);
    if (_descriptionSound) RemoteContentsManager::ReleaseContent(_descriptionSound);
    _picture = nullptr;
    _wordSound.reset();
    _descriptionSound.reset();
}

}  // namespace TB::QL::Lesson
