/*
 * Shows the two answer lists on one panel that passes through the screen from top to bottom. Show
 * builds the page, takes the single instance slot, lets Setup fill the sections and park the panel
 * off screen, and starts Perform, which times the sound, the dimming and both slides. Perform's
 * last step and the skip button meet in End, which hides the page. The tweens act on the page's
 * own parts, so OnDestroy kills them.
 */
#include "app/minigames/Menu/MiniGameResultPageController.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "app/minigames/Menu/PageSteps.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards {
namespace {

using engine::Color;
using engine::ui::UINode;

// The static lives inside the function, so it is ready at the first call, whatever order the
// program's globals are initialised in.
MiniGameResultPageController*& Instance() {
    static MiniGameResultPageController* instance = nullptr;
    static const engine::StaticStateReset reset("TB::QL::Cards::MiniGameResultPageController", [] { Instance() = nullptr; });
    return instance;
}

const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);

// A section: its title and a row for the cards.
void Section(const UINode& panel, const char* name, const char* title, const Color& color, float y,
             engine::Ref<engine::RectTransform>& root, engine::Ref<engine::Transform>& row) {
    UINode section = panel.Child(name).Position({0.0f, y}).Size({1500.0f, 300.0f});
    section.AddImage(color, Common::Popup::QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
    section.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Position({0.0f, -40.0f}).Size({0.0f, 70.0f}).AddText(title, 52)->SetColor(Ink);
    // `root` and `row` are outputs: through `root` Setup hides or centres the whole section, and
    // `row` becomes the parent of the cards.
    root = section.rectTransform();
    row = section.Child("Cards").Position({0.0f, -30.0f}).Size({1400.0f, 180.0f}).gameObject()->transform();
}

}  // namespace

MiniGameResultPageController* MiniGameResultPageController::Current() { return Instance(); }

MiniGameResultPageController* MiniGameResultPageController::Build(engine::Transform* parent) {
    UINode page = UINode(engine::GameObject::Create("MiniGameResultPage", parent)).Stretch();
    auto* controller = page.Add<MiniGameResultPageController>();
    controller->_mask = page.Child("Mask").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.7f));
    UINode visual = page.Child("Visual").Size({1600.0f, 900.0f});
    visual.AddImage(Color(1.0f, 0.97f, 0.88f, 1.0f), Common::Popup::QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
    controller->_visual = visual.rectTransform();
    Section(visual, "Correct", "答对的字", Color(0.8f, 0.93f, 0.74f, 1.0f), 170.0f, controller->_correctRoot, controller->_correctLayoutGroup);
    Section(visual, "Wrong", "答错的字", Color(0.98f, 0.84f, 0.8f, 1.0f), -190.0f, controller->_wrongRoot, controller->_wrongLayoutGroup);
    controller->_skipButton = PageSteps::AddSkipButton(page);
    return controller;
}

void MiniGameResultPageController::Show(engine::Transform* parent, const std::vector<const Character*>& right,
                                        const std::vector<const Character*>& wrong, std::function<void()> callback) {
    // One page at a time: a second call neither replaces the first page nor runs its own callback.
    if (Instance()) return;
    auto* page = Build(parent);
    Instance() = page;
    page->_callback = std::move(callback);
    // The button may outlive the check of a raw pointer, so the listener asks the reference
    // whether the page still exists.
    engine::Ref<MiniGameResultPageController> self(page);
    page->_skipButton->onClick().AddListener(engine::Delegate<void()>([self] {
        if (self) self->End();
    }));
    // The panel must be filled and moved off screen before the coroutine starts, since Perform
    // waits a second before it does anything.
    page->Setup(right, wrong);
    page->StartCoroutine(page->Perform());
}

void MiniGameResultPageController::Hide() {
    if (auto* page = Instance()) {
        // Clearing the slot first lets Show open another page right after Hide.
        Instance() = nullptr;
        engine::Destroy(page->gameObject());
    }
}

void MiniGameResultPageController::Setup(const std::vector<const Character*>& right, const std::vector<const Character*>& wrong) {
    // A section without characters is hidden and the other one moves to the middle of the panel.
    // With both lists empty the first branch is taken: the wrong section stays, centred and
    // without cards.
    if (right.empty()) {
        _correctRoot->gameObject()->SetActive(false);
        _wrongRoot->SetAnchoredPosition({0.0f, 0.0f});
    } else if (wrong.empty()) {
        _wrongRoot->gameObject()->SetActive(false);
        _correctRoot->SetAnchoredPosition({0.0f, 0.0f});
    }
    const auto fill = [](engine::Transform* row, const std::vector<const Character*>& characters) {
        // Characters past MaxCharacterCount are not shown. Ten cards span x = -630 to 630, and
        // with their width of 120 reach 690 to each side, just inside the row's 700.
        const int shown = std::min(static_cast<int>(characters.size()), MaxCharacterCount);
        for (int i = 0; i < shown; ++i) {
            // Each shown entry is read without a check, so the lists must not hold null.
            const Character* character = characters[static_cast<size_t>(i)];
            const float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * 140.0f;
            UINode card = UINode(engine::GameObject::Create("Card_" + character->CharacterName, row)).Position({x, 0.0f}).Size({120.0f, 160.0f});
            card.AddImage(Color::white(), Common::Popup::QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
            card.Child("Pinyin").Anchors({0.0f, 0.7f}, {1.0f, 1.0f}).AddText(character->PinyinWithTone(), 28)->SetColor(Ink);
            card.Child("Character").Anchors({0.0f, 0.0f}, {1.0f, 0.75f}).AddText(character->CharacterName, 84)->SetColor(Ink);
        }
    };
    fill(_correctLayoutGroup.get(), right);
    fill(_wrongLayoutGroup.get(), wrong);
    // The mask was built at its final alpha of 0.7; it starts clear here so that Perform can fade
    // it in.
    Color mask = _mask->color();
    mask.a = 0.0f;
    _mask->SetColor(mask);
    // Parks the panel 1900 above its resting place, well clear of it as the panel is 900 high.
    _visual->SetAnchoredPosition({0.0f, PanelOffset});
}

void MiniGameResultPageController::FadeMask(float alpha, float duration) { PageSteps::FadeAlpha(_tweeners, _mask.get(), alpha, duration); }

// The skip button wakes after 1.0 + 0.25 + 1.5 = 2.75 seconds. Left alone, the page stays 4
// seconds more, then takes 0.75 to leave, so it calls back after 7.5 seconds.
engine::Routine MiniGameResultPageController::Perform() {
    engine::RectTransform* panel = _visual.get();
    const auto slide = [this, panel](float y, float duration, tween::Ease ease) {
        _tweeners.push_back(tween::To([panel] { return panel->anchoredPosition(); }, [panel](engine::Vector2 at) { panel->SetAnchoredPosition(at); },
                                      engine::Vector2{0.0f, y}, duration)
                                .SetEase(ease));
    };
    co_await engine::WaitForSeconds(1.0f);
    Common::GeneralSoundPlayer::PlaySound(ResultSound);
    FadeMask(0.7f, 0.25f);
    co_await engine::WaitForSeconds(0.25f);
    slide(0.0f, 0.5f, tween::Ease::OutBounce);
    // The slide takes 0.5 of these 1.5 seconds; the rest keeps the button off until the panel has
    // stood still for a second.
    co_await engine::WaitForSeconds(1.5f);
    _skipButton->SetInteractable(true);
    co_await engine::WaitForSeconds(4.0f);
    // The negative offset carries the panel on downwards instead of back to where it came from.
    slide(-PanelOffset, 0.5f, tween::Ease::InOutQuad);
    co_await engine::WaitForSeconds(0.5f);
    FadeMask(0.0f, 0.25f);
    co_await engine::WaitForSeconds(0.25f);
    End();
}

// Perform reaches this after the slide out, while the skip button gets here directly, so a skipped
// page goes without that slide.
void MiniGameResultPageController::End() {
    if (PageSteps::EndOnce(_ended, _callback) && Instance() == this) Hide();
}

void MiniGameResultPageController::OnDestroy() {
    PageSteps::KillAll(_tweeners);
    // The comparison keeps a page that is destroyed late from clearing the slot of its successor.
    if (Instance() == this) Instance() = nullptr;
}

}  // namespace TB::QL::Cards
