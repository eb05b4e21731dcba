#pragma once

#include <memory>
#include <string>

#include "app/core/IInputBlocker.h"
#include "app/shell/CustomMyCenterService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace TB::QL {

class LearningReportPage;

// The learning report as a full-screen overlay of its own, for the parents' center: it blocks
// taps and swipes while shown and says so on the bus when opened from the center.
class LearningReportServiceOverlay : public engine::Behaviour, public Core::IInputBlocker {
public:
    static constexpr const char* LearningReportServiceOverlayID = "LearningReportServiceOverlay";
    engine::Ref<LearningReportPage> _report;
    engine::Ref<engine::ui::Button> _closeButton;

    static void RegisterTemplate();
    void Initialize();
    void OnShow(bool fromMyCenter);
    void OnClose();
    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

protected:
    void OnDestroy() override;

private:
    bool _fromMyCenter = false;
    bool _blocking = false;
};

// The parents' center entry that opens the learning report.
class LearningReportService : public CustomMyCenterService {
public:
    static constexpr int ServiceOrderValue = 100;
    LearningReportService() : CustomMyCenterService(ServiceOrderValue) {}
    ~LearningReportService() override;
    std::string ServiceName() const override { return "LearningReport"; }
    LearningReportServiceOverlay* Overlay() const { return _serviceOverlay.get(); }

protected:
    void OnEnableService() override;
    void OnDisableService() override;
    std::string GetContentPath() const override { return "LearningReportServiceContent"; }
    void OnClickContent() override;

private:
    engine::Ref<LearningReportServiceOverlay> _serviceOverlay;
};

// The parents' center entry that opens the teaching-idea page in the web view. Multi-touch is off
// while the page shows and comes back as it was when it closes, also when the center disables
// the entry while the page is open.
class TeachingIdeaService : public CustomMyCenterService {
public:
    static constexpr int ServiceOrderValue = 90;
    static constexpr const char* PagePath = "/ql/web/index.html";
    TeachingIdeaService() : CustomMyCenterService(ServiceOrderValue) {}
    ~TeachingIdeaService() override;
    std::string ServiceName() const override { return "TeachingIdea"; }
    bool IsOnScreen() const { return _isOnScreen; }
    // The page's address: the framework's host for the region, then PagePath.
    static std::string Url();

protected:
    void OnDisableService() override;
    std::string GetContentPath() const override { return "TeachingIdeaServiceContent"; }
    void OnClickContent() override { ShowServiceOverlay(); }

private:
    void ShowServiceOverlay();
    void OnWebViewClosed(int viewId);
    void LeaveScreen();
    bool _isOnScreen = false;
    bool _multiTouchBefore = true;
    bool _listening = false;
};

// The two entries, made once the app's services start.
void CreateParentsCenterServices();

}  // namespace TB::QL
