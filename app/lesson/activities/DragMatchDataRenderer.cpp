/*
 * Fills a review card with its character and plays that character's sound. Setup wires two ways
 * into playSound: the sound button, and the drag start of the DragMatchComponent on the same
 * object. Either may be absent, and the texts are still set.
 */
#include "app/lesson/activities/DragMatchDataRenderer.h"

#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {

void DragMatchDataRenderer::Setup(const Character& value, TBCommon::SoundPlayer* player) {
    character = value;
    soundPlayer = player;
    if (PlaySoundBtn) {
        const auto handler = engine::Bind(this, &DragMatchDataRenderer::onTap);
        // Removing first keeps a single handler when Setup runs again for another character;
        // otherwise one tap would play twice.
        PlaySoundBtn->OnTap.Remove(handler);
        PlaySoundBtn->OnTap.Add(handler);
        _listening = true;
    }
    dragMatchComp = gameObject()->GetComponent<DragMatchComponent>();
    if (dragMatchComp) {
        engine::Ref<DragMatchDataRenderer> self(this);
        // The component keeps this callback, perhaps longer than the renderer lives, so it checks
        // a reference instead of using a bare pointer.
        dragMatchComp->SetDragStartCallback([self](DragMatchComponent*) {
            if (self) self->playSound();
        });
        dragMatchComp->SetFinishCallback([](DragMatchComponent*) {});
    }
    if (PinYinText) PinYinText->SetText(character.PinyinWithTone());
    if (CharacterText) CharacterText->SetText(character.CharacterName);
}

void DragMatchDataRenderer::playSound() {
    LessonActivityLog::Log("DragMatchDataRenderer", gameObject()->name() + " says " + character.CharacterName);
    character.PlaySound();
}

void DragMatchDataRenderer::onTap(const Core::TapInfo& /*info*/) { playSound(); }

void DragMatchDataRenderer::OnDestroy() {
    if (_listening && PlaySoundBtn) PlaySoundBtn->OnTap.Remove(engine::Bind(this, &DragMatchDataRenderer::onTap));
}

}  // namespace TB::QL::Lesson
