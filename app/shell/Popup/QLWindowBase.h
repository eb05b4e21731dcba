#pragma once

#include <any>
#include <functional>

#include "app/shell/Popup/IQLPopup.h"
#include "app/shell/QLDeepLinker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace TB::QL::Common::Popup {

// Base of the app's full-screen windows on the popup stack: they appear and disappear at once,
// without the dimming cover. The close button, the back key and a deep link all close the window
// through DoCloseWindowLogic. Main thread only.
class QLWindowBase : public engine::Behaviour, public IQLPopup {
public:
    // Set on the template; may be missing.
    engine::Ref<engine::ui::Button> _closeButton;

    void Initialize(const std::any& param) override;
    void Show(std::function<void()> done) final;
    void Hide(std::function<void()> done) override;
    void DoAndroidBackButtonLogic() final;

protected:
    virtual void DoCloseWindowLogic() = 0;
    virtual void DoForceCloseLogic();
    // The destroy hook: subclasses that override it call it.
    void OnDestroy() override;

private:
    QLDeepLinker::Handler _forceClose;
};

}  // namespace TB::QL::Common::Popup
