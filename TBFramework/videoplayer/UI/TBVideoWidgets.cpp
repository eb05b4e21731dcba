/*
 * Passes the played fraction, drags, taps and quality choices between the engine's UI components
 * and the events that listeners subscribe to. Bars receive the video's position through
 * UpdateCurrentTime, while the draggable ones raise start, step and end events based on a shared
 * drag flag and last value. Initialize must run before a rounded bar, a drag bar or the quality
 * selector is used, because it measures the rectangle or hooks up the listeners. The quality
 * selector rebuilds its list for each new set of labels and reports the chosen text.
 */
#include "TBFramework/videoplayer/UI/TBVideoWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::TBVideoPlayer {

void TBVideoProgressBar::Initialize() {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->SetFillAmount(0.0f);
}

void TBVideoProgressBar::UpdateCurrentTime(float value) {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->SetFillAmount(value);
}

void TBVideoRoundedProgressBar::Initialize() {
    auto* rect = engine::RectTransform::Ensure(gameObject());
    const engine::Vector2 size = rect->sizeDelta();
    // A square rectangle counts as vertical, since only a strictly greater width makes it
    // horizontal.
    _direction = size.x > size.y ? ProgressDirection::Horizontal : ProgressDirection::Vertical;
    _minimumSize = std::min(size.x, size.y);
    _maximumSize = std::max(size.x, size.y);
    // The pivot sits on the left or bottom edge, so a change of size moves only the opposite end.
    rect->SetPivot(_direction == ProgressDirection::Horizontal ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 0.0f});
}

void TBVideoRoundedProgressBar::UpdateCurrentTime(float value) {
    // With a 200 by 10 rectangle, 0.5 gives a length of 100, while 0.02 would give 4 and is raised
    // to the thickness of 10. The sizes come from Initialize, not from the current rectangle,
    // which this method itself changes.
    const float length = std::max(_minimumSize, _maximumSize * value);
    auto* rect = engine::RectTransform::Ensure(gameObject());
    rect->SetSizeDelta(_direction == ProgressDirection::Horizontal ? engine::Vector2{length, _minimumSize}
                                                                   : engine::Vector2{_minimumSize, length});
}

void TBVideoDragBar::Listen() {
    _dragging = false;
    if (auto* bar = Bar()) bar->onValueChanged().AddListener(engine::Bind(this, &TBVideoDragBar::HandleValueChanged));
}

float TBVideoDragBar::CurrentValue() const { return Bar() ? Bar()->value() : 0.0f; }

void TBVideoDragBar::SetEnable(bool enable) {
    if (auto* bar = Bar()) bar->SetInteractable(enable);
}

void TBVideoDragBar::OnBeginDrag(engine::ui::PointerEventData&) {
    if (_logsDrags) engine::Debug::Log("Video bar begin drag");
    // The start value is the baseline against which the first step of the drag is measured.
    _lastValue = CurrentValue();
    _dragging = true;
    OnDragStart.Invoke(_lastValue);
}

void TBVideoDragBar::HandleValueChanged(float value) {
    // With a limit of 0.05, a step from 0.40 to 0.43 is reported and one from 0.40 to 0.50 is not.
    // The last value moves on either way, so the step after a jump is measured from where the jump
    // landed.
    if (_dragging && value != _lastValue && std::fabs(value - _lastValue) < maxDistanceToUpdateVideoSeek) OnDrag.Invoke(value);
    _lastValue = value;
}

void TBVideoDragBar::OnEndDrag(engine::ui::PointerEventData&) {
    if (_logsDrags) engine::Debug::Log("Video bar end drag");
    // An end without a begin since Listen raises no event.
    if (!_dragging) return;
    // The two branches differ in what listeners see during OnDragEnd. Here IsDragged is already
    // false, so a TBVideoSlider accepts UpdateCurrentTime from inside the event; in the other
    // branch the flag still reads true until the listeners return.
    if (_logsDrags) {
        _dragging = false;
        _lastValue = CurrentValue();
        OnDragEnd.Invoke(_lastValue);
    } else {
        _lastValue = CurrentValue();
        OnDragEnd.Invoke(_lastValue);
        _dragging = false;
    }
}

void TBVideoScrollBar::Initialize() {
    // The slider must be found before Listen, which asks Bar() for it and subscribes to nothing
    // when it is null.
    _bar = gameObject()->GetComponent<engine::ui::Slider>();
    Listen();
}

void TBVideoScrollBar::UpdateCurrentTime(float value) {
    if (_bar) _bar->SetValue(value);
}

void TBVideoSlider::Initialize() {
    _logsDrags = true;
    Listen();
}

void TBVideoSlider::UpdateCurrentTime(float value) {
    // Playback updates are dropped during a drag so that they don't pull the handle away from the
    // user.
    if (slider && !_dragging) slider->SetValue(value);
}

engine::ui::Button* TBVideoButton::VideoButton() const { return gameObject()->GetComponent<engine::ui::Button>(); }

void TBVideoButton::Awake() { Start(); }

void TBVideoButton::Start() {
    // Awake and Start both end up here, so the flag keeps one click from raising OnPress twice. It
    // stays false while no button is found, which lets the later call try again.
    if (_listening) return;
    if (auto* button = VideoButton()) {
        button->onClick().AddListener(engine::Bind(this, &TBVideoButton::HandleClick));
        _listening = true;
    }
}

void TBVideoButton::OnDestroy() {
    if (auto* button = VideoButton()) button->onClick().RemoveListener(engine::Bind(this, &TBVideoButton::HandleClick));
}

void TBVideoButton::HandleClick() { OnPress.Invoke(videoButtonType); }

void TBVideoButton::SetEnable(bool enable) { gameObject()->SetActive(enable); }

void TBVideoText::SetEnable(bool enable) { gameObject()->SetActive(enable); }

void TBVideoNativeText::SetText(const std::string& text) {
    if (auto* label = gameObject()->GetComponent<engine::ui::Text>()) label->SetText(text);
}

void TBVideoImage::Show(bool show) { gameObject()->SetActive(show); }

void TBVideoFadeable::Fade(bool fadeOut, bool immediate) {
    for (auto* graphic : graphics) {
        if (!graphic) continue;
        graphic->CrossFadeAlpha(fadeOut ? 0.0f : 1.0f, immediate ? 0.0f : fadeDuration, false);
        // Raycasts switch at once, not at the end of the fade, so graphics that are fading out no
        // longer take taps.
        graphic->SetRaycastTarget(!fadeOut);
    }
    // The lookup happens once, on the first fade, and a null result is remembered too. A
    // selectable added to the object later is not picked up.
    if (!_selectableLooked) {
        _selectable = gameObject()->GetComponent<engine::ui::Selectable>();
        _selectableLooked = true;
    }
    if (_selectable) _selectable->SetInteractable(!fadeOut);
}

void TBVideoFadeable::GetGraphicsReferences() {
    graphics = gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true);
}

void TBVideoQualitySelectorFadeable::Fade(bool fadeOut, bool immediate) {
    // The list closes when fading in as well as when fading out, so the controls never reappear
    // with it open.
    if (qualitySelector) qualitySelector->Hide();
    TBVideoFadeable::Fade(fadeOut, immediate);
}

namespace {

// An option looks as the list's item template does: its face colour and its label's.
void StyleLikeTemplate(const engine::ui::UINode& option, engine::GameObject* itemTemplate) {
    if (!itemTemplate) return;
    if (auto* face = itemTemplate->GetComponent<engine::ui::Image>()) {
        if (auto* own = option.gameObject()->GetComponent<engine::ui::Image>()) own->SetColor(face->color());
    }
    auto* label = itemTemplate->transform()->Find("Text");
    auto* ownLabel = option.gameObject()->transform()->Find("Text");
    // Text colour and size are copied only if both objects have a child named "Text"; otherwise
    // the option keeps its own look.
    if (label && ownLabel) {
        auto* from = label->GetComponent<engine::ui::Text>();
        auto* to = ownLabel->GetComponent<engine::ui::Text>();
        if (from && to) {
            to->SetColor(from->color());
            to->SetFontSize(from->fontSize());
        }
    }
}

}  // namespace

void TBVideoQualitySelector::Initialize() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        // The callback holds a Ref and checks it, since the button may still fire after the
        // selector is gone.
        button->onClick().AddListener([self = engine::Ref<TBVideoQualitySelector>(this)] {
            if (!self) return;
            self->IsShown() ? self->Hide() : self->Show();
        });
    }
    // Leaves the default option as the single entry until the stream's labels arrive.
    SetQualityOptions({});
    Hide();
}

void TBVideoQualitySelector::SetQualityOptions(const std::vector<std::string>& qualities) {
    _options.assign(1, DefaultOptionName);
    _options.insert(_options.end(), qualities.begin(), qualities.end());
    // New options put the choice back to the default entry without raising OnQualitySelected.
    _value = 0;
    // Without a list object the options are still stored, so Select keeps working by index.
    if (!_dropDownTemplate) return;
    auto* list = engine::RectTransform::Ensure(_dropDownTemplate);
    // The options of an earlier list go; the item template stays.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        auto* child = list->GetChild(i)->gameObject();
        if (child != _dropDownTemplateItem) {
            // Unparenting takes the child out of the list at once, which is why the loop runs from
            // the last index down.
            child->transform()->SetParent(nullptr);
            engine::Destroy(child);
        }
    }
    const float itemHeight = _dropDownTemplateItem ? engine::RectTransform::Ensure(_dropDownTemplateItem)->sizeDelta().y : 40.0f;
    // Three options of height 40 make a list 120 high, with the items placed at 0, -40 and -80
    // from its top edge.
    list->SetSizeDelta({list->sizeDelta().x, itemHeight * static_cast<float>(_options.size())});
    const engine::ui::UINode listNode(_dropDownTemplate);
    for (size_t i = 0; i < _options.size(); ++i) {
        auto item = listNode.Child("Option " + _options[i])
                        .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                        .Pivot({0.5f, 1.0f})
                        .Position({0.0f, -itemHeight * static_cast<float>(i)})
                        .Size({0.0f, itemHeight});
        auto* button = item.AddButton(_options[i]);
        StyleLikeTemplate(item, _dropDownTemplateItem);
        // The index is captured by value, and it matches _options because the items are rebuilt
        // together with them.
        button->onClick().AddListener([self = engine::Ref<TBVideoQualitySelector>(this), index = static_cast<int>(i)] {
            if (self) self->Select(index);
        });
    }
    // Hidden last, as it serves only as a source of height and style and must not show among the
    // options.
    if (_dropDownTemplateItem) _dropDownTemplateItem->SetActive(false);
}

void TBVideoQualitySelector::Select(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) return;
    _value = index;
    // The value is set and the list closed before the event, so listeners already see the new
    // state.
    Hide();
    OnQualitySelected.Invoke(_options[static_cast<size_t>(index)]);
}

void TBVideoQualitySelector::Show() {
    if (_dropDownTemplate) _dropDownTemplate->SetActive(true);
}

void TBVideoQualitySelector::Hide() {
    if (_dropDownTemplate) _dropDownTemplate->SetActive(false);
}

bool TBVideoQualitySelector::IsShown() const { return _dropDownTemplate && _dropDownTemplate->activeSelf(); }

}  // namespace TB::TBVideoPlayer
