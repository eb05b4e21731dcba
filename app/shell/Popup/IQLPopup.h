#pragma once

#include <any>
#include <functional>

namespace TB::QL::Common::Popup {

// A popup or window of the app's popup stack, driven by QLPopupManager in this order: Initialize
// with the opener's parameter, Show, DoLogic (the popup answers once through the callback: true
// for confirm, false for cancel, the back key or a deep-link close), Hide.
class IQLPopup {
public:
    virtual ~IQLPopup() = default;
    virtual void Initialize(const std::any& param) = 0;
    virtual void Show(std::function<void()> done) = 0;
    virtual void DoLogic(std::function<void(bool confirm)> answer) = 0;
    // `done` may be empty.
    virtual void Hide(std::function<void()> done) = 0;
    virtual void DoAndroidBackButtonLogic() = 0;
};

// Marks a popup type of which at most one may be open.
class IOneInstancePopup {
public:
    virtual ~IOneInstancePopup() = default;
};

}  // namespace TB::QL::Common::Popup
