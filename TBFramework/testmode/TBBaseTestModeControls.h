#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBBaseTestModeTypes.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::Base {

// The look of one button.
struct TBBaseTestModeButtonConfig {
    std::string ButtonText;
    engine::Color ButtonColor{1, 1, 1, 1};
};

// A strip button: the engine's button with its drags reported to the strip. Drags do nothing
// while the console is open and maximised.
class TBBaseTestModeButton : public engine::Behaviour,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    engine::Event<engine::ui::PointerEventData&> OnButtonBeginDrag;
    engine::Event<engine::ui::PointerEventData&> OnButtonDrag;
    engine::Event<engine::ui::PointerEventData&> OnButtonEndDrag;

    void Initialize();
    void ApplyConfig(const TBBaseTestModeButtonConfig& config);
    TBBaseTestModeButtonConfig GetConfig() const;
    void ToggleButtonInstantly(bool animatedIn);
    void AnimateButton(bool animateIn, float duration, std::function<void()> onComplete = {});
    void TryStopButtonTweens();
    void ToggleAlpha(bool isTransparent);
    bool IsDragged() const { return _isDragged; }
    engine::ui::Button* Button() const { return _button; }
    engine::ui::Text* Text() const { return _buttonText; }

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _buttonImage = nullptr;
    engine::ui::Text* _buttonText = nullptr;
    bool _isDragged = false;
};

// Unfolds or folds a selector's buttons (all but its first) one by one.
class TBBaseTestModeAnimator {
public:
    static constexpr float UnfoldDuration = 0.35f, UnfoldInterval = 0.2f, FoldDuration = 0.15f, FoldInterval = 0.15f;
    static engine::Routine StartButtonAnimation(std::vector<engine::Ref<TBBaseTestModeButton>> buttons, bool areVisible,
                                                std::function<void()> callback);
};

// Shared by the tier and the region selectors: a selected-value button that unfolds its options.
class TBBaseTestModeSelectorBase : public engine::Behaviour {
public:
    const std::vector<TBBaseTestModeButton*>& Buttons() const { return _buttons; }
    void AnimateSelector(bool animateIn, float duration);
    bool AreOptionsVisible() const { return _areVisible; }
    TBBaseTestModeButton* SelectorButton() const { return _buttons.empty() ? nullptr : _buttons.front(); }

protected:
    void Setup(TBBaseTestModeButton* selector, const std::vector<TBBaseTestModeButton*>& options);
    void Fold(bool unfold, std::function<void()> callback = {});
    void OnSelectorClick();
    void OnDestroy() override;

    std::vector<TBBaseTestModeButton*> _buttons;
    bool _areVisible = false;
    engine::Coroutine _routine;
};

class TBBaseTestModeTierSelector : public TBBaseTestModeSelectorBase {
public:
    struct TierButtonConfig {
        TBBaseTestModeTierType TierType;
        TBBaseTestModeButton* Button;
    };

    engine::Event<TBBaseTestModeTierType> OnTierSelected;

    void Initialize(TBBaseTestModeButton* selected, std::vector<TierButtonConfig> configs);
    void ShowSelectedTier(TBBaseTestModeTierType tier);
    TBBaseTestModeTierType SelectedTier() const { return _selectedTierType; }

private:
    void OnTierClick(const TierButtonConfig& config);

    std::vector<TierButtonConfig> _tierButtonConfigs;
    TBBaseTestModeTierType _selectedTierType = TBBaseTestModeTierType::Production;
};

class TBBaseTestModeForcedRegionSelector : public TBBaseTestModeSelectorBase {
public:
    struct ForcedRegionOption {
        TBBaseTestModeForcedRegion ForcedRegion;
        TBBaseTestModeButton* Button;
        engine::GameObject* CountryFlag;
    };

    engine::Event<TBBaseTestModeForcedRegion> OnForcedRegionSelected;

    void Initialize(TBBaseTestModeButton* selector, std::vector<ForcedRegionOption> options);
    void ShowSelectedForcedRegion(TBBaseTestModeForcedRegion region);
    TBBaseTestModeForcedRegion SelectedRegion() const { return _selectedForcedRegion; }

private:
    void OnOptionClick(const ForcedRegionOption& option);

    std::vector<ForcedRegionOption> _forcedRegionOptions;
    TBBaseTestModeForcedRegion _selectedForcedRegion = TBBaseTestModeForcedRegion::None;
    const ForcedRegionOption* _selectedForcedRegionOption = nullptr;
};

// The floating strip over the app while test mode is accessible: the toggle, the tier and region
// selectors and the close button. It only raises events; TBBaseTestMode says what to show. Made
// from the template "TBBaseTestModeControls"; main thread only.
class TBBaseTestModeControls : public engine::Behaviour, public TBConsole::ITBConsoleListener {
public:
    static constexpr const char* TemplateName = "TBBaseTestModeControls";
    static constexpr float ConsoleHeightFactor = 2.3f;

    engine::Event<> OnClickTestModeToggle;
    engine::Event<> OnClickTestModeCloseButton;
    engine::Event<TBBaseTestModeTierType> OnTierSelected;
    engine::Event<TBBaseTestModeForcedRegion> OnForcedRegionSelected;

    // The strip from its template, initialised and hidden; null (logged) when the template lacks a part.
    static TBBaseTestModeControls* Create();

    void EnableControls(bool forcedModeOn);
    void DisableControls(bool immediately);
    void DisplayTestMode(bool isTestModeEnabled, TBBaseTestModeTierType tier, TBBaseTestModeForcedRegion region);
    void HandleOnConsoleToggled(bool isVisible) override;

    TBBaseTestModeButton* ModeToggle() const { return _modeToggle; }
    TBBaseTestModeButton* CloseButton() const { return _closeButton; }
    TBBaseTestModeTierSelector* TierSelector() const { return _tierSelector; }
    TBBaseTestModeForcedRegionSelector* ForcedRegionSelector() const { return _forcedRegionSelector; }
    engine::RectTransform* Content() const { return _contentTransform; }
    engine::GameObject* RedBar() const;
    const std::vector<TBBaseTestModeButton*>& AllButtons() const { return _allButtons; }

    // Where a strip released at `p` snaps, and its rotation about the screen's normal.
    struct Placement {
        engine::Vector2 position;
        float rotation = 0;
    };
    Placement SnapTarget(engine::Vector2 p, bool rotated) const;

protected:
    void OnDestroy() override;

private:
    bool Initialize(engine::GameObject* root);
    void RegisterButtons();
    void ModeToggle_OnClick();
    void CloseButton_OnClick();
    void HandleOnBeginDrag(engine::ui::PointerEventData& eventData);
    void HandleOnDrag(engine::ui::PointerEventData& eventData);
    void HandleOnEndDrag(engine::ui::PointerEventData& eventData);
    bool ToControlsPoint(const engine::ui::PointerEventData& eventData, engine::Vector2& point) const;
    bool IsContentCoveredByConsole() const;
    void MoveContentBelowConsole();
    void MoveContent(engine::Vector2 position, float rotation);
    engine::Routine AnimateControls(bool animateIn, std::function<void()> onComplete);

    TBBaseTestModeButtonConfig _enabledButtonConfig{"Test Mode\nON", engine::Color(0.2f, 0.65f, 0.3f, 1)};
    TBBaseTestModeButtonConfig _disabledButtonConfig{"Test Mode\nOFF", engine::Color(0.55f, 0.55f, 0.55f, 1)};
    TBBaseTestModeButton* _modeToggle = nullptr;
    TBBaseTestModeButton* _closeButton = nullptr;
    TBBaseTestModeTierSelector* _tierSelector = nullptr;
    TBBaseTestModeForcedRegionSelector* _forcedRegionSelector = nullptr;
    engine::RectTransform* _contentTransform = nullptr;
    engine::RectTransform* _redBarTransform = nullptr;
    engine::RectTransform* _controlsTransform = nullptr;
    std::vector<TBBaseTestModeButton*> _allButtons;
    engine::Vector2 _dragPositionOffset{0, 0};
    engine::Vector2 _lastContentPosition{0, 0};
    float _lastContentRotation = 0;
    bool _hasConsoleMovedContent = false;
    bool _listening = false;
};

}  // namespace TB::Base
