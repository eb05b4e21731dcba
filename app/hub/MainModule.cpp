/*
 * Runs the hub's home screen, from its entries to the jump into the next scene. Setup binds the
 * taps and finds the top-right buttons, still hidden; DoStartLogic then opens the module and
 * DoStopLogic closes it. An entry's tap goes on only while _enableFunction is set, then plays the
 * sound and the train and asks GameJumpHelper for the scene. Game-state updates decide again
 * whether pinyin and poem are allowed, and progress updates refresh the top-right row.
 */
#include "app/hub/MainModule.h"

#include <algorithm>
#include <string>
#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/QLReferralManager.h"
#include "app/hub/Train.h"
#include "app/shell/Buttons/UICCModuleButton.h"
#include "app/shell/Buttons/UIMyCenterButton.h"
#include "app/shell/Buttons/UIReferralButton.h"
#include "app/shell/Buttons/UISimpleButton.h"
#include "app/shell/Buttons/UIStudyCenterButton.h"
#include "app/shell/Buttons/UIWelfareCenter.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::MainHub {

using GameManagement::EducationLimitation;
using GameManagement::EducationLimitationManager;

engine::Routine MainModule::Setup(std::function<void()> /*onRequireToClose*/) {
    // Both kinds of lesson entry lead to the same handler. The tap checker is not switched off
    // here, so early taps on it are stopped by _enableFunction.
    if (characterButton)
        characterButton->OnTap.Add(
            engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) { HandleOnCharacterButtonTap(); }));
    if (characterUiButton) {
        characterUiButton->onClick().AddListener(engine::Bind(this, &MainModule::HandleOnCharacterButtonTap));
        // Pressable only while the module runs, so an early tap is not swallowed.
        characterUiButton->SetInteractable(false);
    }
    if (pinyinButton) pinyinButton->Initialize([this](const Core::TapInfo&) { OnPinyinButton(); });
    if (_poemButton) _poemButton->Initialize([this](const Core::TapInfo&) { OnPoemButton(); });
    DecideCCModuleButtonStatus();
    // Keeps a repeated Setup from adding the handler twice, and tells OnDestroy whether there is
    // one to remove.
    if (!_subscribed) {
        _subscribed = true;
        GameManager::OnGameStateUpdate().Add(engine::Bind(this, &MainModule::HandleGameStateUpdate));
    }
    // The slot order is fixed by the scene data. A short list, an empty slot or a button of
    // another type gives null, which ToggleButtons tests before each use.
    const auto at = [this](size_t i) { return i < rightTopButtons.size() ? rightTopButtons[i].get() : nullptr; };
    _myCenterUiButton = dynamic_cast<Core::UIMyCenterButton*>(at(0));
    _studyCenterUiButton = dynamic_cast<Core::UIStudyCenterButton*>(at(1));
    _welFareCenterButton = dynamic_cast<Core::UIWelfareCenter*>(at(2));
    _referralCenterButton = dynamic_cast<Core::UIReferralButton*>(at(3));
    for (const auto& button : rightTopButtons) {
        if (!button) continue;
        // SortButtons can be called back before the module starts; it returns early until
        // ToggleButtons(true) has run.
        button->Setup({}, [this] { SortButtons(); });
        button->ToggleVisual(false, false);
    }
    co_await engine::NextFrame();
}

void MainModule::DoStartLogic(std::function<void(bool)> callback) {
    _enableFunction = true;
    _moduleRunning = true;
    if (characterUiButton) characterUiButton->SetInteractable(true);
    // A new child has no progress lesson yet: the lesson entry then opens lesson 1.
    if (lessonNumber)
        lessonNumber->SetText("第 " + std::to_string(std::max(1, DataManagement::RuntimeDataManager::ProgressLessonID())) + " 课");
    ToggleButtons(true);
    if (callback) callback(true);
}

void MainModule::DoStopLogic(std::function<void()> finishCallback) {
    _enableFunction = false;
    _moduleRunning = false;
    if (characterUiButton) characterUiButton->SetInteractable(false);
    ToggleButtons(false);
    if (finishCallback) finishCallback();
}

void MainModule::DoProgressUpdateLogic() {
    // Progress can change while another module is open; the row must not appear over it.
    if (_moduleRunning) ToggleButtons(true);
}

void MainModule::ToggleButtons(bool on) {
    // Set before any button is toggled, because SortButtons does nothing while it is false.
    _isModuleActive = on;
    if (_myCenterUiButton) _myCenterUiButton->ToggleVisual(on, true);
    if (_studyCenterUiButton) _studyCenterUiButton->ToggleVisual(on, true);
    if (_welFareCenterButton)
        _welFareCenterButton->ToggleVisual(
            on && GameManager::Platform().IsWelfareCenterPlatform() && !GameManager::UserState().IsOverseaUser(), true);
    // Asked again at each toggle, so a change in eligibility shows at the next start or progress
    // update.
    if (_referralCenterButton) _referralCenterButton->ToggleVisual(on && QLReferralManager::CanShowReferralButton(), true);
    if (on) SortButtons();
}

// Closes the gaps left by hidden buttons, moving left from the first button's x and keeping y and
// z. With x = 900, a spacing of 100 and the second button hidden, the others land at 900, 800 and
// 700. The first button's own x never changes here, shown or not, so repeated sorts do not drift.
void MainModule::SortButtons() {
    if (!_isModuleActive || rightTopButtons.empty() || !rightTopButtons.front()) return;
    float x = rightTopButtons.front()->transform()->localPosition().x;
    for (const auto& button : rightTopButtons) {
        if (!button || !button->Shown()) continue;
        engine::Transform* t = button->transform();
        engine::Vector3 position = t->localPosition();
        position.x = x;
        t->SetLocalPosition(position);
        x -= buttonSpace;
    }
}

// Any limitation other than NotAllowed leaves the entry enabled.
void MainModule::DecideCCModuleButtonStatus() {
    const auto allowed = [](const char* key) {
        return EducationLimitationManager::GetEducationLimitation(key) != EducationLimitation::NotAllowed;
    };
    if (pinyinButton) pinyinButton->ToggleEnable(allowed(GameManagement::EducationLimitationKey::PinyinEntrance));
    if (_poemButton) _poemButton->ToggleEnable(allowed(GameManagement::EducationLimitationKey::PoemEntrance));
}

void MainModule::HandleGameStateUpdate(GameStateUpdateReason /*reason*/) { DecideCCModuleButtonStatus(); }

void MainModule::HandleOnCharacterButtonTap() { OnCharacterButton(); }

void MainModule::PlayTrain() {
    if (train) train->Play();
}

void MainModule::OnCharacterButton() {
    // False before the start, after a stop and once a jump to lesson select has been accepted.
    if (!_enableFunction) return;
    Common::GeneralSoundPlayer::PlaySound(EnterSound);
    PlayTrain();
    // Set before the jump is requested, and left set if the jump is refused.
    DataManagement::RuntimeDataManager::SetCurrentLessonID(DataManagement::RuntimeDataManager::ProgressLessonID());
    // Refused while framework UI is on screen: the entry stays active for the next tap.
    _enableFunction = !Common::GameJumpHelper::JumpToLessonSelectScene(DelayBeforeLoadingFadeIn, 0.0f);
}

void MainModule::OnPinyinButton() {
    if (!_enableFunction) return;
    Common::GeneralSoundPlayer::PlaySound(EnterSound);
    // Cleared before the jump, so a second tap on any of the three entries is ignored during the
    // delay before the loading fade.
    _enableFunction = false;
    PlayTrain();
    Common::GameJumpHelper::JumpToPinyinSelectScene(DelayBeforeLoadingFadeIn);
}

void MainModule::OnPoemButton() {
    if (!_enableFunction) return;
    Common::GeneralSoundPlayer::PlaySound(EnterSound);
    PlayTrain();
    Common::GameJumpHelper::JumpToPoemSelectScene(DelayBeforeLoadingFadeIn);
}

void MainModule::OnDestroy() {
    // The binding has to name the same object and method as the one added in Setup, so that the
    // event can match it.
    if (_subscribed) GameManager::OnGameStateUpdate().Remove(engine::Bind(this, &MainModule::HandleGameStateUpdate));
    _subscribed = false;
}

}  // namespace TB::QL::MainHub
