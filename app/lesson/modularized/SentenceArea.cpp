/*
 * Shows a blank as a row of one-character cells and fills it when its card is attached. SetupText
 * builds the cells, widens the collider to match and sets the starting colour. After that the text
 * stays in place and only its colour changes: the attach logic turns it black, and the activity's
 * ending turns it red.
 */
#include "app/lesson/modularized/SentenceArea.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/Word.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Utf.h"

namespace TB::QL::Lesson::Modularized {

int SentenceArea::GetGridCount() const { return engine::Utf::Utf16Length(myText); }

LessonDragItem* SentenceArea::GetItem() const {
    const auto items = AllowItems();
    return items.empty() ? nullptr : items.front();
}

void SentenceArea::SetupText(const std::string& characterName, const std::string& text, SentencePracticeType type) {
    // In pinyin practice the blank shows the character itself, while its card carries the item's
    // text.
    myText = type == SentencePracticeType::Pinyin ? characterName : text;
    // Entry 0 is the template cell itself and is kept; only the copies after it are destroyed.
    for (std::size_t i = 1; i < visualList.size(); ++i)
        if (visualList[i]) engine::Destroy(visualList[i]);
    visualList.clear();
    if (visual) {
        const std::u16string chars = engine::Utf::ToUtf16(myText);
        const int count = static_cast<int>(chars.size());
        // The cell's width in its parent's units.
        const auto* parent = visual->transform()->parent();
        // The rendered width is in world units, but cells are placed in the parent's, hence the
        // division. The lower bound avoids dividing by a zero scale.
        const float g = SentenceActivity::RenderedWidth(visual) / std::max(0.0001f, parent ? std::abs(parent->lossyScale().x) : 1.0f);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* cell = i == 0 ? visual : engine::Instantiate(visual, visual->transform()->parent());
            // Centres the row on the parent: two cells stand at -g/2 and g/2, three at -g, 0 and
            // g.
            cell->transform()->SetLocalPosition({g * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f), 0, 0});
            if (auto* mesh = cell->GetComponentInChildren<engine::TextMesh>(true))
                mesh->SetText(engine::Utf::FromUtf16(chars.substr(static_cast<std::size_t>(i), 1)));
            visualList.push_back(cell);
        }
        if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
            auto size = box->size();
            // The collider already covers one cell, so three characters add two cell widths.
            size.x += g * static_cast<float>(count - 1);
            box->SetSize(size);
        }
    }
    SetCharacterColor(type == SentencePracticeType::Pinyin ? ColorType::Gray : ColorType::InVisible);
}

void SentenceArea::SetCharacterColor(ColorType color) {
    engine::Color value = engine::Color(0, 0, 0, 0);
    switch (color) {
        case ColorType::InVisible: value = engine::Color(0, 0, 0, 0); break;
        case ColorType::Gray: value = engine::Color(0.6f, 0.6f, 0.6f, 1); break;
        case ColorType::Black: value = engine::Color(0, 0, 0, 1); break;
        case ColorType::Red: value = engine::Color(0.86f, 0.1f, 0.1f, 1); break;
    }
    for (auto* cell : visualList) {
        if (!cell) continue;
        for (auto* mesh : cell->GetComponentsInChildren<engine::TextMesh>(true)) mesh->SetColor(value);
    }
}

// Takes the word by value, so the text outlives the wait.
engine::Routine SentenceArea::PlayWordLater(std::string word) {
    co_await engine::WaitForSeconds(1.0f);
    auto voice = Word::PlayMiniReadingSound(std::move(word));
    co_await voice;
}

void SentenceArea::DoOnAttachLogic(LessonDragItem* item) {
    LessonAttachArea::DoOnAttachLogic(item);
    if (effect) effect->Play();
    Core::ActivitySoundManager::PlaySound("QL_SFX_GemShine");
    // A single character gets no word sound here.
    if (GetGridCount() > 1) {
        StartCoroutine(PlayWordLater(myText));
    }
    // The blank's own text takes over from the card, which is hidden next.
    SetCharacterColor(ColorType::Black);
    if (item) item->gameObject()->SetActive(false);
}

}  // namespace TB::QL::Lesson::Modularized
