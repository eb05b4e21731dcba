/*
 * Draws one character's card and, for a learnt character, its proficiency bar. UpdateVisual either
 * sets the bar directly or, when a practice result is given, starts a coroutine that replays the
 * change from the old value to the new one. Direct updates and animation steps both go through
 * UpdateProficiencyVisual, which records the value last drawn; the tween reads that record as its
 * starting point. Reset stops the replay and hides the score marks.
 */
#include "app/hub/CharacterLibrary/OverlayCard.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/Character.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Shortcuts.h"

namespace TB::QL::CharacterLibrary {

void OverlayCard::Awake() {
    if (cardButton)
        cardButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { PlayPronunciation(); }));
}

void OverlayCard::PlayPronunciation() {
    // A tap during playback is ignored, so the sound doesn't start over itself.
    if (_character && !_character->IsSoundPlaying()) _character->PlaySound();
}

// The proficiency passed in already includes practiceResult. The type indexes cardAssets directly,
// so its value must be below 6.
void OverlayCard::UpdateVisual(const Character* character, int proficiency, CharacterGrid::Type type, int practiceResult) {
    _character = character;
    if (pinyinText) pinyinText->SetText(character ? character->PinyinWithTone() : std::string());
    if (characterText) characterText->SetText(character ? character->CharacterName : std::string());
    if (card) card->SetColor(cardAssets[static_cast<size_t>(type)]);
    // Below 1 counts as not learnt: the bar is hidden and a practice result is ignored.
    if (proficiency < 1) {
        if (progress) progress->SetActive(false);
        if (buttons) buttons->SetActive(false);
        if (descriptionText) descriptionText->SetText("还没有学到这个字");
        return;
    }
    if (progress) progress->SetActive(true);
    if (buttons) buttons->SetActive(true);
    if (descriptionText) descriptionText->SetText("文字熟练度");
    if (practiceResult != 0) {
        ShowScoreChangeEffect(proficiency, practiceResult);
    } else {
        UpdateProficiencyVisual(static_cast<float>(proficiency));
    }
}

void OverlayCard::UpdateProficiencyVisual(float proficiency) {
    // Recorded even when there is no bar image, because the tween reads it back as the current
    // value.
    _shownProficiency = proficiency;
    if (!progressImage) return;
    const float t = proficiency / MaxProficiency;
    engine::Vector2 offset = progressImage->offsetMax();
    // Linear between the two offsets: with a range of -600 to 0, a proficiency of 450 gives t =
    // 0.5 and an offset of -300.
    offset.x = progressWidthRange.x + (progressWidthRange.y - progressWidthRange.x) * t;
    progressImage->SetOffsetMax(offset);
    if (auto* image = progressImage->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(GetColorByProficiency(proficiency));
}

engine::Color OverlayCard::GetColorByProficiency(float proficiency) const {
    if (colors.empty()) return engine::Color::white();
    if (proficiency < 300.0f) return colors.front();
    if (proficiency >= 800.0f) return colors.back();
    // Each 100 points is one step between neighbouring colours: 450 gives t = 1.5, so i = 1 and
    // the result lies halfway between colors[1] and colors[2].
    const float t = (proficiency - 300.0f) / 100.0f;
    const auto i = static_cast<size_t>(std::floor(t));
    // Just below 800, i is 4 and colors[5] is needed, hence the six colours; a shorter list falls
    // back to its last one.
    if (i + 1 >= colors.size()) return colors.back();
    return engine::Color::Lerp(colors[i], colors[i + 1], t - static_cast<float>(i));
}

void OverlayCard::ShowScoreChangeEffect(int proficiency, int offset) {
    // An earlier replay is stopped first, or two routines would set the same bar and marks.
    StopCoroutine(_renderFlow);
    _renderFlow = StartCoroutine(ShowRenderFlow(proficiency, offset));
}

engine::Routine OverlayCard::ShowRenderFlow(int proficiency, int offset) {
    // Works back to the value before practice: 450 with an offset of 50 starts at 400 and runs for
    // 0.5 + 0.7 = 1.2 s.
    const float start = static_cast<float>(proficiency - offset);
    const bool rising = offset > 0;
    const float duration = static_cast<float>(std::abs(offset)) / 100.0f + 0.7f;
    UpdateProficiencyVisual(start);
    engine::ui::Image* mark = rising ? addScore.get() : minusScore.get();
    if (engine::ui::Image* other = rising ? minusScore.get() : addScore.get()) other->gameObject()->SetActive(false);
    if (mark) {
        mark->gameObject()->SetActive(true);
        mark->SetAlpha(0.0f);
    }
    Common::GeneralSoundPlayer::PlaySound(rising ? "Nubo_Positive" : "Nubo_Negative");
    co_await engine::WaitForSeconds(1.0f);
    if (rising && progressBar) _processBarTweener = tween::Scale(progressBar.get(), 1.2f, 0.3f).SetTarget(progressBar.get());
    if (mark) {
        float alpha = 0.0f;
        while (alpha < 1.0f) {
            // Fades in over about 0.3 s whatever the frame rate; the cap makes the last step
            // exactly 1, which ends the loop without a further frame.
            alpha = std::min(1.0f, alpha + engine::Time::deltaTime() / 0.3f);
            mark->SetAlpha(alpha);
            if (alpha < 1.0f) co_await engine::NextFrame();
        }
    }
    OverlayCard* self = this;
    _proficiencyTweener = tween::To([self] { return self->_shownProficiency; },
                                    [self](float value) { self->UpdateProficiencyVisual(value); },
                                    static_cast<float>(proficiency), duration)
                              .SetTarget(this);
    co_await engine::WaitForSeconds(duration);
    // The wait and the tween are timed separately, so the exact final value is set here.
    UpdateProficiencyVisual(static_cast<float>(proficiency));
    if (rising) PlayConfettiEffect();
    if (mark) {
        float alpha = 1.0f;
        while (alpha > 0.0f) {
            alpha = std::max(0.0f, alpha - engine::Time::deltaTime() / 0.7f);
            mark->SetAlpha(alpha);
            if (alpha > 0.0f) co_await engine::NextFrame();
        }
    }
    if (rising && progressBar) _processBarTweener = tween::Scale(progressBar.get(), 1.0f, 0.3f).SetTarget(progressBar.get());
    if (mark) mark->gameObject()->SetActive(false);
}

void OverlayCard::PlayConfettiEffect() {
    for (auto& effect : effects)
        if (effect) effect->Play();
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_SnapCracker");
}

void OverlayCard::Reset() {
    // The stopped routine can no longer hide its marks, so that is done below; the bar's tween
    // runs outside the coroutine and has to be killed on its own.
    StopAllCoroutines();
    _proficiencyTweener.Kill();
    if (addScore) addScore->gameObject()->SetActive(false);
    if (minusScore) minusScore->gameObject()->SetActive(false);
}

// The proficiency tween calls back through a plain pointer to this card, so it must end with it.
void OverlayCard::OnDestroy() {
    _processBarTweener.Kill();
    _proficiencyTweener.Kill();
}

}  // namespace TB::QL::CharacterLibrary
