/*
 * Runs the star celebration as one timed coroutine over a UI tree built in code. Show builds the
 * page, claims the single instance slot, wires the skip button, lets Setup put the parts into
 * their hidden start state and then starts Perform, which brings them in one after another. The
 * timeout and the skip button both lead to End, which shares the _ended flag between them. The
 * tweens are gathered in _tweeners so that they can be killed with the page.
 */
#include "app/minigames/Menu/MiniGameObtainStarsPageController.h"

#include "app/minigames/Menu/MiniGameObtainStarsCharacterCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "app/minigames/Menu/PageSteps.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards {
namespace {

using engine::Color;
using engine::ui::UINode;

// Holds the one page on screen, or null. The reset is registered by the first call and puts the
// pointer back to null when it runs.
MiniGameObtainStarsPageController*& Instance() {
    static MiniGameObtainStarsPageController* instance = nullptr;
    static const engine::StaticStateReset reset("TB::QL::Cards::MiniGameObtainStarsPageController", [] { Instance() = nullptr; });
    return instance;
}

const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);
constexpr float CardSpacing = 230.0f;

}  // namespace

MiniGameObtainStarsPageController* MiniGameObtainStarsPageController::Current() { return Instance(); }

// Creates the parts where they rest once the page has played in; the start offsets are Setup's
// work, and the callback and the button's listener are Show's.
MiniGameObtainStarsPageController* MiniGameObtainStarsPageController::Build(engine::Transform* parent) {
    UINode page = UINode(engine::GameObject::Create("MiniGameObtainStarsPage", parent)).Stretch();
    auto* controller = page.Add<MiniGameObtainStarsPageController>();
    controller->_mask = page.Child("Mask").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.7f));
    UINode title = page.Child("TitleBar").Position({0.0f, 360.0f}).Size({1000.0f, 140.0f});
    title.AddImage(Color(1.0f, 0.86f, 0.4f, 1.0f))->SetRaycastTarget(false);
    title.Child("Text").Stretch().AddText("获得新的星星！", 72)->SetColor(Ink);
    controller->_titleBar = title.rectTransform();
    UINode star = page.Child("BigStar").Position({0.0f, 150.0f}).Size({260.0f, 260.0f});
    star.AddText("★", 240)->SetColor(Color(1.0f, 0.8f, 0.1f, 1.0f));
    controller->_bigStar = star.gameObject()->transform();
    controller->_bigStarEffectPlayer = star.Child("Effect").Add<Utils::EffectPlayer>();
    // The sparkle ring around the big star.
    UINode ring = page.Child("Sparkles").Position({0.0f, 150.0f}).Size({520.0f, 300.0f});
    ring.AddText("✦      ✦      ✦", 60)->SetColor(Color(1.0f, 1.0f, 0.85f, 1.0f));
    controller->_svgImageAnimator = ring.gameObject();
    controller->_characterLayoutGroup = page.Child("Characters").Position({0.0f, -200.0f}).Size({1600.0f, 300.0f}).gameObject()->transform();
    controller->_skipButton = PageSteps::AddSkipButton(page);
    return controller;
}

void MiniGameObtainStarsPageController::Show(engine::Transform* parent, const std::vector<std::pair<const Character*, int>>& characters,
                                             std::function<void()> callback) {
    // While another page holds the slot, this call's `callback` is dropped and never runs.
    if (Instance()) return;
    auto* page = Build(parent);
    Instance() = page;
    page->_callback = std::move(callback);
    // The listener keeps a checked reference instead of a raw pointer, so a click that comes after
    // the page is gone does nothing.
    engine::Ref<MiniGameObtainStarsPageController> self(page);
    page->_skipButton->onClick().AddListener(engine::Delegate<void()>([self] {
        if (self) self->End();
    }));
    // Setup has to come before Perform: it records the resting positions to which Perform slides
    // the parts.
    page->Setup(characters);
    page->StartCoroutine(page->Perform());
}

void MiniGameObtainStarsPageController::Hide() {
    if (auto* page = Instance()) {
        // The slot is freed before the object is destroyed, so a new page can be shown at once and
        // the old page's OnDestroy finds nothing of its own to clear.
        Instance() = nullptr;
        engine::Destroy(page->gameObject());
    }
}

void MiniGameObtainStarsPageController::Setup(const std::vector<std::pair<const Character*, int>>& characters) {
    int shown = 0;
    // Null characters are left out of the count as well as of the row, so the remaining cards stay
    // centred: three give x = -230, 0, 230 and two give -115, 115.
    for (const auto& entry : characters) shown += entry.first ? 1 : 0;
    int i = 0;
    for (const auto& [character, stars] : characters) {
        if (!character) continue;
        const float x = (static_cast<float>(i++) - static_cast<float>(shown - 1) / 2.0f) * CardSpacing;
        MiniGameObtainStarsCharacterCard::Create(_characterLayoutGroup.get(), *character, {x, 0.0f})->SetStars(stars);
    }
    Color mask = _mask->color();
    mask.a = 0.0f;
    _mask->SetColor(mask);
    // The resting position is saved before the bar is moved up. With the default offset it starts
    // at y = 360 + 600 = 960 and later drops back to 360.
    _titleBarOriginalPosition = _titleBar->anchoredPosition();
    _titleBar->SetAnchoredPosition(_titleBarOriginalPosition + engine::Vector2{0.0f, _titleBarStartOffset});
    _titleBar->gameObject()->SetActive(false);
    _bigStar->SetLocalScale({0.0f, 0.0f, 0.0f});
    _bigStar->gameObject()->SetActive(false);
    // The field is a plain Transform, and only a RectTransform has the anchored position needed
    // for the slide.
    auto* group = dynamic_cast<engine::RectTransform*>(_characterLayoutGroup.get());
    if (group) {
        _cardGroupOriginalPosition = group->anchoredPosition();
        group->SetAnchoredPosition(_cardGroupOriginalPosition + engine::Vector2{_cardGroupStartOffset, 0.0f});
    }
    _characterLayoutGroup->gameObject()->SetActive(false);
    if (_svgImageAnimator) _svgImageAnimator->SetActive(false);
}

void MiniGameObtainStarsPageController::FadeMask(float alpha, float duration) { PageSteps::FadeAlpha(_tweeners, _mask.get(), alpha, duration); }

// The tween holds `target` as a raw pointer, which is why it goes into _tweeners, to be killed
// when the page is destroyed.
void MiniGameObtainStarsPageController::Scale(engine::Transform* target, float scale, float duration) {
    _tweeners.push_back(tween::To([target] { return target->localScale(); }, [target](engine::Vector3 s) { target->SetLocalScale(s); },
                                  engine::Vector3{scale, scale, scale}, duration));
}

// Each wait matches the length of the tween started before it, so the steps follow one another.
// The skip button wakes after 0.25 + 0.3 + 0.3 + 0.5 + 1.0 = 2.35 seconds, and the page ends by
// itself 4 seconds later.
engine::Routine MiniGameObtainStarsPageController::Perform() {
    const auto slide = [this](engine::RectTransform* rect, engine::Vector2 to, float duration) {
        _tweeners.push_back(tween::To([rect] { return rect->anchoredPosition(); }, [rect](engine::Vector2 at) { rect->SetAnchoredPosition(at); }, to,
                                      duration)
                                .SetEase(tween::Ease::OutBounce));
    };
    FadeMask(0.7f, 0.25f);
    co_await engine::WaitForSeconds(0.25f);
    _titleBar->gameObject()->SetActive(true);
    slide(_titleBar.get(), _titleBarOriginalPosition, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    _bigStar->gameObject()->SetActive(true);
    // From scale 0 the star grows to 0.9, overshoots to 1.1 and settles at 1, which makes the pop.
    for (const float scale : {0.9f, 1.1f, 1.0f}) {
        Scale(_bigStar.get(), scale, 0.1f);
        co_await engine::WaitForSeconds(0.1f);
    }
    if (_bigStarEffectPlayer) _bigStarEffectPlayer->Play();
    if (_svgImageAnimator) _svgImageAnimator->SetActive(true);
    _characterLayoutGroup->gameObject()->SetActive(true);
    if (auto* group = dynamic_cast<engine::RectTransform*>(_characterLayoutGroup.get())) slide(group, _cardGroupOriginalPosition, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    // The cards have finished their slide by now, so the effects play where the cards come to
    // rest.
    for (int i = 0; i < _characterLayoutGroup->childCount(); ++i)
        if (auto* card = _characterLayoutGroup->GetChild(i)->gameObject()->GetComponent<MiniGameObtainStarsCharacterCard>()) card->PlayEffect();
    co_await engine::WaitForSeconds(1.0f);
    _skipButton->SetInteractable(true);
    co_await engine::WaitForSeconds(4.0f);
    End();
}

// Hides the page only if it still holds the slot after EndOnce, so a page that has taken its place
// by then is left alone.
void MiniGameObtainStarsPageController::End() {
    if (PageSteps::EndOnce(_ended, _callback) && Instance() == this) Hide();
}

void MiniGameObtainStarsPageController::OnDestroy() {
    PageSteps::KillAll(_tweeners);
    // Also covers a page destroyed without Hide, for example with its parent; otherwise the slot
    // would keep a dangling pointer and Show would refuse new pages.
    if (Instance() == this) Instance() = nullptr;
}

}  // namespace TB::QL::Cards
