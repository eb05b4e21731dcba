#pragma once

#include <functional>

#include "app/shell/Popup/QLMaskPopupBase.h"

namespace TB::QL::Common::Popup {

// Offers to resume an unfinished lesson: confirm resumes (true), cancel starts over (false).
class ResumeWindowPopup : public QLMaskPopupBase {
public:
    QLPopupType PopupType() const override { return QLPopupType::Scale; }
    void DoLogic(std::function<void(bool confirm)> answer) override { _callback = std::move(answer); }

protected:
    void OnConfirmButtonTap() override {
        if (_callback) _callback(true);
    }
    void OnCancelButtonTap() override {
        if (_callback) _callback(false);
    }

private:
    std::function<void(bool)> _callback;
};

}  // namespace TB::QL::Common::Popup
