#pragma once

#include <any>
#include <functional>
#include <memory>

#include "app/shell/Popup/IQLPopup.h"
#include "app/shell/Popup/QLWindowBase.h"
#include "app/studycenter/StudyCenterGuide.h"
#include "app/studycenter/StudyCenterPages.h"
#include "engine/core/Event.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {

// The parents' study-center window on the popup stack, at most one at a time: a tab bar over the
// report, settings and start point pages, with the chapter sheet and the warning window the pages
// reach through the proxy. Whether it is on screen, and its page, are known without the window
// too. Main thread only.
class StudyCenter : public Common::Popup::QLWindowBase, public Common::Popup::IOneInstancePopup {
public:
    static constexpr const char* TemplatePath = "QLPopup/StudyCenter";

    // The opening parameter; without one the window opens at page 0 (the report).
    struct Data {
        int StartPageIndex = 0;
    };

    engine::Ref<PageTabs> tabs;
    engine::Ref<engine::GameObject> mainPage;
    engine::Ref<ChapterPage> chapterPage;
    engine::Ref<WarningWindow> warningWindow;
    engine::Ref<StudyCenterGuide> _studyCenterGuide;

    // The report's page, as the window and the parents' center's report overlay show it.
    static LearningReportPage* BuildReportPage(engine::Transform* area);
    // Registers the window's template with the popup stack's templates.
    static void RegisterTemplate();
    // The open window, or none.
    static StudyCenter* Instance();
    static bool IsOnScreen();
    static void SetOnScreen(bool onScreen);
    // Raised with true when the window opens and false when it closes.
    static engine::Event<bool>& OnVisibilityChanged();
    // The page tab shown while the window is open (0 is the report); a switch while it is closed
    // does nothing.
    static void ToggleToPage(int pageIndex);
    static int CurrentPage();

    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;
    void Hide(std::function<void()> done) override;
    // Every page initialised again, the current one laid out again.
    void Refresh();
    void CloseWindow() { DoCloseWindowLogic(); }
    StudyCenterProxy* Proxy() const { return _proxy.get(); }

protected:
    void DoCloseWindowLogic() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HandleOnTabTap(int index);
    void HandleGuideTab(int index);
    std::function<void(bool)> _answer;
    std::unique_ptr<StudyCenterProxy> _proxy;
};

}  // namespace TB::QL
