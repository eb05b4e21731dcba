/*
 * Runs a panel for trying out the speech service by hand. Create copies the template and calls
 * Bind, which finds the widgets by name and connects the buttons to the shared SonelVoiceManager.
 * Results come back through callbacks: texts go through AddInfo into a growing list with one
 * button per entry, volumes into a short list of recent values. Clicking an entry shows it in full
 * below the volumes. Bind must have succeeded before the other methods are used, since several use
 * the bound widgets without checking them.
 */
#include "app/qa/Demo/SonelVoiceDemo.h"

#include <charconv>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/media/SonelVoiceManager.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "app/qa/Tools/EvaluationText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::QA {

using TB::SonelVoice::SonelVoiceManager;

namespace {

// A whole number, else 0.
int WholeNumber(const std::string& text) {
    int value = 0;
    // The whole text must be a number that fits an int. "90" gives 90 and "-1" gives -1, while "",
    // "12a", " 5", "+5" and "99999999999" all give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Skips empty lines at the start: "\n\nabc\ndef" gives "abc". A text with nothing but line breaks,
// or an empty one, ends the loop and gives an empty string.
std::string FirstLine(const std::string& entry) {
    std::size_t start = 0;
    while (start <= entry.size()) {
        const auto end = std::min(entry.find('\n', start), entry.size());
        if (end > start) return entry.substr(start, end - start);
        start = end + 1;
    }
    return {};
}

std::string Join(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    // The separator depends on the text so far, not on the position, so empty words at the front
    // leave no separator: {"", "a"} gives "a".
    for (const auto& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

}  // namespace

SonelVoiceDemo* SonelVoiceDemo::Create() {
    auto* object = InstantiateTemplate(TemplateName, "SonelVoiceDemo");
    auto* demo = object ? object->AddComponent<SonelVoiceDemo>() : nullptr;
    // Bind is called here and not from Awake so that its failure can be returned. The copied
    // object is destroyed in that case, and the caller gets null.
    if (!demo || !demo->Bind()) {
        if (demo) engine::Debug::LogError(std::string("SonelVoiceDemo: the template ") + TemplateName + " is incomplete.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    return demo;
}

void SonelVoiceDemo::Awake() { instance = this; }

bool SonelVoiceDemo::Bind() {
    auto* root = transform();
    auto* window = FindNamed(root, "Window");
    auto* infoTemplate = FindNamed(root, "InfoButton");
    _volumeText = FindNamedComponent<engine::ui::Text>(FindNamed(root, "VolumeText"), "Text");
    _autoCutField = FindNamedComponent<engine::ui::InputField>(root, "autoCut");
    _frontTimeField = FindNamedComponent<engine::ui::InputField>(root, "frontTime");
    _backTimeField = FindNamedComponent<engine::ui::InputField>(root, "backTime");
    _speechTimeoutField = FindNamedComponent<engine::ui::InputField>(root, "speechTimeout");
    // These seven are required. The check comes before any listener is added, so a failed Bind
    // leaves nothing connected.
    if (!window || !infoTemplate || !_volumeText || !_autoCutField || !_frontTimeField || !_backTimeField || !_speechTimeoutField)
        return false;
    _window = window->gameObject();
    _infoTemplate = infoTemplate->gameObject();
    // A button the template lacks is passed over, and the rest of the panel still works.
    const auto on = [&](const char* name, std::function<void()> action) {
        if (auto* button = FindNamedComponent<engine::ui::Button>(root, name)) button->onClick().AddListener(std::move(action));
    };
    // The listeners run long after Bind returns. Capturing this reference binds them to the shared
    // manager itself, not to the local name.
    auto& speech = SonelVoiceManager::Instance();
    on("关闭", [this, &speech] {
        engine::Debug::Log("SonelTest.关闭面板并停止测试");
        // Only the flag changes here; Update hides the window when it next runs.
        showWindow = false;
        speech.StopEvaluation();
    });
    on("Initialize", [this, &speech] {
        AddInfo("SonelTest.初始化...");
        speech.Initialize();
        engine::Debug::Log("SonelTest.初始化...");
    });
    on("关键词评测", [this, &speech] {
        AddInfo("关键词评测:" + Join(keywords, ","));
        // Ends a running evaluation first, so that repeated presses don't start one on top of
        // another.
        speech.StopEvaluation();
        speech.StartKeywordsEvaluation(
            keywords,
            [this](const std::string& text, int score) {
                AddInfo("KeywordPartialCallback: inputText=" + text + ", overall:" + std::to_string(score));
            },
            [this] {
                engine::Debug::Log("SonelTest.KeywordFinalCallback");
                AddInfo("Will:Record Final CallBack");
            },
            [this](int volume) { VolumeCallback(volume); },
            [this](const std::string& path) { AddInfo("Received recording path: " + path); });
    });
    on("普通评测", [this, &speech] {
        const std::string text = keywords.empty() ? std::string() : keywords.front();
        AddInfo("普通评测:" + text);
        speech.StopEvaluation();
        // The same function is passed for two callbacks, so both kinds of result end up in
        // ScoreCallback.
        const auto score = [this](const IEvaluationResult& result) { ScoreCallback(result); };
        speech.StartEvaluation(
            text, score, score, [this](int volume) { VolumeCallback(volume); },
            [this](const std::string& path) { AddInfo("Received recording path: " + path); });
    });
    on("停止评测", [this, &speech] {
        AddInfo("停止评测");
        speech.StopEvaluation();
    });
    on("TestInfo", [this] {
        // Makes an entry of 31 lines. Its button shows only the first, and a click shows them all.
        std::string entry = "test info " + std::to_string(engine::Random::Range(0, 100));
        for (int i = 0; i < 30; ++i) entry += "\n" + std::to_string(engine::Random::Range(0, 100));
        AddInfo(entry);
    });
    on("TestVolume", [this] { VolumeCallback(engine::Random::Range(0, 100)); });
    on("SetVeeManagerConfig", [this] { SetVeeManagerConfig(); });
    // The numbers are autoCut, frontTime, backTime and speechTimeout, in that order.
    // 开放语音OpenVoiceActivity differs from this one only in its timeout of -1; FollowReadActivity
    // and VideoVoice send the same four values.
    on("诗歌通用配置", [this] { Preset(0, 90, 90, 90); });
    on("FollowReadActivity", [this] { Preset(1, 90, 2, 90); });
    on("开放语音OpenVoiceActivity", [this] { Preset(0, 90, 90, -1); });
    on("VideoVoice", [this] { Preset(1, 90, 2, 90); });
    for (auto* field : {_autoCutField.get(), _frontTimeField.get(), _backTimeField.get(), _speechTimeoutField.get()})
        field->onEndEdit().AddListener([this](const std::string&) { ReadNumberFields(); });
    // Opening the panel already sends the members' starting values to the manager and adds the
    // first info entry. This needs the fields and the info template, so it comes after they are
    // bound.
    Preset(autoCut, frontTime, backTime, speechTimeout);
    RefreshVolume();
    return true;
}

bool SonelVoiceDemo::WindowShown() const { return _window && _window->activeSelf(); }

void SonelVoiceDemo::Update() {
    // The window needs both its own flag and test mode. This component sits on the root, so it
    // keeps running while the window is hidden and can show it again.
    const bool shown = showWindow && Base::TBBaseTestMode::Instance()->IsEnabled();
    if (_window && _window->activeSelf() != shown) _window->SetActive(shown);
}

bool SonelVoiceDemo::Press(const std::string& name) {
    // Hidden buttons are fetched too and then skipped, so a hidden one doesn't mask a shown one of
    // the same name. The loop ends right after the click, because a listener may rebuild the info
    // buttons this list points to.
    for (auto* button : GetComponentsInChildren<engine::ui::Button>(true)) {
        if (button->gameObject()->name() != name || !button->gameObject()->activeInHierarchy()) continue;
        button->onClick().Invoke();
        return true;
    }
    return false;
}

void SonelVoiceDemo::ReadNumberFields() {
    const auto read = [](engine::ui::InputField* field, int& value) {
        value = WholeNumber(field->text());
        // The value read is written back, so a field holding "12a" shows the 0 that will be used.
        // No change event is raised, which keeps this from calling itself.
        field->SetTextWithoutNotify(std::to_string(value));
    };
    read(_autoCutField.get(), autoCut);
    read(_frontTimeField.get(), frontTime);
    read(_backTimeField.get(), backTime);
    read(_speechTimeoutField.get(), speechTimeout);
}

void SonelVoiceDemo::SetVeeManagerConfig() {
    // Picks up text typed into a field whose editing hasn't ended yet.
    ReadNumberFields();
    SonelVoiceManager::Instance().SetVeeManagerConfig(autoCut, frontTime, backTime, speechTimeout);
    AddInfo("SetVeeManagerConfig: " + std::to_string(autoCut) + ", " + std::to_string(frontTime) + ", " + std::to_string(backTime) +
            ", " + std::to_string(speechTimeout));
}

void SonelVoiceDemo::Preset(int cut, int front, int back, int timeout) {
    _autoCutField->SetTextWithoutNotify(std::to_string(cut));
    _frontTimeField->SetTextWithoutNotify(std::to_string(front));
    _backTimeField->SetTextWithoutNotify(std::to_string(back));
    _speechTimeoutField->SetTextWithoutNotify(std::to_string(timeout));
    // The members are not set directly: this call reads the four texts just written back into them
    // and then sends them on.
    SetVeeManagerConfig();
}

void SonelVoiceDemo::AddInfo(const std::string& entry) {
    info.push_back(entry);
    RefreshInfo();
}

void SonelVoiceDemo::VolumeCallback(int volume) {
    volumeList.push_back(volume);
    // Drops the oldest value once there are more than KeptVolumes.
    if (volumeList.size() > KeptVolumes) volumeList.erase(volumeList.begin());
    RefreshVolume();
}

void SonelVoiceDemo::ScoreCallback(const IEvaluationResult& result) {
    // A result without details is noted in the panel and never reaches EvaluationText.
    if (!result.HasDetails()) {
        AddInfo("ScoreCallback.details == null!");
        engine::Debug::Log("ReadComponent.ScoreCallback.details == null!");
        return;
    }
    AddInfo(EvaluationText(result));
}

std::string SonelVoiceDemo::VolumeText() const { return _volumeText ? _volumeText->text() : std::string(); }

void SonelVoiceDemo::RefreshVolume() {
    std::string text = "Volume:";
    for (int volume : volumeList) text += " " + std::to_string(volume);
    text += "\n";
    // An index outside the list, such as a negative one, means no entry is shown. With volumes 12
    // and 40 the text is then "Volume: 12 40" and a line break.
    if (curInfoIndex >= 0 && curInfoIndex < static_cast<int>(info.size())) text += info[static_cast<std::size_t>(curInfoIndex)];
    if (_volumeText) _volumeText->SetText(text);
}

void SonelVoiceDemo::RefreshInfo() {
    // All buttons are made anew on every change; a handle whose button is already gone is skipped.
    for (auto& button : _infoButtons) {
        if (button) engine::Destroy(button.get());
    }
    _infoButtons.clear();
    auto* parent = _infoTemplate->transform()->parent();
    // Runs backwards so the newest entry comes first: three entries give Info2, Info1, Info0.
    for (int i = static_cast<int>(info.size()) - 1; i >= 0; --i) {
        auto* copy = engine::Instantiate(_infoTemplate.get(), parent);
        copy->SetActive(true);
        copy->SetName("Info" + std::to_string(i));
        const std::string label = std::to_string(i) + ". " + FirstLine(info[static_cast<std::size_t>(i)]);
        if (auto* text = copy->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(label);
        // The listener keeps the index, not the text. That holds because entries are only added at
        // the end here, so an index keeps meaning the same entry.
        if (auto* button = copy->GetComponent<engine::ui::Button>()) button->onClick().AddListener([this, i] {
                curInfoIndex = i;
                engine::Debug::Log(info[static_cast<std::size_t>(i)]);
                RefreshVolume();
            });
        _infoButtons.emplace_back(copy);
    }
}

// Reads the labels from the buttons themselves, newest first, e.g. "2. " and the entry's first
// line.
std::vector<std::string> SonelVoiceDemo::InfoLabels() const {
    std::vector<std::string> labels;
    for (const auto& button : _infoButtons) {
        if (!button) continue;
        if (auto* text = button->GetComponentInChildren<engine::ui::Text>(true)) labels.push_back(text->text());
    }
    return labels;
}

}  // namespace TB::QL::QA
