/*
 * Shows the welcome-back banner from a prefab, one at a time. The singleton instantiates the
 * prefab, attaches the UI and animation components, fills in the greeting and starts the slide.
 * The end travels back the same way: the animation raises its event, the UI passes it on and the
 * singleton clears its reference, after which the animation destroys the object.
 */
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {
namespace {

// The toast's parts in its prefab file, found by child name.
TBAccountWelcomeBackToastUI* Attach(engine::GameObject* root) {
    engine::Transform* banner = root->transform()->Find("Banner");
    engine::Transform* avatar = banner ? banner->Find("Avatar") : nullptr;
    engine::Transform* label = banner ? banner->Find("WelcomeBackText") : nullptr;
    // The parts are checked before any component is added; null tells TryShowToast to destroy the
    // copy and log the failure.
    if (!banner || !avatar || !label) return nullptr;
    auto* ui = root->AddComponent<TBAccountWelcomeBackToastUI>();
    auto* animation = root->AddComponent<TBAccountWelcomeBackToastUIAnimation>();
    animation->_animationTargetRectTransform = banner->GetComponent<engine::RectTransform>();
    ui->_uiAnimation = animation;
    ui->_avatarImage = avatar->GetComponent<engine::ui::Image>();
    ui->_welcomeBackText = label->GetComponent<engine::ui::Text>();
    return ui;
}

}  // namespace

TBAccountWelcomeBackToast& TBAccountWelcomeBackToast::Instance() {
    static TBAccountWelcomeBackToast instance;
    // On a static-state reset only the reference is dropped, so the next request can show a toast
    // again.
    static const engine::StaticStateReset reset("TB::Account::UI::TBAccountWelcomeBackToast",
                                                [] { instance._welcomeBackToastUI = nullptr; });
    return instance;
}


bool TBAccountWelcomeBackToast::IsShowing() const { return _welcomeBackToastUI.get() != nullptr; }

std::string TBAccountWelcomeBackToast::Greeting(const std::string& kidName) {
    std::string text = Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::WelcomeBack);
    const std::string id = KidNameId;
    // The search resumes behind the inserted name. Resuming at its start would never end for a
    // child named "[Name]", since each replacement would be found again. An empty name simply
    // removes the placeholder.
    for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + kidName.size()))
        text.replace(at, id.size(), kidName);
    return text;
}

void TBAccountWelcomeBackToast::TryShowToast() {
    if (IsShowing()) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(_welcomeBackToastPath);
    engine::GameObject* copy = prefab ? prefab->Instantiate() : nullptr;
    auto* ui = copy ? Attach(copy) : nullptr;
    if (!ui) {
        if (copy) engine::DestroyImmediate(copy);
        Core::TBAccountLogger::LogError("TBAccountWelcomeBackToast", std::string("No toast template at ") + _welcomeBackToastPath);
        return;
    }
    engine::DontDestroyOnLoad(copy);
    // The reference is set before the toast starts, so IsShowing is already true while it slides
    // in and a second request returns early.
    _welcomeBackToastUI = ui;
    ui->OnToastAnimationDone.Add(engine::Delegate<void()>([this] { _welcomeBackToastUI = nullptr; }));
    // Stays empty when there is no account or no account manager; the toast still shows, just
    // without a name.
    std::string name;
    if (auto* account = TBAccount::Instance(); account && account->UserAccountManager())
        name = account->UserAccountManager()->CurrentKidProfileData().name;
    ui->Show(Greeting(name));
    Core::TBAccountLogger::Log("TBAccountWelcomeBackToast", "The welcome-back toast shows");
}

void TBAccountWelcomeBackToastUI::Show(const std::string& greeting) {
    if (auto* text = _welcomeBackText.get()) text->SetText(greeting);
    // Activated before the animation starts, because a coroutine needs an active object to run on.
    gameObject()->SetActive(true);
    if (auto* animation = _uiAnimation.get()) {
        animation->OnToastAnimationDone.Add(engine::Delegate<void()>(this, [this] { OnToastAnimationDone.Invoke(); }));
        animation->Show();
    }
}

void TBAccountWelcomeBackToastUIAnimation::Show() { StartCoroutine(Play()); }

// Slides the banner from y 90 down to -125, lets it rest, slides it back and then removes the
// whole toast.
engine::Routine TBAccountWelcomeBackToastUIAnimation::Play() {
    auto* target = _animationTargetRectTransform.get();
    if (!target) co_return;
    target->SetAnchoredPosition(_startPosition);
    TBCommon::TBTweenTransform::TBMoveLocal(target, _targetPosition, _transitionDuration, TBCommon::TBTweenEaseType::BackInOut);
    // The wait covers the slide in as well as the rest: 1.2 + 1.2 = 2.4 s from the start. The
    // slide out adds 1.2 s, 3.6 s in all.
    co_await engine::WaitForSeconds(_transitionDuration + HideDelay);
    // The tween may outlive this routine (the toast destroyed early): it holds its own flag.
    auto done = std::make_shared<bool>(false);
    TBCommon::TBTweenTransform::TBMoveLocal(target, _startPosition, _transitionDuration, TBCommon::TBTweenEaseType::BackInOut,
                                            TBCommon::TBTweenTransform::Callback([done] { *done = true; }));
    while (!*done) co_await engine::NextFrame();
    // Raised before the destruction, so listeners run while the toast still exists and the
    // singleton has let go of it by then.
    OnToastAnimationDone.Invoke();
    engine::Destroy(gameObject());
}

}  // namespace TB::Account::UI
