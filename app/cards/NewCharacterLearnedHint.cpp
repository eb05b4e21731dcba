/*
 * Builds and runs the hint for newly learned characters. Show creates the overlay and its
 * controller when none is live, then hands the characters to Setup, which adds their cards and
 * starts HintRoutine. That routine times the panel, the cards' own performances and the title, and
 * ends in Hide, which destroys the overlay. Live() links one Show to the next, so Hide and
 * OnDestroy both clear it.
 */
#include "app/cards/NewCharacterLearnedHint.h"

#include "app/cards/CardRules.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubSFX.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards {
namespace {

using engine::Color;
using engine::ui::UINode;

// Returned by reference, so that Show can set the pointer and Hide and OnDestroy can clear it.
NewCharacterLearnedHintController*& Live() {
    static NewCharacterLearnedHintController* live = nullptr;
    return live;
}

}  // namespace

void NewCharacterCard::Setup(const Character& character) {
    LessonConfigs lesson;
    // A character without a lesson gets chapter 0. Chapter 3 gives a badgePicture ending in
    // "UI_Icon_Badge3".
    const int chapter = LessonConfigsContainer::GetConfigsByCharacterId(character.ID, lesson) ? lesson.Chapter : 0;
    badgePicture = std::string(BadgePath) + std::to_string(chapter);
    // The child "Character" has to exist by now; the controller adds it before it calls this
    // method.
    if (auto* text = gameObject()->transform()->Find("Character")->gameObject()->GetComponent<engine::ui::Text>())
        text->SetText(character.CharacterName);
    if (badge)
        if (auto* label = badge->GetComponent<engine::ui::Text>()) label->SetText(CardRules::GetChapterText(chapter));
}

// Hides what PlayPerformance reveals later, so the card comes in with the panel showing only its
// character.
void NewCharacterCard::PrepareToPlayPerformance() {
    for (auto* star : stars) star->SetActive(false);
    if (badge) badge->SetActive(false);
}

engine::Routine NewCharacterCard::PlayPerformance() {
    // With three stars they appear at 0, 0.1 and 0.2 s; the badge follows at 0.8 s and comes to
    // rest at 1.1 s.
    for (auto* star : stars) {
        star->SetActive(true);
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (!badge) co_return;
    badge->SetActive(true);
    badge->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    // Each scale step lasts as long as the wait after it, so the steps 0.9, 1.1 and 1.0 follow one
    // another without two tweens pulling at the badge.
    tween::Scale(badge->transform(), 0.9f, 0.1f);
    co_await engine::WaitForSeconds(0.1f);
    tween::Scale(badge->transform(), 1.1f, 0.1f);
    co_await engine::WaitForSeconds(0.1f);
    tween::Scale(badge->transform(), 1.0f, 0.1f);
}

NewCharacterLearnedHintController* NewCharacterLearnedHintController::Instance() { return Live(); }

void NewCharacterLearnedHintController::Show(const std::vector<Character>& characters) {
    if (!Live()) {
        const auto overlay = Core::UIOverlay::Create(nullptr, 90.0f);
        const UINode& canvas = overlay.canvas;
        auto* hint = canvas.Add<NewCharacterLearnedHintController>();
        hint->_camera = overlay.camera->gameObject();
        // Starts fully transparent; HintRoutine darkens it to 0.7 after the first second.
        hint->_mask = canvas.Child("Mask").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));
        UINode panel = canvas.Child("Visual").Size({1500.0f, 800.0f});
        panel.AddImage(Color::white(), Common::Popup::QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
        hint->_visual = panel.rectTransform();
        auto* title = panel.Child("Title").Position({0.0f, 300.0f}).Size({1200.0f, 140.0f}).AddText("学会新字啦！", 96);
        title->SetColor(Color(0.55f, 0.25f, 0.08f, 1.0f));
        hint->_titleText = title->gameObject()->transform();
        hint->_characterCardGroup = panel.Child("Cards").Position({0.0f, -40.0f}).rectTransform();
        UINode close = panel.Child("CloseButton").Position({680.0f, 330.0f}).Size({120.0f, 120.0f});
        hint->_closeButton = close.AddButton("×", 80);
        Live() = hint;
    }
    Live()->Setup(characters);
}

void NewCharacterLearnedHintController::Setup(const std::vector<Character>& characters) {
    for (const auto& character : characters) {
        // Four columns at x -450, -150, 150 and 450. The index counts the cards of earlier calls
        // too, so a new batch goes on where the last one stopped.
        const float x = -450.0f + 300.0f * static_cast<float>(_newCharacterCards.size() % 4);
        UINode card = UINode(_characterCardGroup->gameObject()).Child("NewCharacterCard").Position({x, 0.0f}).Size({260.0f, 380.0f});
        card.AddImage(Color(0.98f, 0.95f, 0.88f, 1.0f))->SetRaycastTarget(false);
        card.Child("Character").Position({0.0f, 40.0f}).Size({240.0f, 220.0f}).AddText("", 180)->SetColor(Color(0.16f, 0.16f, 0.2f, 1.0f));
        auto* component = card.Add<NewCharacterCard>();
        for (int i = 0; i < 3; ++i) {
            auto* star = card.Child("Star" + std::to_string(i)).Position({-70.0f + 70.0f * static_cast<float>(i), -110.0f}).Size({70.0f, 70.0f})
                             .AddText("★", 60);
            star->SetColor(Color(1.0f, 0.75f, 0.1f, 1.0f));
            component->stars.push_back(star->gameObject());
        }
        component->badge = card.Child("Badge").Position({0.0f, -170.0f}).Size({240.0f, 60.0f}).AddText("", 44)->gameObject();
        // Comes after the badge and the character text are in place, since it fills both.
        component->Setup(character);
        component->PrepareToPlayPerformance();
        _newCharacterCards.push_back(component);
    }
    // Setup can run again on the same hint; clearing first keeps Hide bound to the button only
    // once.
    _closeButton->onClick().RemoveAllListeners();
    _closeButton->onClick().AddListener(engine::Bind(this, &NewCharacterLearnedHintController::Hide));
    StartCoroutine(HintRoutine());
}

engine::Routine NewCharacterLearnedHintController::HintRoutine() {
    MainHub::SFX().PlaySound(MainHubSFX::Type::CharacterUnlock);
    _visual->SetLocalScale({0.0f, 0.0f, 1.0f});
    _titleText->SetLocalScale({0.0f, 0.0f, 1.0f});
    co_await engine::WaitForSeconds(1.0f);
    _mask->SetColor(Color(0.0f, 0.0f, 0.0f, 0.7f));
    co_await engine::WaitForSeconds(0.25f);
    tween::Scale(_visual, 1.0f, 1.0f).SetEase(tween::Ease::OutBounce);
    co_await engine::WaitForSeconds(1.0f);
    // Each card runs its own coroutine, so the cards perform side by side and not in turn.
    for (auto* card : _newCharacterCards) card->StartCoroutine(card->PlayPerformance());
    tween::Scale(_titleText, 1.0f, 0.5f).SetEase(tween::Ease::OutBounce);
    co_await engine::WaitForSeconds(0.5f);
    // The waits add up to 1.0 + 0.25 + 1.0 + 0.5 + 3.5 = 6.25 s. A three-star card needs 1.1 s of
    // the last 4.0 s.
    co_await engine::WaitForSeconds(3.5f);
    Hide();
}

// Live() is cleared before the objects are destroyed, so a Show that follows builds a new hint
// instead of adding cards to one that is going away.
void NewCharacterLearnedHintController::Hide() {
    // The hint's root is the overlay's canvas; its camera goes with it.
    if (Live() == this) Live() = nullptr;
    if (_camera) engine::Destroy(_camera);
    _camera = nullptr;
    engine::Destroy(gameObject());
}

void NewCharacterLearnedHintController::OnDestroy() {
    // Covers a hint destroyed without Hide. The comparison keeps an old hint from clearing the
    // pointer to a newer one.
    if (Live() == this) Live() = nullptr;
}

}  // namespace TB::QL::Cards
