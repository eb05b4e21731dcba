/*
 * Shows a list of actions and passes the chosen index to a callback, by a native activity on
 * Android and by a sheet built from engine UI elsewhere. On Android the callback waits in a
 * listener object that the activity addresses by name, and the answer comes back as text to be
 * parsed. In the in-app path Show fills a copy of the template, lays it out and connects each row
 * to Select, which closes the sheet and then calls back. Both paths keep their live object in one
 * shared state, which allows a single in-app sheet at a time.
 */
#include "TBFramework/TBNativeUtilities/TBNativeActionSheet.h"

#include <charconv>
#include <exception>

#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::NativeUtilities::ActionSheet {
namespace {

using engine::Color;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Over the popups (98) and the loading overlay (97): a sheet answers what the page above asked.
constexpr float SheetCameraDepth = 99.0f;
constexpr float RowHeight = 120.0f;
constexpr float SheetWidth = 900.0f;

struct SheetState {
    engine::Ref<Core::TBNativeActionSheetCallbackListener> listener;
    engine::Ref<TBNativeActionSheetEngineEditor> sheet;
};

SheetState& State() {
    static SheetState state;
    static const engine::StaticStateReset reset("TB::NativeUtilities::ActionSheet", [] { state = {}; });
    return state;
}

TBNativeActionSheerEngineEditorOption* AddRow(engine::Transform* parent, const std::string& name) {
    UINode row(parent->gameObject());
    // A row is 860 by 110 units: 20 narrower than the sheet on either side once centred, and 10
    // lower than the step Layout uses, which leaves the gap between rows.
    UINode node = row.Child(name).Size({SheetWidth - 40.0f, RowHeight - 10.0f});
    auto* option = node.Add<TBNativeActionSheerEngineEditorOption>();
    option->_button = node.AddButton("", 44);
    node.Get<engine::ui::Image>()->SetColor(Color::white());
    // Relies on AddButton having made an image on the node and a child named "Text"; neither
    // lookup is checked for null.
    option->optionText = node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    option->optionText->SetColor(Color(0.1f, 0.35f, 0.8f, 1.0f));  // the platform sheets' blue on white
    return option;
}

// Rows from the bottom up: cancel, the actions (the first on top), then the title and message.
void Layout(TBNativeActionSheetEngineEditor& sheet, int actionCount, bool cancel, bool header) {
    // y is the running bottom edge. With cancel, two actions and a header: cancel at 10, the
    // second action at 150, the first at 270, the header at 390, which ends at 630, so the panel
    // becomes 640 high. A part that is not shown takes no height, and one action alone gives 140.
    float y = 10.0f;
    auto place = [&y](engine::GameObject* row, float height) {
        auto* rect = dynamic_cast<engine::RectTransform*>(row->transform());
        if (!rect) return;
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, y});
        y += height;
    };
    if (cancel) place(sheet._cancelOption->gameObject(), RowHeight + 20.0f);
    const auto options = sheet.Options();
    for (int i = actionCount - 1; i >= 0; --i) place(options[static_cast<size_t>(i)]->gameObject(), RowHeight);
    if (header) place(sheet._titleMessageContainer.get(), 2 * RowHeight);
    // The cancel row serves as the way to the panel, so it has to exist even when it is switched
    // off and not placed.
    auto* panel = dynamic_cast<engine::RectTransform*>(sheet._cancelOption->transform()->parent());
    if (!panel) return;
    panel->SetSizeDelta({SheetWidth, y + 10.0f});
}

// Builds the tree the prefab is registered with. Show relies on the header, cancel row and options
// container set here; action rows are added per sheet, as their number varies.
engine::GameObject* BuildSheet(engine::Transform* parent) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(TBNativeActionSheetEngineEditor::ResourceName, parent);
    auto* camera = engine::GameObject::Create("SheetCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clearing depth alone keeps the picture of the cameras below, which then shows through the
    // half-transparent dim.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(SheetCameraDepth);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    canvas.Child("Dim").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.5f));
    UINode panel = canvas.Child("Panel").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({SheetWidth, 0.0f});
    panel.AddImage(Color(0.95f, 0.95f, 0.95f, 1.0f));

    auto* sheet = root->AddComponent<TBNativeActionSheetEngineEditor>();
    UINode header = panel.Child("TitleMessage").Size({SheetWidth, 2 * RowHeight});
    sheet->_titleMessageContainer = header.gameObject();
    sheet->_titleText = header.Child("Title").Anchors({0.0f, 0.5f}, {1.0f, 1.0f}).AddText("", 40);
    sheet->_titleText->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    sheet->_messageText = header.Child("Message").Anchors({0.0f, 0.0f}, {1.0f, 0.5f}).AddText("", 32);
    sheet->_messageText->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    sheet->_optionsContainer = panel.Child("Options").gameObject()->transform();
    sheet->_cancelOption = AddRow(panel.gameObject()->transform(), "CancelOption");
    // The template stands laid out with its header and cancel row; Show lays out what it shows.
    Layout(*sheet, 0, true, true);
    return root;
}

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

void TBNativeActionSheet::ShowActionSheet(const std::string& title, const std::string& message, const std::string& cancelText,
                                          const std::vector<std::string>& actions, std::function<void(int)> callback) {
    if (!OnAndroid()) {
        TBNativeActionSheetEngineEditor::Show(title, message, cancelText, actions, std::move(callback));
        return;
    }
    auto* listener = Core::TBNativeActionSheetCallbackListener::Instance();
    // Stored before the activity starts, so that its answer cannot find an earlier sheet's
    // callback still in place.
    listener->SetCallbackAction(std::move(callback));
    android::AndroidJavaClass(AndroidJavaClassName)
        .CallStatic("startActivity", title, message, cancelText, actions, std::string(Core::TBNativeActionSheetCallbackListener::ClassName),
                    std::string(Core::TBNativeActionSheetCallbackListener::CallbackMethodName));
}

namespace Core {

TBNativeActionSheetCallbackListener::TBNativeActionSheetCallbackListener() {
    // Ties the method name sent to the activity to the member function, since the answer arrives
    // as a message by name.
    RegisterMessageHandler(CallbackMethodName, [this](const std::string& index) { HandleOnActionSelected(index); });
}

TBNativeActionSheetCallbackListener* TBNativeActionSheetCallbackListener::Instance() {
    auto& state = State();
    if (!state.listener) {
        // The object must bear this exact name, because ShowActionSheet sends the same text to the
        // activity as the address for its answer.
        auto* object = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(object);
        state.listener = object->AddComponent<TBNativeActionSheetCallbackListener>();
    }
    return state.listener.get();
}

void TBNativeActionSheetCallbackListener::OnDestroy() {
    if (State().listener.get() == this) State().listener = nullptr;
}

void TBNativeActionSheetCallbackListener::HandleOnActionSelected(const std::string& index) {
    engine::Debug::Log(std::string(ClassName) + ": User selected action from dialog at index " + index);
    int value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    // The whole text must be a number. "2" gives 2 and "-1" gives -1, while "2a" stops before its
    // end, an empty text holds no digits and a number too large for int sets an error; these three
    // are logged and the callback is not run.
    if (error != std::errc() || end != index.data() + index.size() || index.empty()) {
        engine::Debug::LogError(std::string(ClassName) + ":Failed to parse " + index + " as int");
        return;
    }
    if (_callbackAction) _callbackAction(value);
}

}  // namespace Core

void TBNativeActionSheerEngineEditorOption::Initialize() {
    // The index is read at the tap, so Configure may come before or after. Run this once per row:
    // each further call adds a listener, and one tap would then report twice.
    if (_button) _button->onClick().AddListener([this] { OnActionSelected.Invoke(_index); });
}

void TBNativeActionSheerEngineEditorOption::Configure(const std::string& text, int index) {
    _index = index;
    if (optionText) optionText->SetText(text);
}

void TBNativeActionSheetEngineEditor::RegisterTemplate() { engine::Resources::RegisterPrefab(ResourceName, &BuildSheet); }

TBNativeActionSheetEngineEditor* TBNativeActionSheetEngineEditor::Current() { return State().sheet.get(); }

void TBNativeActionSheetEngineEditor::Show(const std::string& title, const std::string& message, const std::string& cancelText,
                                           const std::vector<std::string>& actions, std::function<void(int)> callback) {
    // While a sheet is up, a further request is dropped whole: its callback is neither kept nor
    // called.
    if (State().sheet) return;
    const auto* prefab = engine::Resources::LoadPrefab(ResourceName);
    if (!prefab) {
        // The first sheet may come before anyone has registered the template, so it is registered
        // on demand and loaded again.
        RegisterTemplate();
        prefab = engine::Resources::LoadPrefab(ResourceName);
    }
    auto* root = prefab ? prefab->Instantiate() : nullptr;
    auto* sheet = root ? root->GetComponent<TBNativeActionSheetEngineEditor>() : nullptr;
    if (!sheet) return;
    engine::DontDestroyOnLoad(root);
    State().sheet = sheet;
    sheet->_callback = std::move(callback);

    const bool header = !engine::Utf::IsBlank(title) || !engine::Utf::IsBlank(message);
    sheet->_titleMessageContainer->SetActive(header);
    sheet->_titleText->SetText(title);
    sheet->_messageText->SetText(message);

    const bool cancel = !engine::Utf::IsBlank(cancelText);
    sheet->_cancelOption->gameObject()->SetActive(cancel);
    // Actions count from 0, so -1 cannot be mistaken for one. The row is configured even when
    // hidden.
    sheet->_cancelOption->Configure(cancelText, -1);
    sheet->_cancelOption->Initialize();
    sheet->_cancelOption->OnActionSelected.Add([sheet](int index) { sheet->Select(index); });

    for (size_t i = 0; i < actions.size(); ++i) {
        auto* option = AddRow(sheet->_optionsContainer.get(), "Option" + std::to_string(i));
        option->Configure(actions[i], static_cast<int>(i));
        option->Initialize();
        option->OnActionSelected.Add([sheet](int index) { sheet->Select(index); });
        sheet->_options.emplace_back(option);
    }
    // Comes after the loop because Layout reads the rows back from the sheet by index, up to the
    // number of actions given.
    Layout(*sheet, static_cast<int>(actions.size()), cancel, header);
}

void TBNativeActionSheetEngineEditor::Select(int index) {
    // The callback is moved out and the shared state cleared before it runs. It can therefore open
    // another sheet at once, which Show would refuse while this one was still listed, and a second
    // tap finds no callback left to call.
    auto callback = std::move(_callback);
    _callback = nullptr;
    engine::Destroy(gameObject());
    if (State().sheet.get() == this) State().sheet = nullptr;
    if (callback) callback(index);
}

void TBNativeActionSheetEngineEditor::OnDestroy() {
    // Compares first, since a newer sheet may already be listed by the time this one is destroyed.
    if (State().sheet.get() == this) State().sheet = nullptr;
}

}  // namespace TB::NativeUtilities::ActionSheet

namespace TB::NativeUtilities::AppNameHelper {

// Returns the product name as it stands; no language is looked up here.
std::string TBAppNameHelper::GetCurrentLocalizedAppName() { return engine::Application::productName(); }

}  // namespace TB::NativeUtilities::AppNameHelper
