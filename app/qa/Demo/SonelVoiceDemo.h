#pragma once

#include <string>
#include <vector>

#include "app/media/IEvaluationResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"  // before InputField.h, which uses it inline
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace TB::QL::QA {

// The speech SDK's demo window, in a demo scene of its own: buttons that start the speech
// manager and run keyword and single-text evaluations, the voice-activity settings with their
// presets, the last 20 volumes and a list of what happened, newest first. It shows only while test
// mode is on and showWindow is set. Made from its template; the last one made is the process's.
// Main thread only.
class SonelVoiceDemo : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Demo/SonelVoiceDemo";
    static constexpr std::size_t KeptVolumes = 20;

    // The demo window made from its template (under a new object); null, logged, when it is missing.
    static SonelVoiceDemo* Create();
    static SonelVoiceDemo* Instance() { return instance.get(); }

    bool showWindow = true;
    std::vector<std::string> keywords{"马", "一"};
    int autoCut = 1, frontTime = 90, backTime = 2, speechTimeout = 90;
    std::vector<std::string> info;
    int curInfoIndex = -1;
    std::vector<int> volumeList;

    bool WindowShown() const;
    // Presses the shown button of that object name ("TestInfo" for "test info", "TestVolume" for
    // "test volume", else its label) as a tap would; false when there is none.
    bool Press(const std::string& name);
    std::string VolumeText() const;
    // The info list's button labels, top to bottom.
    std::vector<std::string> InfoLabels() const;

    void AddInfo(const std::string& entry);
    void VolumeCallback(int volume);
    void ScoreCallback(const IEvaluationResult& result);

protected:
    void Awake() override;
    void Update() override;

private:
    bool Bind();
    void SetVeeManagerConfig();
    void Preset(int cut, int front, int back, int timeout);
    void ReadNumberFields();
    void RefreshInfo();
    void RefreshVolume();

    static inline engine::Ref<SonelVoiceDemo> instance;
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::ui::Text> _volumeText;
    engine::Ref<engine::GameObject> _infoTemplate;
    std::vector<engine::Ref<engine::GameObject>> _infoButtons;
    engine::Ref<engine::ui::InputField> _autoCutField, _frontTimeField, _backTimeField, _speechTimeoutField;
};

}  // namespace TB::QL::QA
