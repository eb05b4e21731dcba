#include "app/studycenter/StudyCenter.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/core/MainHubMenuType.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/ShellLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

struct StudyCenterState {
    bool onScreen = false;
    StudyCenter* instance = nullptr;
    int page = 0;
};

StudyCenterState& State() {
    static StudyCenterState state;
    static const engine::StaticStateReset reset("TB::QL::StudyCenter", [] {
        State().onScreen = false;
        State().instance = nullptr;
        State().page = 0;
    });
    return state;
}

engine::GameObject* BuildWindow(engine::Transform* parent) {
    using engine::ui::UINode;
    UINode root(engine::GameObject::CreateUI("StudyCenter", parent));
    root.Stretch().AddImage(engine::Color(0.96f, 0.94f, 0.88f, 1.0f));
    root.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -90.0f}).Size({800.0f, 120.0f}).AddText("学习中心", 64)
        ->SetColor(engine::Color(0.45f, 0.25f, 0.1f, 1.0f));
    auto* closeButton =
        Common::Popup::QLPopupTemplates::AddCloseButton(root, "CloseButton", {1.0f, 1.0f}, {-80.0f, -80.0f}, 120.0f);
    auto* window = root.Add<StudyCenter>();
    window->_closeButton = closeButton;
    return root.gameObject();
}

}  // namespace

void StudyCenter::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplatePath, &BuildWindow); }

StudyCenter* StudyCenter::Instance() { return State().instance; }

bool StudyCenter::IsOnScreen() { return State().onScreen; }

void StudyCenter::SetOnScreen(bool onScreen) {
    if (State().onScreen == onScreen) return;
    State().onScreen = onScreen;
    Common::ShellLinks::StudyCenterVisibilityChanged().Invoke(onScreen);
    // The study-time limit hears the window as a hub menu.
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(MainHubMenuType::StudyCenter,
                                                                                             onScreen);
}

engine::Event<bool>& StudyCenter::OnVisibilityChanged() { return Common::ShellLinks::StudyCenterVisibilityChanged(); }

void StudyCenter::Initialize(const std::any& param) {
    State().instance = this;
    const auto* data = std::any_cast<Data>(&param);
    State().page = data ? data->StartPageIndex : 0;
    QLWindowBase::Initialize(param);
}

void StudyCenter::OnEnable() {
    if (State().instance == this) SetOnScreen(true);
}

void StudyCenter::DoLogic(std::function<void(bool confirm)> answer) { _answer = std::move(answer); }

void StudyCenter::DoCloseWindowLogic() {
    if (auto answer = std::move(_answer)) answer(true);
}

void StudyCenter::Hide(std::function<void()> done) {
    QLWindowBase::Hide(std::move(done));
    SetOnScreen(false);
}

void StudyCenter::OnDestroy() {
    if (State().instance == this) {
        State().instance = nullptr;
        SetOnScreen(false);
    }
    QLWindowBase::OnDestroy();
}

void StudyCenter::ToggleToPage(int pageIndex) {
    if (State().onScreen) State().page = pageIndex;
}

int StudyCenter::CurrentPage() { return State().page; }

}  // namespace TB::QL
