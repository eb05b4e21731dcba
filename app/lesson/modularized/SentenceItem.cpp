/*
 * Fills a card with either one pinyin text or a centred row of glyph cells cloned from a single
 * template, and pops it in and out by scaling its transform. SetText also records the type and
 * text that decide whether a drag start plays a sound.
 */
#include "app/lesson/modularized/SentenceItem.h"

#include <algorithm>
#include <cmath>

#include "app/data/CharacterSoundPlayer.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {

void SentenceItem::SetText(const std::string& text, SentencePracticeType type, float scale) {
    _myType = type;
    _text = text;
    const bool isPinyin = type == SentencePracticeType::Pinyin;
    if (pinyin) pinyin->SetActive(isPinyin);
    if (character) character->SetActive(!isPinyin);
    if (isPinyin) {
        if (auto* mesh = pinyin ? pinyin->GetComponentInChildren<engine::TextMesh>(true) : nullptr) mesh->SetText(text);
        return;
    }
    if (!character) return;
    // Scaled before the width is measured and the clones are made, so that spacing and copies both
    // follow the new size.
    character->transform()->SetLocalScale(character->transform()->localScale() * scale);
    const std::u16string chars = engine::Utf::ToUtf16(text);
    const int count = static_cast<int>(chars.size());
    // The cell's width in its parent's units.
    const auto* parent = character->transform()->parent();
    // The absolute value keeps the width positive under a mirrored parent, and the floor in the
    // next step prevents a division by zero.
    const float parentScale = parent ? std::abs(parent->lossyScale().x) : 1.0f;
    const float g = SentenceActivity::RenderedWidth(character) / std::max(0.0001f, parentScale);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* cell = i == 0 ? character : engine::Instantiate(character, character->transform()->parent());
        // Centres the row on the parent's origin: three cells of width 2 land at -2, 0 and 2, two
        // cells at -1 and 1. The template itself serves as the first cell.
        cell->transform()->SetLocalPosition({g * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f), 0, 0});
        if (auto* mesh = cell->GetComponentInChildren<engine::TextMesh>(true))
            mesh->SetText(engine::Utf::FromUtf16(chars.substr(static_cast<std::size_t>(i), 1)));
    }
}

void SentenceItem::Show(float duration, float delay, std::function<void()> callback) {
    // Stops a tween still running on this transform, which would otherwise fight the new one over
    // the scale.
    tween::Kill(transform());
    auto show = tween::Scale(transform(), 1.0f, duration).SetEase(tween::Ease::OutBounce);
    show.SetDelay(delay);
    show.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void SentenceItem::Hide() {
    tween::Kill(transform());
    transform()->SetLocalScale(engine::Vector3::zero());
}

void SentenceItem::Drag_OnDragStart(TBCommon::TBDrag* drag) {
    LessonDragItem::Drag_OnDragStart(drag);
    if (_myType == SentencePracticeType::Pinyin) CharacterSoundPlayer::PlayPinYinSound(_text);
}

}  // namespace TB::QL::Lesson::Modularized
