/*
 * Builds a promotion panel from three layers: icons that each carry one promotion record, a base
 * that keeps the icons and the panel's transform, and a standard variant that adds animation. Icon
 * data enters through RefreshPanel, while requests to show or hide enter through the TryAnimate
 * methods. The standard panel owns a controller that holds the panel's state, and the controller
 * refers to an animator for the scaling. Taps travel the other way, from an icon's event with its
 * record and index to the panel. Initialize has to succeed before the rest is used.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBCrossPromotion3/CP3DataManager.h"
#include "TBFramework/common/Tween/Easing/TBTweenEaseType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::CrossPromotion3 {

// BackOut runs a little past its target before it settles, so icons and badges are briefly larger
// than their final scale. BackIn first moves the opposite way, so the panel swells slightly before
// it shrinks. The layout needs room for both.
struct CP3PanelAnimationConfig {
    static constexpr float PanelScaleUpDuration = 0.3f;
    static constexpr TBCommon::TBTweenEaseType PanelScaleUpEaseType = TBCommon::TBTweenEaseType::LinearNone;
    static constexpr float PanelScaleDownDuration = 0.4f;
    static constexpr TBCommon::TBTweenEaseType PanelScaleDownEaseType = TBCommon::TBTweenEaseType::BackIn;
    static constexpr float PanelDelayBetweenIcons = 0.1f;
    static constexpr float PanelIconScaleUpDuration = 0.3f;
    static constexpr TBCommon::TBTweenEaseType PanelIconScaleUpEaseType = TBCommon::TBTweenEaseType::BackOut;
    static constexpr float PanelDelayToShowBadge = 0.05f;
    static constexpr float PanelIconBadgeScaleUpDuration = 0.2f;
    static constexpr TBCommon::TBTweenEaseType PanelIconBadgeScaleUpEaseType = TBCommon::TBTweenEaseType::BackOut;
};

// The panel's events, all to the engine-analytics service.
class CP3AnalyticsHelper {
public:
    static constexpr const char* XP3_Tap_EventName = "XP3_Tap";
    static constexpr const char* XP3_TapSuccess_EventName = "XP3_TapSuccess";
    static constexpr const char* XP3_Shown_EventName = "XP3_Shown";
    static constexpr const char* XP3_OpenPanel_EventName = "XP3_OpenPanel";
    // Begins with the same text as IDFAParameter, so a change to one needs the same change in the
    // other.
    static constexpr const char* IDFAUrlPlaceholder = "&idfa=input_value";
    static constexpr const char* IDFAParameter = "&idfa=";
    static constexpr const char* IDFANone = "none";

    static void SendIconsShownEvent(int count);
    static void SendOpenPanelEvent();
    static void SendIconTappedEvent(const std::string& appId, int index, const std::string& featureType);
    static void SendIconTapSuccessEvent(const std::string& appId, int index, const std::string& featureType);
    // A store address ending in the placeholder gets the advertising id, or "none" when ids are
    // off, in place of every placeholder; any other address stays as it is.
    static std::string TryToAppendIDFA(const std::string& address);
};

enum class CP3PanelIconState { Hidden = 0, Showing = 1 };

// One icon: a raw image and a button on its root, a badge child "Badge" with its text "Badge/Text".
class CP3PanelIcon : public engine::Behaviour {
public:
    // Passes the record by value, so a handler may keep it after the icon has been given other
    // data.
    engine::Event<CP3IconData, int> OnIconTapped;
    int updateTextSize = 33;
    int defaultTextSize = 45;

    // False when the object lacks the raw image or the button.
    bool Initialize();
    void ReloadIconWithCurrentData();
    void SetImageSprite(const std::string& bytes);
    void ToggleBadge();
    void ShowIconInstantly();
    void HideIconInstantly();
    void Unload();
    void DestroyCurrentTextures();

    void SetIconData(CP3IconData record, std::string bytes, int index);
    // Sets the flag and nothing else: the game object is not switched on or off here, and the
    // Hidden or Showing state stays as it was.
    void SetActive(bool active) { _isActive = active; }
    void ToggleInput(bool enable);
    // Records the state without scaling anything. Code that changes the icon's scale has to keep
    // this in step, or IconState goes on reporting the old value.
    void SetIconStateAsHidden() { _iconState = CP3PanelIconState::Hidden; }
    void SetIconStateAsShowing() { _iconState = CP3PanelIconState::Showing; }

    CP3PanelIconState IconState() const { return _iconState; }
    bool UsesBadge() const { return _usesBadge; }
    bool IsActive() const { return _isActive; }
    engine::Transform* BadgeTransform() const;
    const CP3IconData& IconData() const { return _iconData; }
    int IndexOnPanel() const { return _indexOnPanel; }
    // The texture shown, by its name in the texture cache; empty when none.
    const std::string& TextureName() const { return _textureName; }
    engine::ui::Text* BadgeText() const { return _badgeText; }
    engine::ui::Button* IconButton() const { return _button; }

protected:
    void OnDestroy() override;

private:
    // These four pointers start null, so BadgeText and IconButton return null on an icon that has
    // not been initialised.
    engine::GameObject* _badge = nullptr;
    engine::ui::Text* _badgeText = nullptr;
    engine::ui::RawImage* _rawImage = nullptr;
    engine::ui::Button* _button = nullptr;
    CP3IconData _iconData;
    std::string _iconSpriteBytes;
    int _indexOnPanel = 0;
    std::string _textureName;
    CP3PanelIconState _iconState = CP3PanelIconState::Hidden;
    bool _usesBadge = false;
    bool _isActive = false;
};

// What both panels share: the icons, made from the icon template on demand and never destroyed.
class CP3PanelBase : public engine::Behaviour {
public:
    // Carries true for on screen and false for off. TBCrossPromotion3 listens and drops repeats,
    // so sending the same status twice publishes one module event.
    engine::Event<bool> OnPanelOnScreenStatusChanged;

    // Keeps the panel across scenes and lets the variant set itself up; false when the template
    // lacks its parts.
    bool Initialize();
    void HandleOnRefreshPanel(const CP3IconMap& map, bool wasShowingOrWaiting);
    void PrepareForTargetIconsAmount(int count);
    void PrepareActiveIcons(const CP3IconMap& map);
    void ToggleIconsInput(bool enable);
    // Returns a list of its own, so a caller can change the icons' states while walking it.
    std::vector<CP3PanelIcon*> GetSpecificStateIcons(CP3PanelIconState state) const;
    void OnAnimateOutComplete();
    void SendOnPanelOnScreenStatusChanged(bool onScreen) { OnPanelOnScreenStatusChanged.Invoke(onScreen); }
    void HandleOnParentsLockPassedForTappedIcon(const CP3IconData& record, int index);

    virtual std::string CP3IconType() const = 0;
    // Called by TBCrossPromotion3 when the data manager reports loaded data, whether or not the
    // panel has been asked in.
    virtual void RefreshPanel(const CP3IconMap& map) = 0;
    // Can be called before any data has arrived, and again while the panel is already in, because
    // TogglePanel passes repeated requests on. A variant has to cope with both.
    virtual void TryAnimateInPanel(bool instantly) = 0;
    virtual void TryAnimateOutPanel(bool instantly) = 0;
    virtual bool HandleOnInitialize() = 0;
    virtual void HandleOnIconTapped(CP3IconData record, int index) = 0;

    bool HasData() const { return _hasData; }
    engine::Transform* PanelTransform() const { return _panelTransform; }
    const std::vector<CP3PanelIcon*>& PanelIcons() const { return _panelIcons; }
    const std::vector<CP3PanelIcon*>& ActivePanelIcons() const { return _activePanelIcons; }
    void SetPanelTransform(engine::Transform* panel) { _panelTransform = panel; }

private:
    engine::Transform* _panelTransform = nullptr;
    // The first list holds the icons made so far, the second those in use. Both store plain
    // pointers, which relies on icons not being destroyed while the panel lives; code that
    // destroys one has to take it out of both lists.
    std::vector<CP3PanelIcon*> _panelIcons;
    std::vector<CP3PanelIcon*> _activePanelIcons;
    bool _hasData = false;
};

// Scales the standard panel and its icons; on a persistent object of its own.
class CP3PanelAnimator : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "CP3PanelAnimator";
    using Completion = std::function<void()>;

    void KillAnimator();
    void AnimateInPanel(engine::Transform* panel, std::vector<CP3PanelIcon*> icons, Completion completion);
    void AnimateOutPanel(engine::Transform* panel, std::vector<CP3PanelIcon*> icons, Completion completion);
    void AnimateInstantly(engine::Transform* panel, const std::vector<CP3PanelIcon*>& icons, bool in);

private:
    // The default completion is empty, and calling an empty std::function throws, so it has to be
    // tested before it is called.
    void Scale(engine::Transform* target, float scale, float duration, TBCommon::TBTweenEaseType ease, Completion completion = {});
    // Takes the list by value, so the routine does not depend on the caller's vector while it
    // runs.
    engine::Routine IconsRoutine(std::vector<engine::Ref<CP3PanelIcon>> icons, Completion completion);
    engine::Routine WaitRoutine(float seconds, Completion completion);

    std::vector<engine::Ref<engine::Transform>> _tweened;
};

class CP3PanelAnimationController {
public:
    // Waiting counts as asked in: IsShowingOrWaitingToShow is true for it as for Showing, and
    // State tells the two apart.
    enum class PanelState { Hidden = 0, Showing = 1, WaitingToShow = 2 };

    explicit CP3PanelAnimationController(CP3PanelBase* panel);
    ~CP3PanelAnimationController();

    bool CanShow();
    void TryAnimateIn(bool instantly, std::function<void()> completion);
    // Whether the panel was showing.
    bool TryAnimateOut(bool instantly, std::function<void()> completion);
    bool IsShowingOrWaitingToShow() const { return panelState == PanelState::Showing || panelState == PanelState::WaitingToShow; }
    PanelState State() const { return panelState; }
    CP3PanelAnimator* Animator() const { return cp3PanelAnimator.get(); }

private:
    PanelState panelState = PanelState::Hidden;
    // Not owned. CP3Panel holds its controller in a unique_ptr, so the controller goes with the
    // panel and must not be kept elsewhere.
    CP3PanelBase* currentPanel;
    // A Ref, not a unique_ptr, since the animator is a component on a separate engine object.
    // Animator returns null while this is unset.
    engine::Ref<CP3PanelAnimator> cp3PanelAnimator;
};

// The standard panel: scales in with its icons one after another, scales away as a whole.
class CP3Panel : public CP3PanelBase {
public:
    static constexpr const char* TemplateName = "CP3Panel";
    static constexpr const char* IconTemplateName = "CP3PanelIcon";

    std::string CP3IconType() const override { return IconTemplateName; }
    void RefreshPanel(const CP3IconMap& map) override;
    void TryAnimateInPanel(bool instantly) override;
    void TryAnimateOutPanel(bool instantly) override;
    bool HandleOnInitialize() override;
    void HandleOnIconTapped(CP3IconData record, int index) override;

    // Null on a newly constructed panel, since construction alone makes no controller.
    CP3PanelAnimationController* AnimationController() const { return _animationController.get(); }

private:
    std::unique_ptr<CP3PanelAnimationController> _animationController;
};

}  // namespace TB::CrossPromotion3
