#pragma once

#include <string>

#include "TBFramework/TBBase/ServiceImplementer/IServiceImplementer.h"
#include "TBFramework/common/Components/TBPressedColorButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::Xiaomi {

class TBXiaomiUIButton : public TBCommon::TBPressedColorButton {};

// The full-screen contact information, closed by its button or the back key.
class TBXiaomiContactUsOverlay : public engine::Behaviour {
public:
    engine::Ref<TBXiaomiUIButton> _closeButton;

    engine::Event<> OnOverlayOpen;
    engine::Event<> OnOverlayClose;

    static void RegisterTemplate();
    void Initialize();
    void Show();
    void Close();
    bool IsShown() const;
    void Dispose();

protected:
    void Update() override;
};

// The parents' center's "contact us" entry of Xiaomi builds; its overlay's open state goes to
// the Xiaomi module through OnOverlayOpen and OnOverlayClose. Main thread only.
class TBXiaomiContactUsService : public Base::ServiceImplementer::IServiceImplementer {
public:
    static constexpr const char* ServiceNameText = "XiaomiContactUs";
    static constexpr int ServiceOrderValue = 100;
    static constexpr const char* XiaomiContactUsButtonPath = "XiaomiContactUsButton";
    static constexpr const char* XiaomiContactUsOverlayPath = "XiaomiContactUsOverlay";

    TBXiaomiContactUsService();
    ~TBXiaomiContactUsService() override;

    static void RegisterTemplates();

    std::string ServiceName() const override { return ServiceNameText; }
    int ServiceOrder() const override { return ServiceOrderValue; }

    void OnTapContactUs();
    TBXiaomiContactUsOverlay* Overlay() const { return _serviceOverlay.get(); }

    engine::Event<> OnOverlayOpen;
    engine::Event<> OnOverlayClose;

private:
    void HandleOnAllServicesCanEnable();
    void HandleOnAllServicesDisabled();
    void HandleOverlayOpened();
    void HandleOverlayClosed();

    bool _serviceLoaded = false;
    engine::Ref<TBXiaomiContactUsOverlay> _serviceOverlay;
};

}  // namespace TB::Xiaomi
