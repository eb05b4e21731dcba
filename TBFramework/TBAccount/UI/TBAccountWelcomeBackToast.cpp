#include "TBFramework/TBAccount/UI/TBAccountWelcomeBackToast.h"

#include <memory>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const Color Card(1.0f, 0.98f, 0.93f, 1.0f);

engine::GameObject* BuildToast(engine::Transform* parent) {
    UINode root = engine::ui::UIBuilder::CreateCanvas("TBAccountWelcomeBackToastUI", parent, nullptr, Vector2(1920.0f, 1080.0f), 0.5f);
    root.Get<engine::ui::Canvas>()->SetSortingOrder(900);
    auto* ui = root.Add<TBAccountWelcomeBackToastUI>();
    UINode banner = root.Child("Banner").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.5f}).Size({860.0f, 150.0f});
    banner.AddImage(Card, "TBGenericPopup/Card")->SetRaycastTarget(false);
    auto* animation = root.Add<TBAccountWelcomeBackToastUIAnimation>();
    animation->_animationTargetRectTransform = banner.rectTransform();
    UINode avatar = banner.Child("Avatar").Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Position({95.0f, 0.0f}).Size({110.0f, 110.0f});
    ui->_avatarImage = avatar.AddImage(Color::white(), "TBGenericPopup/Header/Tobrik_Wave");
    ui->_avatarImage->SetRaycastTarget(false);
    UINode label = banner.Child("WelcomeBackText").Stretch();
    label.rectTransform()->SetOffsetMin(Vector2(180.0f, 10.0f));
    label.rectTransform()->SetOffsetMax(Vector2(-40.0f, -10.0f));
    ui->_welcomeBackText = label.AddText("", 52, engine::ui::TextAnchor::MiddleLeft);
    ui->_welcomeBackText->SetColor(Ink);
    ui->_welcomeBackText->SetRaycastTarget(false);
    ui->_uiAnimation = animation;
    root.Active(false);
    return root.gameObject();
}

}  // namespace

TBAccountWelcomeBackToast& TBAccountWelcomeBackToast::Instance() {
    static TBAccountWelcomeBackToast instance;
    static const engine::StaticStateReset reset("TB::Account::UI::TBAccountWelcomeBackToast",
                                                [] { instance._welcomeBackToastUI = nullptr; });
    return instance;
}

void TBAccountWelcomeBackToast::RegisterTemplate() { engine::Resources::RegisterPrefab(_welcomeBackToastPath, &BuildToast); }

bool TBAccountWelcomeBackToast::IsShowing() const { return _welcomeBackToastUI.get() != nullptr; }

std::string TBAccountWelcomeBackToast::Greeting(const std::string& kidName) {
    std::string text = Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::WelcomeBack);
    const std::string id = KidNameId;
    for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + kidName.size()))
        text.replace(at, id.size(), kidName);
    return text;
}

void TBAccountWelcomeBackToast::TryShowToast() {
    if (IsShowing()) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(_welcomeBackToastPath);
    engine::GameObject* copy = prefab ? prefab->Instantiate() : nullptr;
    auto* ui = copy ? copy->GetComponent<TBAccountWelcomeBackToastUI>() : nullptr;
    if (!ui) return;
    engine::DontDestroyOnLoad(copy);
    _welcomeBackToastUI = ui;
    ui->OnToastAnimationDone.Add(engine::Delegate<void()>([this] { _welcomeBackToastUI = nullptr; }));
    std::string name;
    if (auto* account = TBAccount::Instance(); account && account->UserAccountManager())
        name = account->UserAccountManager()->CurrentKidProfileData().name;
    ui->Show(Greeting(name));
    Core::TBAccountLogger::Log("TBAccountWelcomeBackToast", "The welcome-back toast shows");
}

void TBAccountWelcomeBackToastUI::Show(const std::string& greeting) {
    if (auto* text = _welcomeBackText.get()) text->SetText(greeting);
    gameObject()->SetActive(true);
    if (auto* animation = _uiAnimation.get()) {
        animation->OnToastAnimationDone.Add(engine::Delegate<void()>(this, [this] { OnToastAnimationDone.Invoke(); }));
        animation->Show();
    }
}

void TBAccountWelcomeBackToastUIAnimation::Show() { StartCoroutine(Play()); }

engine::Routine TBAccountWelcomeBackToastUIAnimation::Play() {
    auto* target = _animationTargetRectTransform.get();
    if (!target) co_return;
    target->SetAnchoredPosition(_startPosition);
    TBCommon::TBTweenTransform::TBMoveLocal(target, _targetPosition, _transitionDuration, TBCommon::TBTweenEaseType::BackInOut);
    co_await engine::WaitForSeconds(_transitionDuration + HideDelay);
    // The tween may outlive this routine (the toast destroyed early): it holds its own flag.
    auto done = std::make_shared<bool>(false);
    TBCommon::TBTweenTransform::TBMoveLocal(target, _startPosition, _transitionDuration, TBCommon::TBTweenEaseType::BackInOut,
                                            TBCommon::TBTweenTransform::Callback([done] { *done = true; }));
    while (!*done) co_await engine::NextFrame();
    OnToastAnimationDone.Invoke();
    engine::Destroy(gameObject());
}

}  // namespace TB::Account::UI
