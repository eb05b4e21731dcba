/*
 * Swaps an activity's hint voice and finishes within the same call.
 */
#include "app/lesson/ChangeHintVoBehaviour.h"

namespace TB::QL::Lesson {

void ChangeHintVoBehaviour::StartInteract(FinishCallback callback) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is kept.
    if (activity) activity->SetHintVO(hintVo.substr(hintVo.rfind('/') + 1));
    DoMyInteractFinish();
    if (callback) callback(this);
}

}  // namespace TB::QL::Lesson
