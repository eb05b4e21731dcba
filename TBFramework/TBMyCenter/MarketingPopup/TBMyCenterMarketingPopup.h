#pragma once

#include "engine/core/Event.h"

namespace TB::MyCenter::MarketingPopup {

// The promotional popup the parents' center may show when it opens. The app supplies the one
// implementation (registered with the framework's implementation registry); the center makes it
// when its module record enables it, asks it to show on every opening, hides it on the back key
// and counts it as part of its screen while it shows. Main thread only.
class TBMyCenterMarketingPopup {
public:
    engine::Event<> OnPopupHidden;

    virtual ~TBMyCenterMarketingPopup() = default;

    // Once: listens to its own OnPopupHidden, then HandleInitialize.
    void Initialize() {
        if (_isInitialized) return;
        OnPopupHidden.Add(engine::Delegate<void()>([this] { _isOnScreen = false; }));
        HandleInitialize();
        _isInitialized = true;
    }
    // When not on screen, it is as long as TryOpenPopup says it came up.
    void ShowPopup() {
        if (!_isOnScreen) _isOnScreen = TryOpenPopup();
    }
    virtual void HidePopup() = 0;
    bool IsOnScreen() const { return _isOnScreen; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    virtual void HandleInitialize() = 0;
    // Whether the popup came on screen.
    virtual bool TryOpenPopup() = 0;

private:
    bool _isOnScreen = false;
    bool _isInitialized = false;
};

}  // namespace TB::MyCenter::MarketingPopup
