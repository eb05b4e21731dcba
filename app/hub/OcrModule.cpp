/*
 * Carries the recognition screen from the permission question to its destruction. ShowScreen
 * builds the controller from the prefab, ties it to the hub's back button and then either greets a
 * fresh opening or restores the last picture. Which of the two it is depends on the start action
 * OCR, set when a lesson begins and cleared once the screen has been restored.
 */
#include "app/hub/OcrModule.h"

#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/MainHub.h"
#include "app/hub/Ocr/OcrPermissionHelper.h"
#include "app/hub/OcrUiController.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/GameJumpHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::MainHub {
namespace {

using DataManagement::RuntimeDataManager;
using ActionType = TB::QL::MainHubStartAction::ActionType;

Core::UIBackButton* BackButton() {
    auto* hub = MainHub::Instance();
    return hub ? hub->UIBackButton() : nullptr;
}

}  // namespace

// Prepares nothing in advance; the screen is built by ShowScreen, after the permission is granted.
engine::Routine OcrModule::Setup(std::function<void()> /*onRequireToClose*/) { co_await engine::NextFrame(); }

void OcrModule::DoStartLogic(std::function<void(bool)> callback) {
    engine::Ref<OcrModule> self(this);
    Ocr::OcrPermissionHelper::AskForCameraPermission([self, callback = std::move(callback)](bool granted) {
        // The answer goes out before the screen is built, so true means that the permission is
        // held, not that the screen is visible.
        if (callback) callback(granted);
        if (!granted || !self) return;
        self->ShowScreen();
    });
}

void OcrModule::ShowScreen() {
    if (!_controller) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(OcrUIPath);
        engine::GameObject* go = prefab ? prefab->Instantiate(transform()) : nullptr;
        auto* controller = go ? go->GetComponent<OcrUiController>() : nullptr;
        if (!controller) {
            engine::Debug::LogError("OcrModule: the template \"OcrUI\" is missing.");
            if (go) engine::Destroy(go);
            return;
        }
        // The screen lies where the hub's camera looks.
        if (auto* camera = engine::Camera::main()) {
            // Must come before Initialize, which derives the picture area's border from world
            // positions.
            const engine::Vector3 at = camera->transform()->position();
            go->transform()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
        }
        _controller = controller;
        // Initialize raises this event, so a handler added after it would miss it.
        controller->PreInitializeEvent.Add([] {
            if (auto* back = BackButton()) back->ToggleVisual(true, false);
        });
        controller->Initialize();
        controller->ChangeStatus(OcrUiController::Status::Ready);
        controller->ToggleEnable(true);
    }
    _controller->OnStartLearnEvent.Add(engine::Bind(this, &OcrModule::OnStartLearn));
    _controller->OnPhotoLibraryClickEvent.Add([] {
        if (auto* back = BackButton()) back->ToggleEnable(false);
    });
    _controller->OnPhotoLibraryCloseEvent.Add([] {
        if (auto* back = BackButton()) back->ToggleEnable(true);
    });
    auto& action = RuntimeDataManager::MainHubStartAction;
    // Without the action this is a fresh opening; with it the child returns from a lesson, and the
    // last picture and answer come back without the greeting.
    if (!action.HasAction(ActionType::OCR)) {
        _controller->StartReadyVoice();
        QLAnalytics::OCR.LogEvent("QL_OCR_Open");
        return;
    }
    _controller->StartCoroutine(_controller->ReloadLastPicture(true));
    // Spent once used; otherwise the next ordinary opening would also restore the old picture.
    action.ClearAction();
}

OcrUiController* OcrModule::Controller() const { return _controller.get(); }

void OcrModule::OnStartLearn(const std::string& characterName) { TryToStartLearn(characterName); }

void OcrModule::TryToStartLearn(const std::string& characterName) {
    const Character* character = CharacterDictionary::FindCharacter(characterName);
    if (!character) {
        engine::Debug::LogWarning("OcrModule: " + characterName + " is not in the dictionary; no lesson to start.");
        return;
    }
    // The reference may point into the controller, which can be gone when the jump answers, so the
    // callback gets a copy.
    const std::string name = characterName;
    _jump = Common::GameJumpHelper::JumpToReviewCharacterSector(character->ID, [name](bool ready) {
        // The action is set only for a jump that is ready; a failed one must not make the next
        // opening look like a return from a lesson.
        if (!ready) return;
        RuntimeDataManager::MainHubStartAction.SetAction(ActionType::OCR);
        QLAnalytics::OCR.LogEvent("QL_OCR_ResultPage_StartLesson", {{"CharacterName", name}});
    });
}

void OcrModule::DoStopLogic(std::function<void()> finishCallback) {
    // The hub is told first, so the callback must not count on the screen being gone already.
    if (finishCallback) finishCallback();
    if (_controller) {
        _controller->OnStartLearnEvent.Remove(engine::Bind(this, &OcrModule::OnStartLearn));
        engine::Destroy(_controller->gameObject());
    }
    _controller = nullptr;
}

}  // namespace TB::QL::MainHub
