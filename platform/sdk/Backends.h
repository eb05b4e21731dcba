#pragma once

#include <memory>

namespace sdk {

namespace camera {
class Camera;
}
namespace huawei {
class HuaweiAccount;
}
namespace microphone {
class Microphone;
}
namespace phonelogin {
class PhoneLogin;
}
namespace sensorsdata {
class SensorsData;
}
namespace webview {
class WebViewBackend;
}
namespace wechat {
class WeChat;
}
namespace xiaomi {
class XiaomiAccount;
}

// The backend of each outside service the app uses, chosen in one place. Every service starts
// with its stand-in (the simulated SDKs, the headless web view, the tone microphone, the
// colour-bar camera, the carrier-less phone login, the simulated Huawei and Xiaomi accounts); the runner may install others at start-up, and a test installs scripted
// ones. Callers reach a service only through these, so a backend that replaces a stand-in
// reaches every caller without touching any. Reset (registered with StaticState) puts the
// stand-ins back, fresh. Main thread only.
class Backends {
public:
    static std::shared_ptr<wechat::WeChat> WeChat();
    static std::shared_ptr<sensorsdata::SensorsData> SensorsData();
    static std::shared_ptr<webview::WebViewBackend> WebView();
    static std::shared_ptr<microphone::Microphone> Microphone();
    static std::shared_ptr<camera::Camera> Camera();
    static std::shared_ptr<phonelogin::PhoneLogin> PhoneLogin();
    static std::shared_ptr<huawei::HuaweiAccount> HuaweiAccount();
    static std::shared_ptr<xiaomi::XiaomiAccount> XiaomiAccount();

    // Null puts the stand-in back.
    static void Install(std::shared_ptr<wechat::WeChat> backend);
    static void Install(std::shared_ptr<sensorsdata::SensorsData> backend);
    static void Install(std::shared_ptr<webview::WebViewBackend> backend);
    static void Install(std::shared_ptr<microphone::Microphone> backend);
    static void Install(std::shared_ptr<camera::Camera> backend);
    static void Install(std::shared_ptr<phonelogin::PhoneLogin> backend);
    static void Install(std::shared_ptr<huawei::HuaweiAccount> backend);
    static void Install(std::shared_ptr<xiaomi::XiaomiAccount> backend);

    static void Reset();
};

}  // namespace sdk
