#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/IInputBlocker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL::QA {

class IPanelItem {
public:
    virtual ~IPanelItem() = default;
    virtual void Toggle(bool shown) = 0;
};

// One list button: Normal and Once buttons go grey while they act (a Normal one for 150 ms, a
// Once one for good); a Toggle button is never blocked.
class QLQAPanelButton : public IPanelItem {
public:
    enum class Type { Normal = 0, Toggle = 1, Once = 2 };
    using TapCallback = std::function<void(QLQAPanelButton&)>;

    QLQAPanelButton(engine::GameObject* button, std::string text, Type type, TapCallback onTap);

    void SetText(const std::string& text);
    void SetColor(const engine::Color& color);
    void SetImageColor(const engine::Color& color);
    void Toggle(bool shown) override;
    void HandleOnTap();

    std::string Text() const;
    engine::GameObject* Object() const { return _myButtonGO.get(); }
    bool CanTap() const { return _canTap; }

private:
    engine::Ref<engine::GameObject> _myButtonGO;
    engine::ui::Text* _text = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::Color _myColor{1, 1, 1, 1};
    Type _myType;
    bool _canTap = true;
    TapCallback _onTap;
};

// A labelled slider of the list.
class QLQAPanelScrollbar : public IPanelItem {
public:
    explicit QLQAPanelScrollbar(engine::GameObject* object);
    void Setup(const std::string& text, float position, std::function<void(QLQAPanelScrollbar&)> onChange);
    void SetText(const std::string& text);
    void Toggle(bool shown) override;
    float Value() const { return _value; }
    // As a finger moving it.
    void MoveTo(float position);
    std::string Label() const;

private:
    engine::Ref<engine::GameObject> _object;
    engine::ui::Slider* _slider = nullptr;
    engine::ui::Text* _label = nullptr;
    float _value = 0;
};

// A small page of buttons over the list, with a close button; it blocks the app's taps while shown.
class QLQASubPanelView : public Core::IInputBlocker {
public:
    explicit QLQASubPanelView(engine::GameObject* object);
    ~QLQASubPanelView() override;
    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }
    void Initialize(const std::vector<std::pair<std::string, std::function<void()>>>& entries);
    void ToggleVisual(bool shown);
    // Called each time the page goes away.
    void SetOnHidden(std::function<void()> onHidden) { _onHidden = std::move(onHidden); }
    bool IsShown() const;
    engine::GameObject* Object() const { return _object.get(); }

private:
    engine::Ref<engine::GameObject> _object;
    bool _blocking = false;
    std::function<void()> _onHidden;
};

// The testers' tool box over every scene while test mode is on: one button "QAPanel" unfolds the
// list of actions and sliders. Made from "Utils/QAPanel"; every action is also a console line
// (QL.QA.Toggle, QL.QA.Tap LABEL). Main thread only.
class QLQAPanel : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Utils/QAPanel";

    static QLQAPanel* Instance();
    // Shown: made on first use and kept across scenes; either way the list folds.
    static void ToggleQAPanel(bool on);
    static void InitializeABTestPanel(const std::vector<std::pair<std::string, std::string>>& groups);
    static void Log(const std::string& text);
    // Shows the speech-result monitor when hidden and hides it when shown; no list entry calls it.
    static void ToggleSonelVoiceLogcat();
    static void RegisterConsoleCommands();

    bool IsOpen() const { return _panelOpen; }
    // The list entry with this label (a slider by its label's start); null when there is none.
    QLQAPanelButton* Button(const std::string& label);
    QLQAPanelButton* MainButton() { return _mainButton.get(); }
    QLQAPanelScrollbar* SpeedSlider() { return _speed.get(); }
    QLQAPanelScrollbar* ProgressSlider() { return _progress.get(); }
    QLQASubPanelView* DeepLinkPanel() { return _deepLinkPanel.get(); }
    QLQASubPanelView* DLCPanel() { return _dlcPanel.get(); }
    QLQASubPanelView* ABTestPanel() { return _abTestPanel.get(); }
    // The A/B page's bucket slider; null until a bucket test is set up and the page has opened.
    QLQAPanelScrollbar* BucketSlider() { return _bucketScrollbar.get(); }
    int ProgressBarId() const { return progressBarId; }
    std::vector<std::string> Labels() const;

protected:
    void OnDestroy() override;

private:
    bool Initialize();
    void TogglePanelOpen();
    void ShowItems(bool shown);
    QLQAPanelButton* AddButton(const std::string& label, QLQAPanelButton::Type type, QLQAPanelButton::TapCallback onTap);
    void UnlockToProgress();
    void DownloadAllPackages();
    void ShowABTestPanel();
    void SetupBucketSlider();
    void HandleBucketChanged(QLQAPanelScrollbar& bar);
    void HandleABTestPanelHidden();

    int allLessonCount = 0;
    int progressBarId = 0;
    engine::Ref<engine::GameObject> _buttonTemplate;
    std::unique_ptr<QLQAPanelButton> _mainButton;
    std::vector<std::unique_ptr<QLQAPanelButton>> _buttons;
    std::unique_ptr<QLQAPanelScrollbar> _speed;
    std::unique_ptr<QLQAPanelScrollbar> _progress;
    std::vector<IPanelItem*> _items;
    bool _panelOpen = false;
    std::unique_ptr<QLQASubPanelView> _deepLinkPanel;
    std::unique_ptr<QLQASubPanelView> _dlcPanel;
    std::unique_ptr<QLQASubPanelView> _abTestPanel;
    engine::Ref<engine::GameObject> _sliderTemplate;
    std::unique_ptr<QLQAPanelScrollbar> _bucketScrollbar;
    int _currentBucket = 0;
    int _bucketCount = 0;
    bool _bucketChanged = false;
    std::map<std::string, std::string> _shownGroups;
};

}  // namespace TB::QL::QA
