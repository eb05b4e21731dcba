/*
 * Builds the start-point cards from their screen files and fills them for a lesson.
 * RegisterTemplates puts a builder for both kinds under the prefab names, and each builder goes
 * through Place, which collects the card's parts. Initialize then writes the texts and wires the
 * tap. Place has to come first, because it sets the parts and the kind that Initialize reads.
 */
#include "app/studycenter/LessonStartPointCard.h"

#include <fmt/format.h>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/studycenter/StudyCenterScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

const engine::Color Selected(1.0f, 0.93f, 0.7f, 1.0f);
const engine::Color Normal(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

void LessonStartPointCard::RegisterTemplates() {
    // The shell's change-progress popup makes its two cards by these names.
    for (const bool comprehensive : {false, true}) {
        // The kind is captured by value, since the builder runs long after this loop has ended.
        engine::Resources::RegisterPrefab(comprehensive ? ComprehensiveLessonTemplate : MainLessonTemplate, [comprehensive](engine::Transform* parent) {
            auto* card = Place(comprehensive, parent);
            return card ? card->gameObject() : nullptr;
        });
    }
}

LessonStartPointCard* LessonStartPointCard::Place(bool comprehensive, engine::Transform* parent) {
    StudyCenterScreen screen(comprehensive ? ComprehensiveLessonTemplate : MainLessonTemplate, parent);
    auto* card = screen.Add<LessonStartPointCard>();
    if (!card) return nullptr;
    card->_cardButton = screen.Get<engine::ui::Button>("");
    card->_background = screen.Get<engine::ui::Image>("");
    card->_comprehensive = comprehensive;
    card->_title = screen.Get<engine::ui::Text>("Title");
    card->_characters = screen.Get<engine::ui::Text>("Characters");
    if (auto* tip = screen.Node("CurrentProgressTip")) card->_currentProgressTip = tip->gameObject();
    // Finish has the last word: when it fails, the caller gets null and not a half-filled card.
    return screen.Finish() ? card : nullptr;
}

// May be called again to give the card another lesson: texts, tip and tap action are all replaced.
void LessonStartPointCard::Initialize(int lessonId, std::function<void()> onTap, bool showTips) {
    _lessonId = lessonId;
    _onTap = std::move(onTap);
    LessonConfigs configs;
    LessonConfigsContainer::GetLessonConfigs(lessonId, configs);
    const int index = configs.MyLessonInfo.LessonIndex;
    // Lesson index 7 reads "拓展关7" on a comprehensive card and "7" on a main one.
    if (_title) _title->SetText(_comprehensive ? fmt::format("拓展关{}", index) : std::to_string(index));
    std::vector<const Character*> characters;
    std::vector<int> ids(configs.MyLessonInfo.CharacterIDArray.begin(), configs.MyLessonInfo.CharacterIDArray.end());
    CharacterDictionary::GetCharacterList(ids, characters, true, true);
    std::string row;
    // The separator is empty while the row is, so 人, 口, 手 become "人 口 手" with no leading space.
    for (const auto* character : characters) row += (row.empty() ? "" : " ") + character->CharacterName;
    if (_characters) _characters->SetText(row);
    ToggleTips(showTips);
    if (_cardButton) {
        // Without this a second Initialize would leave two listeners, and one tap would run _onTap
        // twice.
        _cardButton->onClick().RemoveAllListeners();
        _cardButton->onClick().AddListener([this] {
            if (_onTap) _onTap();
        });
    }
}

void LessonStartPointCard::ToggleTips(bool on) {
    _showTips = on;
    if (_currentProgressTip) _currentProgressTip->SetActive(on);
    if (_background) _background->SetColor(on ? Selected : Normal);
}

}  // namespace TB::QL
