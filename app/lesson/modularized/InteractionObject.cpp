/*
 * Deals a tap object its role as an answer: picture, voice and correctness are replaced together,
 * and taps and hint are reset so that nothing carries over from an earlier deal. An answer with no
 * voice name stays silent.
 */
#include "app/lesson/modularized/InteractionObject.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/activities/PagePicture.h"

namespace TB::QL::Lesson::Modularized {

void InteractionObject::SetAssets(const engine::AssetRef& picture, const std::string& voName, bool isCorrect) {
    if (item) PagePicture::Show(item, picture, 100.0f / 2.4f, 6, "AnswerPicture");
    _voName = voName;
    ResetTaps();
    SetIsCorrect(isCorrect);
    ResetHintVisual();
}

void InteractionObject::PlayVO() const {
    if (!_voName.empty()) Core::ActivitySoundManager::PlaySound(_voName);
}

}  // namespace TB::QL::Lesson::Modularized
