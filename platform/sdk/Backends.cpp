#include "sdk/Backends.h"

#include "engine/core/BackendSlot.h"
#include "engine/core/StaticState.h"
#include "sdk/camera/ImageFileCamera.h"
#include "sdk/microphone/SignalMicrophone.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"
#include "sdk/webview/headless/HeadlessWebViewBackend.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace sdk {
namespace {

template <class Interface, class StandIn>
std::shared_ptr<Interface> Make() {
    return std::make_shared<StandIn>();
}

// The stand-ins, in one place.
struct Slots {
    engine::BackendSlot<wechat::WeChat> weChat{&Make<wechat::WeChat, wechat::SimulatedWeChat>};
    engine::BackendSlot<sensorsdata::SensorsData> sensorsData{
        &Make<sensorsdata::SensorsData, sensorsdata::SimulatedSensorsData>};
    engine::BackendSlot<webview::WebViewBackend> webView{&Make<webview::WebViewBackend, webview::HeadlessWebViewBackend>};
    engine::BackendSlot<microphone::Microphone> microphone{&Make<microphone::Microphone, microphone::SignalMicrophone>};
    engine::BackendSlot<camera::Camera> camera{&Make<camera::Camera, camera::ImageFileCamera>};
};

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

void Backends::Install(std::shared_ptr<wechat::WeChat> backend) { State().weChat.Install(std::move(backend)); }
void Backends::Install(std::shared_ptr<sensorsdata::SensorsData> backend) {
    State().sensorsData.Install(std::move(backend));
}
void Backends::Install(std::shared_ptr<webview::WebViewBackend> backend) { State().webView.Install(std::move(backend)); }
void Backends::Install(std::shared_ptr<microphone::Microphone> backend) {
    State().microphone.Install(std::move(backend));
}
void Backends::Install(std::shared_ptr<camera::Camera> backend) { State().camera.Install(std::move(backend)); }

void Backends::Reset() {
    auto& slots = State();
    slots.weChat.Reset();
    slots.sensorsData.Reset();
    slots.webView.Reset();
    slots.microphone.Reset();
    slots.camera.Reset();
}

}  // namespace sdk
