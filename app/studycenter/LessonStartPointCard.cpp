#include "app/studycenter/LessonStartPointCard.h"

#include <fmt/format.h>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

const engine::Color Selected(1.0f, 0.93f, 0.7f, 1.0f);
const engine::Color Normal(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color Ink(0.3f, 0.25f, 0.2f, 1.0f);

engine::GameObject* BuildCard(engine::Transform* parent, const char* name, bool comprehensive) {
    using engine::ui::UINode;
    UINode root(engine::GameObject::CreateUI(name, parent));
    root.Size({600.0f, 200.0f});
    auto* face = root.AddImage(Normal, Common::Popup::QLPopupTemplates::CardPicture);
    auto* button = root.Add<engine::ui::Button>();
    button->SetTargetGraphic(face);
    auto* card = root.Add<LessonStartPointCard>();
    card->_cardButton = button;
    card->_background = face;
    card->_comprehensive = comprehensive;
    card->_title = root.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Position({0.0f, -40.0f}).Size({-40.0f, 60.0f})
                       .AddText("", 44);
    card->_title->SetColor(Ink);
    card->_characters = root.Child("Characters").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Position({0.0f, 70.0f}).Size({-40.0f, 90.0f})
                            .AddText("", 60);
    card->_characters->SetColor(Ink);
    UINode tip = root.Child("CurrentProgressTip").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-90.0f, -36.0f}).Size({150.0f, 50.0f});
    tip.AddImage(engine::Color(0.9f, 0.45f, 0.2f, 1.0f));
    tip.Child("Text").Stretch().AddText("当前进度", 28);
    tip.Active(false);
    card->_currentProgressTip = tip.gameObject();
    return root.gameObject();
}

}  // namespace

void LessonStartPointCard::RegisterTemplates() {
    engine::Resources::RegisterPrefab(MainLessonTemplate,
                                      [](engine::Transform* parent) { return BuildCard(parent, MainLessonTemplate, false); });
    engine::Resources::RegisterPrefab(ComprehensiveLessonTemplate,
                                      [](engine::Transform* parent) { return BuildCard(parent, ComprehensiveLessonTemplate, true); });
}

void LessonStartPointCard::Initialize(int lessonId, std::function<void()> onTap, bool showTips) {
    _lessonId = lessonId;
    _onTap = std::move(onTap);
    LessonConfigs configs;
    LessonConfigsContainer::GetLessonConfigs(lessonId, configs);
    const int index = configs.MyLessonInfo.LessonIndex;
    if (_title) _title->SetText(_comprehensive ? fmt::format("拓展关{}", index) : std::to_string(index));
    std::vector<const Character*> characters;
    std::vector<int> ids(configs.MyLessonInfo.CharacterIDArray.begin(), configs.MyLessonInfo.CharacterIDArray.end());
    CharacterDictionary::GetCharacterList(ids, characters, true, true);
    std::string row;
    for (const auto* character : characters) row += (row.empty() ? "" : " ") + character->CharacterName;
    if (_characters) _characters->SetText(row);
    ToggleTips(showTips);
    if (_cardButton) {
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
