/*
 * Keeps one process-wide slot for each platform service, such as sign-in, camera, microphone and
 * web view, and hands out the backend in it. Each slot starts with a factory for a simulated or
 * local implementation, and Install passes it another backend to use. Getters, Install and Reset
 * all reach the slots through State, so the first call of any kind builds them and registers the
 * reset.
 */
#include "sdk/Backends.h"

#include "engine/core/BackendSlot.h"
#include "engine/core/StaticState.h"
#include "sdk/camera/ImageFileCamera.h"
#include "sdk/huawei/SimulatedHuaweiAccount.h"
#include "sdk/microphone/SignalMicrophone.h"
#include "sdk/phonelogin/SimulatedPhoneLogin.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"
#include "sdk/webview/headless/HeadlessWebViewBackend.h"
#include "sdk/wechat/SimulatedWeChat.h"
#include "sdk/xiaomi/SimulatedXiaomiAccount.h"

namespace sdk {
namespace {

using engine::BackendSlot;
using engine::MakeBackend;

// The stand-ins, in one place.
struct Slots {
    // The first template argument is the interface callers see, the second the implementation
    // built for it. Only the factory's address is stored here; changing a default means changing
    // the second argument.
    BackendSlot<wechat::WeChat> weChat{&MakeBackend<wechat::WeChat, wechat::SimulatedWeChat>};
    BackendSlot<sensorsdata::SensorsData> sensorsData{&MakeBackend<sensorsdata::SensorsData, sensorsdata::SimulatedSensorsData>};
    BackendSlot<webview::WebViewBackend> webView{&MakeBackend<webview::WebViewBackend, webview::HeadlessWebViewBackend>};
    BackendSlot<microphone::Microphone> microphone{&MakeBackend<microphone::Microphone, microphone::SignalMicrophone>};
    BackendSlot<camera::Camera> camera{&MakeBackend<camera::Camera, camera::ImageFileCamera>};
    BackendSlot<phonelogin::PhoneLogin> phoneLogin{&MakeBackend<phonelogin::PhoneLogin, phonelogin::SimulatedPhoneLogin>};
    BackendSlot<huawei::HuaweiAccount> huaweiAccount{&MakeBackend<huawei::HuaweiAccount, huawei::SimulatedHuaweiAccount>};
    BackendSlot<xiaomi::XiaomiAccount> xiaomiAccount{&MakeBackend<xiaomi::XiaomiAccount, xiaomi::SimulatedXiaomiAccount>};
};

// Function-local statics are built on first use, once even with several threads, so other static
// initialisers can call in without depending on link order. `slots` comes first and is therefore
// destroyed after `reset`.
Slots& State() {
    static Slots slots;
    static const engine::StaticStateReset reset("sdk::Backends", &Backends::Reset);
    return slots;
}

}  // namespace

std::shared_ptr<wechat::WeChat> Backends::WeChat() { return State().weChat.Get(); }
std::shared_ptr<sensorsdata::SensorsData> Backends::SensorsData() { return State().sensorsData.Get(); }
std::shared_ptr<webview::WebViewBackend> Backends::WebView() { return State().webView.Get(); }
std::shared_ptr<microphone::Microphone> Backends::Microphone() { return State().microphone.Get(); }
std::shared_ptr<camera::Camera> Backends::Camera() { return State().camera.Get(); }
std::shared_ptr<phonelogin::PhoneLogin> Backends::PhoneLogin() { return State().phoneLogin.Get(); }
std::shared_ptr<huawei::HuaweiAccount> Backends::HuaweiAccount() { return State().huaweiAccount.Get(); }
std::shared_ptr<xiaomi::XiaomiAccount> Backends::XiaomiAccount() { return State().xiaomiAccount.Get(); }

// The pointer's type picks the overload, so a shared_ptr to a class derived from one interface
// lands in that slot. A bare nullptr fits every overload and does not compile; it needs a typed
// empty pointer.
void Backends::Install(std::shared_ptr<wechat::WeChat> backend) { State().weChat.Install(std::move(backend)); }
void Backends::Install(std::shared_ptr<sensorsdata::SensorsData> backend) {
    State().sensorsData.Install(std::move(backend));
}
void Backends::Install(std::shared_ptr<webview::WebViewBackend> backend) { State().webView.Install(std::move(backend)); }
void Backends::Install(std::shared_ptr<microphone::Microphone> backend) {
    State().microphone.Install(std::move(backend));
}
void Backends::Install(std::shared_ptr<camera::Camera> backend) { State().camera.Install(std::move(backend)); }
void Backends::Install(std::shared_ptr<phonelogin::PhoneLogin> backend) {
    State().phoneLogin.Install(std::move(backend));
}
void Backends::Install(std::shared_ptr<huawei::HuaweiAccount> backend) {
    State().huaweiAccount.Install(std::move(backend));
}
void Backends::Install(std::shared_ptr<xiaomi::XiaomiAccount> backend) {
    State().xiaomiAccount.Install(std::move(backend));
}

// Covers all the slots by hand. A service added to Slots needs its own line here, or its backend
// would outlast a reset of static state.
void Backends::Reset() {
    auto& slots = State();
    slots.weChat.Reset();
    slots.sensorsData.Reset();
    slots.webView.Reset();
    slots.microphone.Reset();
    slots.camera.Reset();
    slots.phoneLogin.Reset();
    slots.huaweiAccount.Reset();
    slots.xiaomiAccount.Reset();
}

}  // namespace sdk
