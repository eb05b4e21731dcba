/*
 * Fills a cross-promotion panel with icons, animates it in and out, and leads a tap to the store.
 * A refresh hides a visible panel, hands the new records to a reusable pool of icons and shows the
 * panel again; pictures are loaded only when the panel is about to appear. The animation
 * controller holds the panel's state (hidden, waiting for data or showing), while a separate
 * animator object runs the tweens and coroutines. A tap has to pass the parents lock before the
 * address opens, and analytics events are sent along the way. Callbacks that may run late hold
 * weak references, since the panel or an icon can be gone by then.
 */
#include "TBFramework/TBCrossPromotion3/CP3Panel.h"

#include <span>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace TB::CrossPromotion3 {
namespace {

constexpr const char* ModuleKey = "TBCrosspromotion3";

// Shared by the tap and the tap success events, so both carry the same fields. TileID is the
// position given by PrepareActiveIcons, counted from 0.
Analytics::TBAnalyticsParameters TapParameters(const std::string& appId, int index, const std::string& featureType) {
    return {{"GameID", appId}, {"TileID", std::to_string(index)}, {"FeaturedStatus", featureType}};
}

bool EndsWithIgnoringCase(const std::string& text, std::string_view end) {
    // Keeps the subtraction below from wrapping around for a text shorter than the ending.
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold for non-ASCII bytes; hence the cast.
        const auto a = static_cast<unsigned char>(text[text.size() - end.size() + i]);
        const auto b = static_cast<unsigned char>(end[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

void SetScale(engine::Transform* target, float scale) {
    if (target) target->SetLocalScale({scale, scale, scale});
}

}  // namespace

void CP3AnalyticsHelper::SendIconsShownEvent(int count) {
    Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(XP3_Shown_EventName, {{"NumberOfGames", std::to_string(count)}});
}

void CP3AnalyticsHelper::SendOpenPanelEvent() { Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(XP3_OpenPanel_EventName); }

void CP3AnalyticsHelper::SendIconTappedEvent(const std::string& appId, int index, const std::string& featureType) {
    Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(XP3_Tap_EventName, TapParameters(appId, index, featureType));
}

void CP3AnalyticsHelper::SendIconTapSuccessEvent(const std::string& appId, int index, const std::string& featureType) {
    Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(XP3_TapSuccess_EventName, TapParameters(appId, index, featureType));
}

// Replaces rather than appends: an address that ends with the placeholder gets each exact
// occurrence swapped for the parameter and the identifier, or for IDFANone when the identifier is
// disabled. With P as placeholder and R as replacement, "xPyP" becomes "xRyR", while "xPy" comes
// back unchanged because it does not end with P.
std::string CP3AnalyticsHelper::TryToAppendIDFA(const std::string& address) {
    if (!EndsWithIgnoringCase(address, IDFAUrlPlaceholder)) return address;
    const auto& device = Base::TBBase::RuntimeCoreDataIfAny().deviceInformationData;
    const std::string replacement =
        std::string(IDFAParameter) + (device.advertisingIdentifierEnabled ? device.advertisingIdentifier : std::string(IDFANone));
    std::string result;
    const std::string_view placeholder = IDFAUrlPlaceholder;
    size_t from = 0;
    // Searching goes on in the original address from behind the last match, so inserted text is
    // never searched again.
    for (size_t at = address.find(placeholder); at != std::string::npos; at = address.find(placeholder, from)) {
        result.append(address, from, at - from).append(replacement);
        from = at + placeholder.size();
    }
    // An ending that matched only ignoring case has no exact placeholder and stays as it is.
    return result.append(address, from, std::string::npos);
}

// The raw image and the button are required; the badge and its text are optional, and later code
// checks them for null.
bool CP3PanelIcon::Initialize() {
    _rawImage = GetComponent<engine::ui::RawImage>();
    _button = GetComponent<engine::ui::Button>();
    if (!_rawImage || !_button) return false;
    if (auto* badge = transform()->Find("Badge")) _badge = badge->gameObject();
    if (auto* text = transform()->Find("Badge/Text")) _badgeText = text->GetComponent<engine::ui::Text>();
    // The record and index are read at the moment of the tap, so one listener serves the icon
    // through all later SetIconData calls.
    _button->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnIconTapped.Invoke(_iconData, _indexOnPanel); }));
    // A new icon starts at scale 0 and deaf to taps. CP3Panel turns input on once its show
    // animation has finished.
    HideIconInstantly();
    _button->SetInteractable(false);
    return true;
}

// Only stores the values; the picture and badge change when ReloadIconWithCurrentData runs.
void CP3PanelIcon::SetIconData(CP3IconData record, std::string bytes, int index) {
    _iconData = std::move(record);
    _iconSpriteBytes = std::move(bytes);
    _indexOnPanel = index;
}

void CP3PanelIcon::ReloadIconWithCurrentData() {
    gameObject()->SetActive(true);
    SetImageSprite(_iconSpriteBytes);
    ToggleBadge();
}

void CP3PanelIcon::SetImageSprite(const std::string& bytes) {
    // Comes first because the old and new textures share one cache name, so removing afterwards
    // would drop the new one. It also means that unreadable bytes leave no stale picture behind.
    DestroyCurrentTextures();
    auto texture = std::make_shared<engine::Texture2D>();
    // An unreadable picture leaves the icon without one; nothing is reported.
    if (!texture->LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) return;
    // The instance id gives each icon its own cache entry. The name is set only after a successful
    // load, so a non-empty name means there is an entry to remove.
    _textureName = "CP3PanelIcon/" + std::to_string(GetInstanceID());
    engine::TextureCache::Register(_textureName, std::move(texture));
    _rawImage->SetTexture(_textureName);
}

// Decides whether the icon has a badge: it needs a feature type other than None and AlwaysShow,
// and a non-empty label. IconsRoutine later reads the result to time the badge, so this has to run
// before the animation.
void CP3PanelIcon::ToggleBadge() {
    const std::string& type = _iconData.featureType;
    _usesBadge = type != CP3IconFeatureType::None && type != CP3IconFeatureType::AlwaysShow && !_iconData.featureLabelText.empty();
    if (_usesBadge && _badgeText) {
        _badgeText->SetFontSize(type == CP3IconFeatureType::Update ? updateTextSize : defaultTextSize);
        _badgeText->SetText(_iconData.featureLabelText);
    }
    if (_badge) _badge->SetActive(_usesBadge);
}

engine::Transform* CP3PanelIcon::BadgeTransform() const { return _badge ? _badge->transform() : nullptr; }

void CP3PanelIcon::ShowIconInstantly() {
    _iconState = CP3PanelIconState::Showing;
    SetScale(transform(), 1);
    SetScale(BadgeTransform(), 1);
}

void CP3PanelIcon::HideIconInstantly() {
    _iconState = CP3PanelIconState::Hidden;
    SetScale(transform(), 0);
    SetScale(BadgeTransform(), 0);
}

// Gives up the texture but keeps the record and the picture bytes, so ReloadIconWithCurrentData
// can bring the icon back without new data.
void CP3PanelIcon::Unload() {
    HideIconInstantly();
    gameObject()->SetActive(false);
    DestroyCurrentTextures();
}

// Can be called repeatedly: the name is cleared at the end, and an empty name returns at once.
void CP3PanelIcon::DestroyCurrentTextures() {
    if (_textureName.empty()) return;
    engine::TextureCache::Remove(_textureName);
    if (_rawImage) _rawImage->SetTexture({});
    _textureName.clear();
}

void CP3PanelIcon::ToggleInput(bool enable) {
    if (_button) _button->SetInteractable(enable);
}

void CP3PanelIcon::OnDestroy() { DestroyCurrentTextures(); }

bool CP3PanelBase::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    _panelIcons.clear();
    _activePanelIcons.clear();
    return HandleOnInitialize();
}

// Hides at once before touching the icons, so the old ones are unloaded before they get new
// records. A waiting panel takes the same path: the hide call resets it to hidden, and the final
// call shows it now that data exists. An empty map stops after the hiding.
void CP3PanelBase::HandleOnRefreshPanel(const CP3IconMap& map, bool wasShowingOrWaiting) {
    if (wasShowingOrWaiting) TryAnimateOutPanel(true);
    _hasData = !map.empty();
    if (!_hasData) return;
    PrepareForTargetIconsAmount(static_cast<int>(map.size()));
    PrepareActiveIcons(map);
    if (wasShowingOrWaiting) TryAnimateInPanel(false);
}

// Grows or trims the pool without destroying usable icons. With 3 icons and a count of 5 it
// creates numbers 3 and 4; with 5 icons and a count of 3 it unloads numbers 4 and 3 and keeps them
// for later. A failure while growing leaves the pool smaller than asked, which PrepareActiveIcons
// copes with.
void CP3PanelBase::PrepareForTargetIconsAmount(int count) {
    const int existing = static_cast<int>(_panelIcons.size());
    if (existing < count) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(CP3IconType());
        if (!prefab) {
            CP3Logger::LogError(ModuleKey, "The icon template " + CP3IconType() + " is missing.");
            return;
        }
        for (int i = existing; i < count; ++i) {
            auto* object = prefab->Instantiate(_panelTransform);
            auto* icon = object ? object->AddComponent<CP3PanelIcon>() : nullptr;
            // Initialize runs before the icon joins the pool, so the pool never holds one without
            // a raw image and a button.
            if (!icon || !icon->Initialize()) {
                CP3Logger::LogError(ModuleKey, "The icon template " + CP3IconType() + " has no raw image or button.");
                if (object) engine::Destroy(object);
                return;
            }
            icon->SetActive(true);
            _panelIcons.push_back(icon);
            icon->OnIconTapped.Add(engine::Delegate<void(CP3IconData, int)>(
                this, [this](CP3IconData record, int index) { HandleOnIconTapped(std::move(record), index); }));
        }
        return;
    }
    for (int i = existing - 1; i >= count; --i) {
        _panelIcons[static_cast<size_t>(i)]->Unload();
        _panelIcons[static_cast<size_t>(i)]->SetActive(false);
    }
}

// Picks the icons for this refresh and pairs icon i with record i. Active icons come first, then
// inactive ones in pool order: with 3 of 5 icons active and 5 records, the second pass adds the
// other two.
void CP3PanelBase::PrepareActiveIcons(const CP3IconMap& map) {
    _activePanelIcons.clear();
    for (auto* icon : _panelIcons) {
        if (icon->IsActive()) _activePanelIcons.push_back(icon);
    }
    for (auto* icon : _panelIcons) {
        if (_activePanelIcons.size() >= map.size()) break;
        if (!icon->IsActive()) _activePanelIcons.push_back(icon);
    }
    // Never more icons than records (a missing icon template leaves fewer).
    if (_activePanelIcons.size() > map.size()) _activePanelIcons.resize(map.size());
    for (size_t i = 0; i < _activePanelIcons.size(); ++i) _activePanelIcons[i]->SetIconData(map[i].first, map[i].second, static_cast<int>(i));
}

void CP3PanelBase::ToggleIconsInput(bool enable) {
    for (auto* icon : _activePanelIcons) icon->ToggleInput(enable);
}

std::vector<CP3PanelIcon*> CP3PanelBase::GetSpecificStateIcons(CP3PanelIconState state) const {
    std::vector<CP3PanelIcon*> icons;
    for (auto* icon : _activePanelIcons) {
        if (icon->IconState() == state) icons.push_back(icon);
    }
    return icons;
}

// Runs after the panel has shrunk. Unloading earlier would make the icons vanish during the
// animation.
void CP3PanelBase::OnAnimateOutComplete() {
    gameObject()->SetActive(false);
    for (auto* icon : _activePanelIcons) icon->Unload();
}

void CP3PanelBase::HandleOnParentsLockPassedForTappedIcon(const CP3IconData& record, int index) {
    CP3AnalyticsHelper::SendIconTapSuccessEvent(record.appBundleId, index, record.featureType);
    engine::Application::OpenURL(CP3AnalyticsHelper::TryToAppendIDFA(record.appStoreUrl));
}

// Starts a tween and remembers its target so that KillAnimator can stop it. A null target, such as
// a missing badge, returns without running the completion.
void CP3PanelAnimator::Scale(engine::Transform* target, float scale, float duration, TBCommon::TBTweenEaseType ease,
                             Completion completion) {
    if (!target) return;
    _tweened.emplace_back(target);
    // Calling an empty std::function throws, so the completion is wrapped in a check.
    TBCommon::TBTweenTransform::TBScale(target, engine::Vector3(scale, scale, scale), duration, ease, [completion] {
        if (completion) completion();
    });
}

void CP3PanelAnimator::KillAnimator() {
    // Coroutines stop first, so that IconsRoutine can't start further tweens after the existing
    // ones are stopped.
    StopAllCoroutines();
    for (auto& target : _tweened) {
        // Targets are held weakly and may have been destroyed since their tween began.
        if (auto* transform = target.get()) TBCommon::TBTweenTransform::StopAll(transform);
    }
    _tweened.clear();
}

engine::Routine CP3PanelAnimator::WaitRoutine(float seconds, Completion completion) {
    co_await engine::WaitForSeconds(seconds);
    if (completion) completion();
}

// Shows the icons one after another. Tweens are started but not awaited, so neighbours overlap
// when the delay is shorter than the scaling. For three icons without badges the completion comes
// after three PanelDelayBetweenIcons plus one PanelIconScaleUpDuration.
engine::Routine CP3PanelAnimator::IconsRoutine(std::vector<engine::Ref<CP3PanelIcon>> icons, Completion completion) {
    using Config = CP3PanelAnimationConfig;
    bool lastUsedBadge = false;
    for (auto& ref : icons) {
        co_await engine::WaitForSeconds(Config::PanelDelayBetweenIcons);
        auto* icon = ref.get();
        if (!icon) continue;
        // Marked when its own tween starts, not when the panel does. If the panel is hidden
        // halfway, GetSpecificStateIcons(Showing) therefore returns just the icons that had begun
        // to appear.
        icon->SetIconStateAsShowing();
        Scale(icon->transform(), 1, Config::PanelIconScaleUpDuration, Config::PanelIconScaleUpEaseType);
        lastUsedBadge = icon->UsesBadge();
        if (lastUsedBadge) {
            co_await engine::WaitForSeconds(Config::PanelDelayToShowBadge);
            // Looked up again, since the icon may have been destroyed during the wait.
            if (auto* shown = ref.get()) {
                Scale(shown->BadgeTransform(), 1, Config::PanelIconBadgeScaleUpDuration, Config::PanelIconBadgeScaleUpEaseType);
            }
        }
    }
    // The loop ends while the last tween is still running; this waits for it, using the badge's
    // duration if the last icon handled had a badge.
    const float tail = icons.empty() ? 0.0f : (lastUsedBadge ? Config::PanelIconBadgeScaleUpDuration : Config::PanelIconScaleUpDuration);
    co_await engine::WaitForSeconds(tail);
    if (completion) completion();
}

// Scales the panel first and starts the icons from its completion. Weak references are used
// because that completion runs later, when the animator or an icon may no longer exist.
void CP3PanelAnimator::AnimateInPanel(engine::Transform* panel, std::vector<CP3PanelIcon*> icons, Completion completion) {
    KillAnimator();
    std::vector<engine::Ref<CP3PanelIcon>> refs(icons.begin(), icons.end());
    engine::Ref<CP3PanelAnimator> self(this);
    Scale(panel, 1, CP3PanelAnimationConfig::PanelScaleUpDuration, CP3PanelAnimationConfig::PanelScaleUpEaseType,
          [self, refs, completion] {
              if (auto* animator = self.get()) animator->StartCoroutine(animator->IconsRoutine(refs, completion));
          });
}

void CP3PanelAnimator::AnimateOutPanel(engine::Transform* panel, std::vector<CP3PanelIcon*> icons, Completion completion) {
    KillAnimator();
    // Only the state changes here; the icons' own scale is reset when the completion unloads them.
    for (auto* icon : icons) icon->SetIconStateAsHidden();
    Scale(panel, 0, CP3PanelAnimationConfig::PanelScaleDownDuration, CP3PanelAnimationConfig::PanelScaleDownEaseType, std::move(completion));
}

void CP3PanelAnimator::AnimateInstantly(engine::Transform* panel, const std::vector<CP3PanelIcon*>& icons, bool in) {
    KillAnimator();
    SetScale(panel, in ? 1.0f : 0.0f);
    for (auto* icon : icons) in ? icon->ShowIconInstantly() : icon->HideIconInstantly();
}

// The animator lives on its own object, kept across scene loads, and the destructor below has to
// remove it.
CP3PanelAnimationController::CP3PanelAnimationController(CP3PanelBase* panel) : currentPanel(panel) {
    auto* object = engine::GameObject::Create(CP3PanelAnimator::ObjectName);
    engine::DontDestroyOnLoad(object);
    cp3PanelAnimator = object->AddComponent<CP3PanelAnimator>();
}

CP3PanelAnimationController::~CP3PanelAnimationController() {
    if (auto* animator = cp3PanelAnimator.get()) engine::Destroy(animator->gameObject());
}

// More than a query: without data it turns a hidden panel into a waiting one, which the next
// refresh with records then shows. With data it only refuses a panel that is already showing, so
// calling it twice before showing is harmless.
bool CP3PanelAnimationController::CanShow() {
    if (currentPanel->HasData()) return panelState != PanelState::Showing;
    if (panelState != PanelState::Showing) panelState = PanelState::WaitingToShow;
    return false;
}

void CP3PanelAnimationController::TryAnimateIn(bool instantly, std::function<void()> completion) {
    if (!CanShow()) return;
    panelState = PanelState::Showing;
    auto* animator = cp3PanelAnimator.get();
    if (!animator) return;
    // Icons already marked as showing are left out, so they are not animated a second time.
    auto icons = currentPanel->GetSpecificStateIcons(CP3PanelIconState::Hidden);
    if (instantly) {
        animator->AnimateInstantly(currentPanel->PanelTransform(), icons, true);
        if (completion) completion();
    } else {
        animator->AnimateInPanel(currentPanel->PanelTransform(), std::move(icons), std::move(completion));
    }
}

// Returns true only if the panel was showing. A waiting panel merely has its pending show
// cancelled: nothing is animated and the completion does not run.
bool CP3PanelAnimationController::TryAnimateOut(bool instantly, std::function<void()> completion) {
    if (panelState == PanelState::WaitingToShow) {
        panelState = PanelState::Hidden;
        return false;
    }
    if (panelState != PanelState::Showing) return false;
    panelState = PanelState::Hidden;
    auto* animator = cp3PanelAnimator.get();
    if (!animator) return true;
    auto icons = currentPanel->GetSpecificStateIcons(CP3PanelIconState::Showing);
    if (instantly) {
        animator->AnimateInstantly(currentPanel->PanelTransform(), icons, false);
        // In the instant case the completion runs before this method returns.
        if (completion) completion();
    } else {
        animator->AnimateOutPanel(currentPanel->PanelTransform(), std::move(icons), std::move(completion));
    }
    return true;
}

// Creates the controller that the other methods use without a null check, so the panel may be used
// only after this has succeeded. It fails when there is no child named "Panel".
bool CP3Panel::HandleOnInitialize() {
    auto* panel = transform()->Find("Panel");
    if (!panel) return false;
    SetPanelTransform(panel);
    SetScale(panel, 0);
    _animationController = std::make_unique<CP3PanelAnimationController>(this);
    gameObject()->SetActive(false);
    return true;
}

void CP3Panel::RefreshPanel(const CP3IconMap& map) { HandleOnRefreshPanel(map, _animationController->IsShowingOrWaitingToShow()); }

void CP3Panel::TryAnimateInPanel(bool instantly) {
    // Checked here as well as in TryAnimateIn, so that a refused request sends no event and
    // reloads no icons. Without data, this call is what records the wish to show.
    if (!_animationController->CanShow()) return;
    gameObject()->SetActive(true);
    CP3AnalyticsHelper::SendIconsShownEvent(static_cast<int>(ActivePanelIcons().size()));
    // Has to come before the animation, which reads each icon's badge flag.
    for (auto* icon : ActivePanelIcons()) icon->ReloadIconWithCurrentData();
    engine::Ref<CP3Panel> self(this);
    _animationController->TryAnimateIn(instantly, [self] {
        if (auto* panel = self.get()) panel->ToggleIconsInput(true);
    });
}

void CP3Panel::TryAnimateOutPanel(bool instantly) {
    engine::Ref<CP3Panel> self(this);
    const bool wasShowing = _animationController->TryAnimateOut(instantly, [self] {
        if (auto* panel = self.get()) panel->OnAnimateOutComplete();
    });
    // Blocks taps while an animated hide is still running. After an instant hide the icons are
    // already unloaded and this merely leaves their input off for the next show.
    if (wasShowing) ToggleIconsInput(false);
}

// Ignores the tap while something is already on screen. Otherwise it reports the panel as on
// screen until the parents lock answers, then withdraws that whatever the answer was.
void CP3Panel::HandleOnIconTapped(CP3IconData record, int index) {
    if (Base::TBBase::IsOnScreen()) return;
    SendOnPanelOnScreenStatusChanged(true);
    engine::Ref<CP3Panel> self(this);
    Base::TBParentsLockManager::Show(
        Base::TBParentsLockManager::PassedCallback([self, record, index](bool passed) {
            // Sent for passed and failed locks alike, even if the panel is gone; the success event
            // follows only after a pass.
            CP3AnalyticsHelper::SendIconTappedEvent(record.appBundleId, index, record.featureType);
            auto* panel = self.get();
            if (passed && panel) panel->HandleOnParentsLockPassedForTappedIcon(record, index);
            if (panel) panel->SendOnPanelOnScreenStatusChanged(false);
        }),
        ModuleKey);
}

}  // namespace TB::CrossPromotion3
