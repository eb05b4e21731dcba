#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::NativeUtilities::ActionSheet {

// A sheet of actions to choose from (the picture chooser's "照片" or "相机"). On Android the
// native activity shows it and answers through the hidden listener object; elsewhere the in-app
// sheet stands in. The callback gets the chosen action's index (0 for the first; -1 for the
// cancel row of the in-app sheet). A sheet dismissed without an answer never calls back. Main
// thread only.
class TBNativeActionSheet {
public:
    static constexpr const char* AndroidJavaClassName = "com.tobrik.tbnativeutility.TBNativeActionSheetAndroidActivity";

    // Throws what starting the native activity throws.
    static void ShowActionSheet(const std::string& title, const std::string& message, const std::string& cancelText,
                                const std::vector<std::string>& actions, std::function<void(int)> callback);
};

namespace Core {

// The hidden object the native activity answers: "HandleOnActionSelected" with the index as text.
class TBNativeActionSheetCallbackListener : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBNativeActionSheetCallbackListener";
    static constexpr const char* CallbackMethodName = "HandleOnActionSelected";

    TBNativeActionSheetCallbackListener();

    // Made on first use, kept across scene loads.
    static TBNativeActionSheetCallbackListener* Instance();
    // The later sheet's callback replaces the earlier one's; it stays for further answers.
    void SetCallbackAction(std::function<void(int)> callback) { _callbackAction = std::move(callback); }
    void HandleOnActionSelected(const std::string& index);

protected:
    void OnDestroy() override;

private:
    std::function<void(int)> _callbackAction;
};

}  // namespace Core

// One row of the in-app sheet.
class TBNativeActionSheerEngineEditorOption : public engine::Behaviour {
public:
    engine::Event<int> OnActionSelected;

    void Initialize();
    void Configure(const std::string& text, int index);
    int Index() const { return _index; }

    engine::Ref<engine::ui::Text> optionText;
    engine::Ref<engine::ui::Button> _button;

private:
    int _index = -1;
};

// The in-app sheet where there is no native one: a template registered as
// "TBNativeActionSheetEngineEditor", one on screen at a time.
class TBNativeActionSheetEngineEditor : public engine::Behaviour {
public:
    static constexpr const char* ResourceName = "TBNativeActionSheetEngineEditor";

    static void Show(const std::string& title, const std::string& message, const std::string& cancelText,
                     const std::vector<std::string>& actions, std::function<void(int)> callback);
    // The sheet on screen, or null.
    static TBNativeActionSheetEngineEditor* Current();
    static void RegisterTemplate();

    engine::Ref<engine::GameObject> _titleMessageContainer;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _messageText;
    engine::Ref<TBNativeActionSheerEngineEditorOption> _cancelOption;
    engine::Ref<engine::Transform> _optionsContainer;
    std::vector<engine::Ref<TBNativeActionSheerEngineEditorOption>> Options() const { return _options; }

protected:
    void OnDestroy() override;

private:
    void Select(int index);

    std::function<void(int)> _callback;
    std::vector<engine::Ref<TBNativeActionSheerEngineEditorOption>> _options;
};

}  // namespace TB::NativeUtilities::ActionSheet

namespace TB::NativeUtilities::AppNameHelper {

class TBAppNameHelper {
public:
    // The build's product name, as the engine has it.
    static std::string GetCurrentLocalizedAppName();
};

}  // namespace TB::NativeUtilities::AppNameHelper
