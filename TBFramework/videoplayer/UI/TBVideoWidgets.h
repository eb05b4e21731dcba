#pragma once

#include <string>
#include <vector>

#include "TBFramework/videoplayer/VideoPlayerTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine::ui {
class Button;
class Graphic;
class Image;
class Selectable;
class Slider;
class Text;
}  // namespace engine::ui

namespace TB::TBVideoPlayer {

enum class VideoBarType { Unassigned = 0, Progress = 1, Scroller = 2, Slider = 3 };
enum class VideoTextType { Unassigned = 0, CurrentTime = 1, VideoDuration = 2, InfoMessage = 3 };
enum class VideoImageType { Unassigned = 0, Error = 1 };
enum class ProgressDirection { Unassigned = 0, Horizontal = 1, Vertical = 2 };

// A seek or progress bar; the value is the played fraction 0..1.
class TBVideoBar : public engine::Behaviour {
public:
    virtual VideoBarType Type() const = 0;
    virtual void Initialize() {}
    virtual void SetEnable(bool /*enable*/) {}
    virtual void UpdateCurrentTime(float value) = 0;
};

// Fills its image's fill amount with the played fraction.
class TBVideoProgressBar : public TBVideoBar {
public:
    VideoBarType Type() const override { return VideoBarType::Progress; }
    void Initialize() override;
    void UpdateCurrentTime(float value) override;
};

// Grows its rectangle from one edge along its longer side, never shorter than its thickness.
class TBVideoRoundedProgressBar : public TBVideoBar {
public:
    VideoBarType Type() const override { return VideoBarType::Progress; }
    void Initialize() override;
    void UpdateCurrentTime(float value) override;
    ProgressDirection Direction() const { return _direction; }
    float MinimumSize() const { return _minimumSize; }
    float MaximumSize() const { return _maximumSize; }

private:
    ProgressDirection _direction = ProgressDirection::Unassigned;
    float _minimumSize = -1.0f;
    float _maximumSize = -1.0f;
};

// A bar the user drags: reports drag start, small drag steps and drag end with the bar's value.
// A step of maxDistanceToUpdateVideoSeek or more inside a drag is not reported (a jump of the
// bar, not the finger's move).
class TBVideoDragBar : public TBVideoBar, public engine::ui::IBeginDragHandler, public engine::ui::IEndDragHandler {
public:
    float maxDistanceToUpdateVideoSeek = 0.05f;
    engine::Event<float> OnDragStart;
    engine::Event<float> OnDrag;
    engine::Event<float> OnDragEnd;

    bool IsDragged() const { return _dragging; }
    void SetEnable(bool enable) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    // What a value change of the bar does, from the user or from UpdateCurrentTime.
    void HandleValueChanged(float value);

protected:
    virtual engine::ui::Slider* Bar() const = 0;
    void Listen();
    float CurrentValue() const;
    bool _dragging = false;
    float _lastValue = 0.0f;
    bool _logsDrags = false;
};

// The scroll bar on its own object: follows the video always, also during a drag.
class TBVideoScrollBar : public TBVideoDragBar {
public:
    VideoBarType Type() const override { return VideoBarType::Scroller; }
    void Initialize() override;
    void UpdateCurrentTime(float value) override;

protected:
    engine::ui::Slider* Bar() const override { return _bar; }

private:
    engine::ui::Slider* _bar = nullptr;
};

// The slider set at authoring time: ignores the video while dragged.
class TBVideoSlider : public TBVideoDragBar {
public:
    engine::ui::Slider* slider = nullptr;
    VideoBarType Type() const override { return VideoBarType::Slider; }
    void Initialize() override;
    void UpdateCurrentTime(float value) override;

protected:
    engine::ui::Slider* Bar() const override { return slider; }
};

class TBVideoButton : public engine::Behaviour {
public:
    VideoButtonType videoButtonType = VideoButtonType::Unassigned;
    engine::Event<VideoButtonType> OnPress;

    VideoButtonType Type() const { return videoButtonType; }
    engine::ui::Button* VideoButton() const;
    virtual void SetEnable(bool enable);

protected:
    // Listens when created; a button added after it is found at Start.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleClick();
    bool _listening = false;
};

class TBVideoText : public engine::Behaviour {
public:
    VideoTextType videoTextType = VideoTextType::Unassigned;
    VideoTextType Type() const { return videoTextType; }
    virtual void SetText(const std::string& text) = 0;
    virtual void SetEnable(bool enable);
};

// Shows its texts on the UI text of its object.
class TBVideoNativeText : public TBVideoText {
public:
    void SetText(const std::string& text) override;
};

class TBVideoImage : public engine::Behaviour {
public:
    VideoImageType videoImageType = VideoImageType::Unassigned;
    VideoImageType Type() const { return videoImageType; }
    virtual void Show(bool show);
};

class TBVideoQualitySelector;

// A group of graphics that fades together (and takes taps only while shown).
class TBVideoFadeable : public engine::Behaviour {
public:
    bool preLoading = false;
    std::vector<engine::ui::Graphic*> graphics;
    float fadeDuration = 0.5f;

    bool PreLoading() const { return preLoading; }
    virtual void Fade(bool fadeOut, bool immediate);
    // Every graphic on the object and its children.
    void GetGraphicsReferences();

private:
    engine::ui::Selectable* _selectable = nullptr;
    bool _selectableLooked = false;
};

class TBVideoQualitySelectorFadeable : public TBVideoFadeable {
public:
    TBVideoQualitySelector* qualitySelector = nullptr;
    void Fade(bool fadeOut, bool immediate) override;
};

// The quality drop-down: the automatic choice, then the stream's labels; a choice raises
// OnQualitySelected with the option's text.
class TBVideoQualitySelector : public engine::Behaviour {
public:
    static constexpr const char* DefaultOptionName = "智能";

    // The list's rectangle and its item's (authoring time); the list is built under the first.
    engine::GameObject* _dropDownTemplate = nullptr;
    engine::GameObject* _dropDownTemplateItem = nullptr;
    engine::Event<std::string> OnQualitySelected;

    void Initialize();
    void SetQualityOptions(const std::vector<std::string>& qualities);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    // What a choice of the list does.
    void Select(int index);
    void Show();
    void Hide();
    bool IsShown() const;

private:
    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace TB::TBVideoPlayer
