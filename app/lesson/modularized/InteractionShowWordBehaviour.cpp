/*
 * Lays out the warm-up word and plays it as one step of an interaction chain. SetWord places the
 * frame over the key character, sizes the background to the word and hides the panel; the
 * interaction then pops the panel in, speaks the word and finishes after a fixed time.
 */
#include "app/lesson/modularized/InteractionShowWordBehaviour.h"

#include <cmath>
#include <string_view>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/PhotoAttachActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Utf.h"
#include "engine/ui/FontMetrics.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::Utf;

// The position of the key's first occurrence in characters, -1 without one.
int CharacterIndex(const std::string& word, const std::string& key) {
    // An empty key counts as absent, since find would otherwise report it at position 0.
    const auto at = key.empty() ? std::string::npos : word.find(key);
    if (at == std::string::npos) return -1;
    // find returns a byte offset, so the code points before it are counted: a key after two
    // three-byte characters is at byte 6 but index 2.
    return static_cast<int>(Utf::CodePoints(std::string_view(word).substr(0, at)).size());
}

// A character's width in the panel's own units: the panel may still be scaled away from an
// earlier word.
float CharacterWidth(const engine::TextMesh* mesh) {
    if (!mesh) return 0.0f;
    const float size = mesh->lineHeight();
    return engine::ui::FontMetrics::Default().Advance(U'正', size, engine::ui::FontStyle::Normal) * std::abs(mesh->transform()->localScale().x);
}

}  // namespace

void InteractionShowWordBehaviour::SetWord(const std::string& key, const std::string& word, const std::string& voName) {
    const float width = CharacterWidth(text);
    const auto length = static_cast<float>(Utf::CodePoints(word).size());
    if (grid) {
        auto at = grid->localPosition();
        // The word is centred on x 0, so the key's offset is counted from the middle: in a
        // three-character word, indexes 0, 1 and 2 give -1, 0 and +1 widths.
        at.x = width * ((1.0f - length) / 2.0f + static_cast<float>(CharacterIndex(word, key)));
        grid->SetLocalPosition(at);
    }
    if (text) text->SetText(PhotoAttachActivity::GetWordGridText(key, word));
    vo = voName;
    _word = word;
    if (background) {
        auto scale = background->localScale();
        // The background grows with the word: two characters give 1.68 and three give 2.28.
        scale.x = 0.6f * length + 0.48f;
        background->SetLocalScale(scale);
    }
    if (visual) {
        visual->SetLocalScale(engine::Vector3::zero());
        visual->gameObject()->SetActive(false);
    }
}

void InteractionShowWordBehaviour::DoMyInteractLogic() {
    LessonActivityLog::Log("InteractionShowWordBehaviour", "the word " + _word + " pops in");
    if (!visual) {
        _speaking = StartCoroutine(SpeakFlow());
        return;
    }
    visual->gameObject()->SetActive(true);
    tween::Kill(visual);
    // The tween may complete after this object is gone; the reference is then empty and no speech
    // starts.
    engine::Ref<InteractionShowWordBehaviour> self(this);
    tween::Scale(visual, 1.0f, PopTime).SetEase(tween::Ease::OutBounce).OnComplete([self] {
        if (self) self->_speaking = self->StartCoroutine(self->SpeakFlow());
    });
}

engine::Routine InteractionShowWordBehaviour::SpeakFlow() {
    if (!vo.empty()) Core::ActivitySoundManager::PlaySound(vo);
    co_await engine::WaitForSeconds(SpeakTime);
    DoMyInteractFinish();
}

void InteractionShowWordBehaviour::BreakBehaviour() {
    // The pop is killed as well as the speech, because its completion would start SpeakFlow after
    // the break.
    if (visual) tween::Kill(visual);
    StopCoroutine(_speaking);
    InteractBehaviourTrigger::BreakBehaviour();
}

}  // namespace TB::QL::Lesson::Modularized
