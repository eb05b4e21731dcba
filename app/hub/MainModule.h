#pragma once

#include <vector>

#include "app/hub/MainHubModule.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace TB::QL::Core {
class TapChecker;
class UICCModuleButton;
class UISimpleButton;
class UIMyCenterButton;
class UIStudyCenterButton;
class UIWelfareCenter;
class UIReferralButton;
}  // namespace TB::QL::Core
namespace TB::QL {
enum class GameStateUpdateReason;
}

namespace TB::QL::MainHub {

class Train;

// The hub's home module: the lesson, pinyin and poem entries, the top-right buttons (parents'
// center, study center, gift center, referral) laid out right to left without gaps, and the
// train that leaves when an entry is taken. Main thread only.
class MainModule : public MainHubModule {
public:
    static constexpr const char* ClassName = "MainModule";
    static constexpr float DelayBeforeLoadingFadeIn = 0.8f;
    static constexpr const char* EnterSound = "QL_SFX_EnterHUB";

    // Scene data. The lesson entry is a tap checker, or on a canvas a UI button.
    engine::Ref<Core::TapChecker> characterButton;
    engine::Ref<engine::ui::Button> characterUiButton;
    // Where the entry names the lesson it leads to; may be missing.
    engine::Ref<engine::ui::Text> lessonNumber;
    engine::Ref<Core::UICCModuleButton> pinyinButton;
    engine::Ref<Core::UICCModuleButton> _poemButton;
    // Parents' center, study center, gift center, referral, in this order.
    std::vector<engine::Ref<Core::UISimpleButton>> rightTopButtons;
    float buttonSpace = 0.0f;
    engine::Ref<Train> train;

    MainHubMenuType ModuleType() const override { return MainHubMenuType::Main; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;
    void DoProgressUpdateLogic() override;

    virtual void OnCharacterButton();
    virtual void OnPinyinButton();
    virtual void OnPoemButton();

    // The first top-right button that is a T, or none.
    template <class T>
    T* GetTargetButton() const {
        for (const auto& button : rightTopButtons)
            if (auto* target = dynamic_cast<T*>(button.get())) return target;
        return nullptr;
    }

    bool EnableFunction() const { return _enableFunction; }
    bool ModuleRunning() const { return _moduleRunning; }

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> finishCallback) override;
    void OnDestroy() override;

private:
    void HandleOnCharacterButtonTap();
    void ToggleButtons(bool on);
    void SortButtons();
    void DecideCCModuleButtonStatus();
    void HandleGameStateUpdate(GameStateUpdateReason reason);
    void PlayTrain();

    engine::Ref<Core::UIMyCenterButton> _myCenterUiButton;
    engine::Ref<Core::UIStudyCenterButton> _studyCenterUiButton;
    engine::Ref<Core::UIWelfareCenter> _welFareCenterButton;
    engine::Ref<Core::UIReferralButton> _referralCenterButton;
    bool _enableFunction = false;
    bool _isModuleActive = false;
    bool _moduleRunning = false;
    bool _subscribed = false;
};

}  // namespace TB::QL::MainHub
