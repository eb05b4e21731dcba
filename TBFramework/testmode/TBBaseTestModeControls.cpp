/*
 * Builds and runs the floating test-mode strip: a mode toggle, a tier selector, a region selector
 * and a close button. Create instantiates the template and Initialize checks it, wires the buttons
 * and leaves the strip hidden until EnableControls. A selector unfolds its options on a click, and
 * a pick is passed up as an event when the fold has ended. Each button is also a drag handle; on
 * release the strip snaps to the top or a side edge. While the console is open, a strip it would
 * cover moves below it, and returns on closing if the console had moved it.
 */
#include "TBFramework/testmode/TBBaseTestModeControls.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Base {
namespace {

using TBCommon::TBTweenEaseType;
using TBCommon::TBTweenTransform;

constexpr const char* LogTag = "<color=yellow>TBBaseTestModeControls</color>";

// A strip longer than the room it is given stays centred in it.
float Clamp(float value, float low, float high) { return low > high ? (low + high) / 2 : std::clamp(value, low, high); }

// Clicks count only while the console leaves the strip usable and the button is not being dragged.
bool ClickAllowed(const TBBaseTestModeButton* button) {
    // A release that ends a drag must not also count as a click. With no button given, only the
    // console is checked.
    return !TBConsole::IsVisibleAndMaximized() && !(button && button->IsDragged());
}

// Gives null when the path is missing or its object has no Button, which Initialize treats as an
// incomplete template. An existing TBBaseTestModeButton is reused, so asking twice for a path does
// not add a second one.
TBBaseTestModeButton* FindButton(engine::Transform* root, const std::string& path) {
    auto* found = root->Find(path);
    if (!found || !found->GetComponent<engine::ui::Button>()) return nullptr;
    auto* button = found->GetComponent<TBBaseTestModeButton>();
    if (!button) button = found->gameObject()->AddComponent<TBBaseTestModeButton>();
    button->Initialize();
    return button;
}

}  // namespace

// Fetches the parts the other methods work on and can be repeated without harm. Image and text may
// be absent, as ApplyConfig and GetConfig test for them.
void TBBaseTestModeButton::Initialize() {
    _button = GetComponent<engine::ui::Button>();
    _buttonImage = GetComponent<engine::ui::Image>();
    _buttonText = GetComponentInChildren<engine::ui::Text>(true);
}

void TBBaseTestModeButton::ApplyConfig(const TBBaseTestModeButtonConfig& config) {
    if (_buttonImage) _buttonImage->SetColor(config.ButtonColor);
    if (_buttonText) _buttonText->SetText(config.ButtonText);
}

// Returns a copy, so callers can alter the text without touching this button. Missing parts give
// an empty text and opaque white.
TBBaseTestModeButtonConfig TBBaseTestModeButton::GetConfig() const {
    return {_buttonText ? _buttonText->text() : std::string(), _buttonImage ? _buttonImage->color() : engine::Color(1, 1, 1, 1)};
}

// Hiding is done by scale 0, not by deactivating the object, so AnimateButton can grow it again
// from there.
void TBBaseTestModeButton::ToggleButtonInstantly(bool animatedIn) {
    const float scale = animatedIn ? 1.0f : 0.0f;
    transform()->SetLocalScale({scale, scale, scale});
}

void TBBaseTestModeButton::AnimateButton(bool animateIn, float duration, std::function<void()> onComplete) {
    // Without this, a fold that interrupts an unfold would leave two tweens pulling the scale in
    // opposite directions.
    TryStopButtonTweens();
    const float scale = animateIn ? 1.0f : 0.0f;
    TBTweenTransform::TBScale(transform(), engine::Vector3(scale, scale, scale), duration,
                              animateIn ? TBTweenEaseType::BackOut : TBTweenEaseType::SineIn, [onComplete] {
                                  if (onComplete) onComplete();
                              });
}

void TBBaseTestModeButton::TryStopButtonTweens() { TBTweenTransform::StopAll(transform()); }

void TBBaseTestModeButton::ToggleAlpha(bool isTransparent) {
    auto* graphic = _button ? _button->targetGraphic() : nullptr;
    if (!graphic) return;
    auto color = graphic->color();
    // Only the alpha changes, so the colour set by ApplyConfig survives the drag.
    color.a = isTransparent ? 0.5f : 1.0f;
    graphic->SetColor(color);
}

void TBBaseTestModeButton::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (TBConsole::IsVisibleAndMaximized()) return;
    // Set before the event goes out, so ClickAllowed refuses clicks from the very start of the
    // drag.
    _isDragged = true;
    OnButtonBeginDrag.Invoke(eventData);
}

void TBBaseTestModeButton::OnDrag(engine::ui::PointerEventData& eventData) {
    if (TBConsole::IsVisibleAndMaximized()) return;
    OnButtonDrag.Invoke(eventData);
}

void TBBaseTestModeButton::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (TBConsole::IsVisibleAndMaximized()) return;
    _isDragged = false;
    OnButtonEndDrag.Invoke(eventData);
}

// Animates the buttons one after another: three options take three intervals plus one duration
// before the callback runs. The list is a copy because the routine outlives the call and may
// reverse it. Each button is checked again when its turn comes, since it may have been destroyed
// during a wait.
engine::Routine TBBaseTestModeAnimator::StartButtonAnimation(std::vector<engine::Ref<TBBaseTestModeButton>> buttons, bool areVisible,
                                                             std::function<void()> callback) {
    const float duration = areVisible ? UnfoldDuration : FoldDuration;
    const float interval = areVisible ? UnfoldInterval : FoldInterval;
    // Folding runs backwards: options unfolded as Production, Preview, Staging close as Staging,
    // Preview, Production.
    if (!areVisible) std::reverse(buttons.begin(), buttons.end());
    co_await engine::WaitForSeconds(interval);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (auto* button = buttons[i].get()) button->AnimateButton(areVisible, duration);
        // No wait after the last button. Written as i + 1 < size because size - 1 would wrap
        // around for an empty list.
        if (i + 1 < buttons.size()) co_await engine::WaitForSeconds(interval);
    }
    co_await engine::WaitForSeconds(duration);
    if (callback) callback();
}

// The selector sits at index 0 and its options from 1 on; Fold and OnDestroy skip the first entry
// on that basis. All buttons start at scale 0: options grow when unfolded, the selector when the
// strip appears.
void TBBaseTestModeSelectorBase::Setup(TBBaseTestModeButton* selector, const std::vector<TBBaseTestModeButton*>& options) {
    _buttons.clear();
    _buttons.push_back(selector);
    for (auto* option : options) {
        _buttons.push_back(option);
        option->Initialize();
        option->ToggleButtonInstantly(false);
    }
    // Button() can be used here because FindButton has already initialized the selector.
    selector->Button()->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnSelectorClick(); }));
    selector->ToggleButtonInstantly(false);
    selector->Initialize();
}

void TBBaseTestModeSelectorBase::AnimateSelector(bool animateIn, float duration) {
    if (auto* selector = SelectorButton()) selector->AnimateButton(animateIn, duration);
}

// One run at a time: the earlier one is stopped so that folding and unfolding don't overlap, and a
// stopped run never reaches its callback. Needs Setup to have run, because the range starts one
// past the first entry.
void TBBaseTestModeSelectorBase::Fold(bool unfold, std::function<void()> callback) {
    if (_routine) StopCoroutine(_routine);
    std::vector<engine::Ref<TBBaseTestModeButton>> options(_buttons.begin() + 1, _buttons.end());
    _routine = StartCoroutine(TBBaseTestModeAnimator::StartButtonAnimation(std::move(options), unfold, std::move(callback)));
}

// The flag flips at once, not at the end of the animation, so a click halfway through turns the
// movement round.
void TBBaseTestModeSelectorBase::OnSelectorClick() {
    if (!ClickAllowed(SelectorButton())) return;
    _areVisible = !_areVisible;
    Fold(_areVisible);
}

void TBBaseTestModeSelectorBase::OnDestroy() {
    // Stops the sequence first, so it can't start new tweens on the options whose tweens are
    // stopped next.
    StopAllCoroutines();
    for (size_t i = 1; i < _buttons.size(); ++i) _buttons[i]->TryStopButtonTweens();
}

// The listeners capture an index and read the member list at click time. The list must therefore
// be moved into place before, and keep its order afterwards.
void TBBaseTestModeTierSelector::Initialize(TBBaseTestModeButton* selected, std::vector<TierButtonConfig> configs) {
    _tierButtonConfigs = std::move(configs);
    std::vector<TBBaseTestModeButton*> options;
    for (const auto& config : _tierButtonConfigs) options.push_back(config.Button);
    Setup(selected, options);
    for (size_t i = 0; i < _tierButtonConfigs.size(); ++i) {
        _tierButtonConfigs[i].Button->Button()->onClick().AddListener(
            engine::Delegate<void()>(this, [this, i] { OnTierClick(_tierButtonConfigs[i]); }));
    }
}

void TBBaseTestModeTierSelector::OnTierClick(const TierButtonConfig& config) {
    if (!_areVisible || !ClickAllowed(config.Button)) return;
    // Cleared before folding, so a tap on another option that is still shrinking is ignored.
    _areVisible = false;
    // Picking the current tier just closes the list; raising the event would lead to the popup
    // that quits the app.
    if (config.TierType == _selectedTierType) {
        Fold(false);
        return;
    }
    const auto tier = config.TierType;
    engine::Ref<TBBaseTestModeTierSelector> self(this);
    // The event waits for the end of the fold, because its handler hides the whole strip. The
    // reference is checked then, as the selector may be gone by that time.
    Fold(false, [self, tier] {
        if (auto* selector = self.get()) selector->OnTierSelected.Invoke(tier);
    });
    ShowSelectedTier(tier);
}

// Copies the option's look to the selector with a heading: an option reading "Staging" gives
// "Tier:" above "Staging". The option keeps its own text, so repeated calls don't pile up
// headings. No event is raised, and a tier without an option changes nothing.
void TBBaseTestModeTierSelector::ShowSelectedTier(TBBaseTestModeTierType tier) {
    for (const auto& config : _tierButtonConfigs) {
        if (config.TierType != tier) continue;
        auto look = config.Button->GetConfig();
        look.ButtonText = "Tier:\n" + look.ButtonText;
        SelectorButton()->ApplyConfig(look);
        _selectedTierType = tier;
        return;
    }
}

// As with the tiers, the listeners use indexes into the member list. _selectedForcedRegionOption
// also points into that list, so it must not grow or be replaced afterwards.
void TBBaseTestModeForcedRegionSelector::Initialize(TBBaseTestModeButton* selector, std::vector<ForcedRegionOption> options) {
    _forcedRegionOptions = std::move(options);
    std::vector<TBBaseTestModeButton*> buttons;
    for (const auto& option : _forcedRegionOptions) buttons.push_back(option.Button);
    Setup(selector, buttons);
    for (size_t i = 0; i < _forcedRegionOptions.size(); ++i) {
        _forcedRegionOptions[i].Button->Button()->onClick().AddListener(
            engine::Delegate<void()>(this, [this, i] { OnOptionClick(_forcedRegionOptions[i]); }));
    }
}

void TBBaseTestModeForcedRegionSelector::OnOptionClick(const ForcedRegionOption& option) {
    if (!_areVisible || !ClickAllowed(option.Button)) return;
    _areVisible = false;
    // The old flag goes off here because ShowSelectedForcedRegion only switches one on. Picking
    // the same region again turns its flag off and straight back on.
    if (_selectedForcedRegionOption && _selectedForcedRegionOption->CountryFlag) _selectedForcedRegionOption->CountryFlag->SetActive(false);
    // Worked out before ShowSelectedForcedRegion overwrites the selected region; afterwards the
    // two would be equal. An unchanged pick gets an empty callback, which the animator skips.
    const bool changed = option.ForcedRegion != _selectedForcedRegion;
    engine::Ref<TBBaseTestModeForcedRegionSelector> self(this);
    // The region raised is the one selected when the fold ends.
    Fold(false, changed ? std::function<void()>([self] {
        if (auto* selector = self.get()) selector->OnForcedRegionSelected.Invoke(selector->_selectedForcedRegion);
    })
                        : std::function<void()>());
    ShowSelectedForcedRegion(option.ForcedRegion);
}

// The selector takes the option's colour but a fixed text; the country is told by the flag, which
// an option may lack.
void TBBaseTestModeForcedRegionSelector::ShowSelectedForcedRegion(TBBaseTestModeForcedRegion region) {
    for (const auto& option : _forcedRegionOptions) {
        if (option.ForcedRegion != region) continue;
        _selectedForcedRegionOption = &option;
        auto look = option.Button->GetConfig();
        look.ButtonText = "Forced\nRegion";
        if (option.CountryFlag) option.CountryFlag->SetActive(true);
        SelectorButton()->ApplyConfig(look);
        _selectedForcedRegion = region;
        return;
    }
}

// Either returns a complete strip that survives scene loads or logs an error, destroys what was
// instantiated and returns null.
TBBaseTestModeControls* TBBaseTestModeControls::Create() {
    engine::ui::UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(TemplateName);
    auto* root = prefab ? prefab->Instantiate() : nullptr;
    auto* controls = root ? root->AddComponent<TBBaseTestModeControls>() : nullptr;
    if (!controls || !controls->Initialize(root)) {
        TBLogger::LogError(LogTag, "The test-mode controls' template is missing or incomplete.");
        if (root) engine::Destroy(root);
        return nullptr;
    }
    engine::DontDestroyOnLoad(root);
    return controls;
}

// Finds every required part before adding a listener or a selector, so a false return leaves
// nothing subscribed. A missing child and one of the wrong type both come out of the casts as
// null.
bool TBBaseTestModeControls::Initialize(engine::GameObject* root) {
    auto* content = dynamic_cast<engine::RectTransform*>(root->transform()->Find("Content"));
    auto* redBar = dynamic_cast<engine::RectTransform*>(root->transform()->Find("RedBar"));
    _controlsTransform = dynamic_cast<engine::RectTransform*>(root->transform());
    if (!content || !redBar || !_controlsTransform) return false;
    _contentTransform = content;
    _redBarTransform = redBar;
    _modeToggle = FindButton(content, "ModeToggle");
    _closeButton = FindButton(content, "CloseButton");
    auto* tierSelected = FindButton(content, "TierSelector/Selected");
    auto* regionSelected = FindButton(content, "RegionSelector/Selected");
    if (!_modeToggle || !_closeButton || !tierSelected || !regionSelected) return false;
    std::vector<TBBaseTestModeTierSelector::TierButtonConfig> tiers;
    for (auto tier : {TBBaseTestModeTierType::Production, TBBaseTestModeTierType::Preview, TBBaseTestModeTierType::Staging}) {
        // Options are found by their ToString name, for example "TierSelector/Staging" under
        // Content.
        auto* button = FindButton(content, std::string("TierSelector/") + ToString(tier));
        if (!button) return false;
        tiers.push_back({tier, button});
    }
    std::vector<TBBaseTestModeForcedRegionSelector::ForcedRegionOption> regions;
    for (auto region : {TBBaseTestModeForcedRegion::None, TBBaseTestModeForcedRegion::CN, TBBaseTestModeForcedRegion::US,
                        TBBaseTestModeForcedRegion::GB, TBBaseTestModeForcedRegion::DE}) {
        const std::string path = std::string("RegionSelector/") + ToString(region);
        auto* button = FindButton(content, path);
        if (!button) return false;
        // The flag is optional. Flags start hidden, and the one of the selected region is switched
        // on later.
        auto* flag = content->Find(path + "/Flag");
        if (flag) flag->gameObject()->SetActive(false);
        regions.push_back({region, button, flag ? flag->gameObject() : nullptr});
    }
    _modeToggle->Button()->onClick().AddListener(engine::Bind(this, &TBBaseTestModeControls::ModeToggle_OnClick));
    _closeButton->Button()->onClick().AddListener(engine::Bind(this, &TBBaseTestModeControls::CloseButton_OnClick));
    for (auto* button : {_modeToggle, _closeButton}) {
        button->ToggleButtonInstantly(false);
        button->Initialize();
    }
    // Find can't fail here, as "TierSelector/Selected" was found beneath it above. The same holds
    // for the region selector.
    _tierSelector = content->Find("TierSelector")->gameObject()->AddComponent<TBBaseTestModeTierSelector>();
    _forcedRegionSelector = content->Find("RegionSelector")->gameObject()->AddComponent<TBBaseTestModeForcedRegionSelector>();
    // Picks are passed on as the controls' own events, so the owner subscribes to this class and
    // need not know the selectors.
    _tierSelector->OnTierSelected.Add([this](TBBaseTestModeTierType tier) { OnTierSelected.Invoke(tier); });
    _forcedRegionSelector->OnForcedRegionSelected.Add([this](TBBaseTestModeForcedRegion region) { OnForcedRegionSelected.Invoke(region); });
    _tierSelector->Initialize(tierSelected, std::move(tiers));
    _forcedRegionSelector->Initialize(regionSelected, std::move(regions));
    _redBarTransform->gameObject()->SetActive(false);
    DisableControls(true);
    // Must follow the selectors' Initialize calls, which fill the button lists gathered here.
    RegisterButtons();
    // Left to the end, so a strip that failed to build is never registered; _listening tells
    // OnDestroy whether there is something to undo.
    TBConsole::RegisterListener(this);
    _listening = true;
    return true;
}

engine::GameObject* TBBaseTestModeControls::RedBar() const { return _redBarTransform ? _redBarTransform->gameObject() : nullptr; }

// Gathers 12 buttons: four for the tiers, six for the regions, the toggle and the close button.
// The drag can start on any of them, and the same list is used to fade them all together.
void TBBaseTestModeControls::RegisterButtons() {
    _allButtons.clear();
    for (auto* button : _tierSelector->Buttons()) _allButtons.push_back(button);
    for (auto* button : _forcedRegionSelector->Buttons()) _allButtons.push_back(button);
    _allButtons.push_back(_modeToggle);
    _allButtons.push_back(_closeButton);
    for (auto* button : _allButtons) {
        button->OnButtonBeginDrag.Add(engine::Bind(this, &TBBaseTestModeControls::HandleOnBeginDrag));
        button->OnButtonDrag.Add(engine::Bind(this, &TBBaseTestModeControls::HandleOnDrag));
        button->OnButtonEndDrag.Add(engine::Bind(this, &TBBaseTestModeControls::HandleOnEndDrag));
    }
}

void TBBaseTestModeControls::OnDestroy() {
    if (_listening) TBConsole::UnregisterListener(this);
    _listening = false;
}

void TBBaseTestModeControls::EnableControls(bool forcedModeOn) {
    // Active before the coroutine starts, matching DisableControls, which animates only while the
    // object is active.
    gameObject()->SetActive(true);
    _redBarTransform->gameObject()->SetActive(forcedModeOn);
    // Also cancels a hide in progress, whose last step would deactivate the strip just shown.
    StopAllCoroutines();
    StartCoroutine(AnimateControls(true, {}));
}

// An inactive strip can't play its way out, so it takes the immediate path even when an animation
// was asked for.
void TBBaseTestModeControls::DisableControls(bool immediately) {
    if (immediately || !gameObject()->activeInHierarchy()) {
        StopAllCoroutines();
        gameObject()->SetActive(false);
        return;
    }
    StopAllCoroutines();
    engine::Ref<TBBaseTestModeControls> self(this);
    StartCoroutine(AnimateControls(false, [self] {
        if (auto* controls = self.get()) controls->gameObject()->SetActive(false);
    }));
}

engine::Routine TBBaseTestModeControls::AnimateControls(bool animateIn, std::function<void()> onComplete) {
    engine::Ref<TBBaseTestModeControls> self(this);
    if (!animateIn) {
        constexpr float Out = 0.3f;
        _modeToggle->AnimateButton(false, Out);
        _tierSelector->AnimateSelector(false, Out);
        _forcedRegionSelector->AnimateSelector(false, Out);
        _closeButton->AnimateButton(false, Out);
        co_await engine::WaitForSeconds(Out);
    } else {
        constexpr float In = 0.6f, Step = 0.3f;
        _modeToggle->AnimateButton(true, In);
        co_await engine::WaitForSeconds(Step);
        if (!self) co_return;
        _tierSelector->AnimateSelector(true, In);
        co_await engine::WaitForSeconds(Step);
        if (!self) co_return;
        _forcedRegionSelector->AnimateSelector(true, In);
        co_await engine::WaitForSeconds(Step);
        if (!self) co_return;
        _closeButton->AnimateButton(true, In);
        co_await engine::WaitForSeconds(In);
    }
    if (self && onComplete) onComplete();
}

// Only changes the faces and raises no selection events, so it can be called from the toggle event
// without starting a loop.
void TBBaseTestModeControls::DisplayTestMode(bool isTestModeEnabled, TBBaseTestModeTierType tier, TBBaseTestModeForcedRegion region) {
    _modeToggle->ApplyConfig(isTestModeEnabled ? _enabledButtonConfig : _disabledButtonConfig);
    _tierSelector->ShowSelectedTier(tier);
    _forcedRegionSelector->ShowSelectedForcedRegion(region);
}

void TBBaseTestModeControls::ModeToggle_OnClick() {
    if (ClickAllowed(_modeToggle)) OnClickTestModeToggle.Invoke();
}

void TBBaseTestModeControls::CloseButton_OnClick() {
    if (ClickAllowed(_closeButton)) OnClickTestModeCloseButton.Invoke();
}

bool TBBaseTestModeControls::ToControlsPoint(const engine::ui::PointerEventData& eventData, engine::Vector2& point) const {
    // Relative to the top centre of the controls, as the strip's anchored position is.
    engine::Vector2 local;
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(_controlsTransform, eventData.position,
                                                                              eventData.pressEventCamera(), local)) {
        return false;
    }
    // The local point is measured from the pivot, and the rect gives the edges in the same terms,
    // so any pivot works. With a centred pivot and a 1000 by 600 rect, local (100, 200) becomes
    // (100, -100): 100 below the top edge. On failure the point stays unset.
    const auto rect = _controlsTransform->rect();
    point = {local.x - (rect.x + rect.width * 0.5f), local.y - (rect.y + rect.height)};
    return true;
}

void TBBaseTestModeControls::HandleOnBeginDrag(engine::ui::PointerEventData& eventData) {
    // A snap still running would pull the strip away from the finger.
    TBTweenTransform::StopAll(_contentTransform);
    for (auto* button : _allButtons) button->ToggleAlpha(true);
    engine::Vector2 finger;
    // Keeps the grip: with the strip at (0, 0) and the finger at (100, -20), moving the finger to
    // (150, -70) puts the strip at (50, -50) and does not centre it on the finger.
    if (ToControlsPoint(eventData, finger)) _dragPositionOffset = finger - _contentTransform->anchoredPosition();
}

void TBBaseTestModeControls::HandleOnDrag(engine::ui::PointerEventData& eventData) {
    engine::Vector2 finger;
    if (ToControlsPoint(eventData, finger)) _contentTransform->SetAnchoredPosition(finger - _dragPositionOffset);
}

// Chooses the nearer edge, comparing the strip's distance from the top with the gap between its
// end and the side. For controls 1000 wide and a strip 400 long lying flat, (250, -100) has a gap
// of 50, so it goes to the right side; (50, -100) has a gap of 250 and goes to the top.
TBBaseTestModeControls::Placement TBBaseTestModeControls::SnapTarget(engine::Vector2 p, bool rotated) const {
    const auto c = _controlsTransform->rect();
    const auto k = _contentTransform->rect();
    const float cxMin = -c.width / 2, cxMax = c.width / 2;
    const float kxMax = k.width / 2;
    // An upright strip reaches half its length above its centre, and only half its thickness
    // sideways, so both measures change with the rotation.
    const float b = rotated ? std::abs(p.y) - kxMax : std::abs(p.y);
    const float d = rotated ? k.height / 2 : kxMax;
    if (b > cxMax - std::abs(p.x) - d) {
        // Keeps the turned strip fully between top and bottom. With height 600 and length 400 the
        // range is -400 to -200, so -100 becomes -200. An x of exactly 0 counts as left.
        const float y = Clamp(p.y, k.width / 2 - c.height, -k.width / 2);
        return p.x > 0 ? Placement{{cxMax, y}, -90} : Placement{{cxMin, y}, 90};
    }
    return {{Clamp(p.x, cxMin + k.width / 2, cxMax - k.width / 2), 0}, 0};
}

void TBBaseTestModeControls::HandleOnEndDrag(engine::ui::PointerEventData&) {
    for (auto* button : _allButtons) button->ToggleAlpha(false);
    // The angle may come back as 270 for -90. The remainder maps 270 to -90 and 359.9 to -0.1, so
    // the first counts as rotated and the second does not.
    const float z = _contentTransform->localEulerAngles().z;
    const auto target = SnapTarget(_contentTransform->anchoredPosition(), std::abs(std::remainder(z, 360.0f)) > 0.5f);
    // Recorded before the console check, which reads these two fields rather than the strip's
    // present place.
    _lastContentPosition = target.position;
    _lastContentRotation = target.rotation;
    // The drop sets a new resting place. With the flag cleared, closing the console later leaves
    // the strip where this drop put it.
    _hasConsoleMovedContent = false;
    if (TBConsole::IsVisible() && IsContentCoveredByConsole()) {
        MoveContentBelowConsole();
    } else {
        MoveContent(target.position, target.rotation);
    }
}

// A strip resting flat lies along the top, where the console is, so it is always covered. On a
// side it is covered when its upper end is above the console's lower edge: with that edge at 300
// and a length of 400, a centre at -450 is covered and one at -500 is just free.
bool TBBaseTestModeControls::IsContentCoveredByConsole() const {
    if (std::abs(_lastContentRotation) < 0.5f) return true;
    return std::abs(_lastContentPosition.y) < _controlsTransform->rect().height / ConsoleHeightFactor + _contentTransform->rect().width / 2;
}

// The strip always goes to a side, upright, with its upper end no higher than the console's edge.
// The remembered resting place is left alone, so closing the console can restore it.
void TBBaseTestModeControls::MoveContentBelowConsole() {
    const auto c = _controlsTransform->rect();
    const auto k = _contentTransform->rect();
    const auto current = _contentTransform->anchoredPosition();
    const bool right = current.x > 0;
    const float y = Clamp(current.y, k.width / 2 - c.height, -c.height / ConsoleHeightFactor - k.width / 2);
    MoveContent({right ? c.width / 2 : -c.width / 2, y}, right ? -90.0f : 90.0f);
}

// The rotation jumps at once and only the position is animated. The duration is at least 2 and
// grows beyond a distance of 1000: 1500 gives 3.
void TBBaseTestModeControls::MoveContent(engine::Vector2 position, float rotation) {
    TBTweenTransform::StopAll(_contentTransform);
    _contentTransform->SetLocalEulerAngles({0, 0, rotation});
    const float distance = (position - _contentTransform->anchoredPosition()).magnitude();
    TBTweenTransform::TBMoveLocal(_contentTransform, position, std::max(distance / 500.0f, 2.0f), TBTweenEaseType::ElasticOut);
}

void TBBaseTestModeControls::HandleOnConsoleToggled(bool isVisible) {
    // A strip that is already clear of the console stays put, and the flag is set only for a real
    // move, so closing does not shift a strip the console never touched.
    if (isVisible && IsContentCoveredByConsole()) {
        _hasConsoleMovedContent = true;
        MoveContentBelowConsole();
    } else if (!isVisible && _hasConsoleMovedContent) {
        _hasConsoleMovedContent = false;
        MoveContent(_lastContentPosition, _lastContentRotation);
    }
    // The red bar stretches along the top edge, and moves to the bottom while the console occupies
    // the top.
    if (isVisible) {
        _redBarTransform->SetAnchors({0, 0}, {1, 0});
        _redBarTransform->SetAnchoredPosition({0, 30});
    } else {
        _redBarTransform->SetAnchors({0, 1}, {1, 1});
        _redBarTransform->SetAnchoredPosition({0, 0});
    }
}

}  // namespace TB::Base
