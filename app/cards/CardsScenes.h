#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/cards/MainHub.h"
#include "app/data/Character.h"
#include "app/core/IInputBlocker.h"
#include "app/shell/BaseScene.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {
class Button;
class Text;
class UINode;
}  // namespace engine::ui

namespace TB::QL::Core {
class UIBackButton;
}
namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::MainHub {
class MiniGameMenu;
}

namespace TB::QL::Core {
class UIMyCenterButton;
class UISimpleButton;
}

namespace TB::QL::Cards {

class QRCode;
class QRCodeCharacterCard;

// The cards edition: its own start scene and card hub under the scene names "StartScene" and
// "MainHub", put in place of the main edition's by Register (the runner's --edition cards).
class CardsEdition {
public:
    static void Register();
    static bool IsActive();
};

// One character's card: the character, its pinyin, stars, week and printed number, and the study
// and practice buttons, which make sure the chapter's explanation pack is on the device first.
class CharacterPage : public engine::Behaviour {
public:
    engine::ui::Text* characterText = nullptr;
    engine::ui::Text* pinyinText = nullptr;
    QRCodeCharacterCard* card = nullptr;
    engine::ui::Text* _chapterText = nullptr;
    engine::ui::Text* _characterNumberText = nullptr;
    engine::ui::Button* _studyButton = nullptr;
    engine::ui::Button* _practiceButton = nullptr;

    void Setup(const Character& character, bool allowDisableStudyButton, std::function<void()> readyToEnterLessonCallback,
               std::function<void()> readyToEnterPracticeCallback);
    const Character& MyCharacter() const { return _character; }
    // The card's stars for a proficiency, and their rise or fall from those to another's.
    void SetStars(int proficiency);
    void PlayStarPerformance(int proficiency);
    static bool IsAllowToEnterLesson() { return MainHub::IsAllowToInteract(); }

    // Builds an empty page under `parent`.
    static CharacterPage* Place(const engine::ui::UINode& parent);

private:
    void CheckAccessibility(std::function<void()> passed);
    void OnStudy();
    void OnPractice();

    Character _character;
    std::function<void()> _readyToEnterLessonCallback;
    std::function<void()> _readyToEnterPracticeCallback;
};

class VisualHelper;

// The cards start scene: the title artwork (its intro on the first showing in a process, its
// ready pose later), the start button into the card hub (after the one-time offer of every
// explanation pack and the camera permission) and the parents' center. While the start button's
// bounce leads into the hub, every tap and swipe is blocked.
class CardsStartScene : public DataManagement::BaseScene, public Core::IInputBlocker {
public:
    static constexpr const char* DownloadAssetsKey = "StartSceneDownloadAssets";
    static constexpr const char* EnterHubSound = "QLC_SFX_EnterHUB";
    static constexpr const char* ArtFolder = "CardsStart/";
    static constexpr const char* ReadyEffectPath = "CardsStart/ReadyEffect";

    static void Build();
    // The sparkles by the title once it is up.
    static engine::GameObject* BuildReadyEffect(engine::Transform* parent);

    VisualHelper* visual = nullptr;
    engine::ui::Button* startButton = nullptr;
    TBCommon::SoundPlayer* soundPlayer = nullptr;

    bool ReadyForInteraction() const override { return _ready; }
    void SetReadyForInteraction(bool ready) override { _ready = ready; }
    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

protected:
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;
    void InitializeProgressManager() override;

    // The title's intro plays on the first showing of the scene in a process only.
    static bool& IsFirstTimeEnter();

protected:
    void OnDestroy() override;

private:
    void SceneLogic();
    void ShowButtons();
    void OnStart();
    void EnterHub();
    void OnBackButton();
    void HandleOnLoginStateChanged(bool loggedIn);

    bool _ready = false;
    bool _isReadyToInteract = false;
    bool _sceneLogicRan = false;
    bool _blocking = false;
    engine::Task<void> _gameManagerStart;
    Core::UIMyCenterButton* _myCenterButton = nullptr;
};

// The card hub: one button per module, the back button to the start scene, one module running.
class CardsHubScene : public DataManagement::BaseScene {
public:
    struct ModuleButton {
        engine::ui::Button* button = nullptr;
        engine::ui::Text* label = nullptr;
        ModuleBase* module = nullptr;
    };

    static void Build();

    std::vector<ModuleButton> moduleButtons;
    // The general buttons along the top right (the parents' center).
    std::vector<Core::UISimpleButton*> uiButtons;
    Core::UIBackButton* backButton = nullptr;
    TBCommon::SoundPlayer* soundPlayer = nullptr;

    bool ReadyForInteraction() const override { return _ready; }
    void SetReadyForInteraction(bool ready) override { _ready = ready; }
    Core::UIBackButton* BackButton() const override { return backButton; }
    ModuleBase* CurrentModule() const { return _currentModule; }

    // The module button was clicked: ignored while the hub is blocked or for the running module.
    void HandleOnModuleButton(ModuleBase* module);

protected:
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;
    void OnDestroy() override;

private:
    void SceneLogic();
    void SwitchToModule(ModuleBase* module);
    void ToggleVisual(ModuleBase* module, bool on);
    void GoBack();

    bool _ready = false;
    ModuleBase* _currentModule = nullptr;
};

// The trophy module: the trophy page of the levels' chapters, and the library reopened on the
// character the child comes back from.
class Trophy : public ModuleBase {
public:
    ModuleType GetModuleType() const override { return ModuleType::Trophy; }
    void StartModule(std::function<void()> callback) override;
    void StopModule(std::function<void()> callback) override;
};

// The mini-game module: the mini-games are reached from the main edition's menu for now.
// The mini-game module: the app's mini-game menu, made when the module starts and gone when it stops.
class MiniGame : public ModuleBase {
public:
    static constexpr const char* MinigameMenuPath = "MainHub/MiniGame/MiniGameMenu";

    ModuleType GetModuleType() const override { return ModuleType::MiniGame; }
    void StartModule(std::function<void()> callback) override;
    void StopModule(std::function<void()> callback) override;
    ::TB::QL::MainHub::MiniGameMenu* Menu() const;
    // The menu template: the app's menu and its pages under one holder.
    static engine::GameObject* BuildMenu(engine::Transform* parent);

private:
    engine::Ref<engine::GameObject> _menuHolder;
    engine::Ref<::TB::QL::MainHub::MiniGameMenu> _miniGameMenu;
};

}  // namespace TB::QL::Cards
