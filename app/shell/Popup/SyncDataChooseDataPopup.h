#pragma once

#include <functional>
#include <string>

#include "app/shell/Popup/QLPopupBase.h"

namespace engine::ui {
class Text;
}

namespace TB::QL::GameManagement::Service {

// Lets a grown-up choose between the progress on this device and the account server's: the main
// page shows where each has reached, a confirm page asks once more for the side chosen. The
// answer is true for the local progress, false for the server's; the popup never closes itself
// (the stack closes it on the answer). The back key steps back from the confirm page; on the
// main page it, and a deep link, answer false as every popup's dismissal does: the server's
// progress, which is also what a full sync keeps without asking.
class SyncDataChooseDataPopup : public Common::Popup::QLPopupBase {
public:
    // The screen ratio at which the popup is drawn at full size.
    static constexpr float OriginalRatio = 1.1f;
    static constexpr const char* NumberPlaceholder = "[number]";
    static constexpr const char* ChapterPlaceholder = "[chapter]";
    static constexpr const char* IndexPlaceholder = "[index]";

    // Where the local and the server progress have reached.
    struct Data {
        int LocalChapter = 0;
        int LocalIndex = 0;
        int ServerChapter = 0;
        int ServerIndex = 0;
    };

    // Set on the template. The side texts hold "[number]", the confirm text "[chapter]" and
    // "[index]"; the left button is the cancel button, the right one the confirm button.
    engine::Ref<engine::ui::Text> localChapterText;
    engine::Ref<engine::ui::Text> localIndexText;
    engine::Ref<engine::ui::Text> serverChapterText;
    engine::Ref<engine::ui::Text> serverIndexText;
    engine::Ref<engine::ui::Text> confirmText;
    engine::Ref<engine::ui::Text> leftButtonText;
    engine::Ref<engine::ui::Text> rightButtonText;
    engine::Ref<engine::GameObject> mainPage;
    engine::Ref<engine::GameObject> confirmPage;

    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Move; }
    // `param` is a Data.
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool localChosen)> answer) override { _callback = std::move(answer); }
    void DoAndroidBackButtonLogic() override;

    void TogglePage(bool isConfirmPage);
    void SetVisual(const Data& data);
    void SetConfirmText(int chapter, int index);
    void ResizeBasedOnScreenRatio();
    bool IsConfirmPage() const { return _isConfirmPage; }

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override;
    void OnDeepLinkClose() override;

private:
    void Choose(bool local);
    void Answer(bool local);

    Data _data;
    std::function<void(bool)> _callback;
    bool _isConfirmPage = false;
    bool _isLocalChosen = false;
    std::string _originalConfirmText;
};

}  // namespace TB::QL::GameManagement::Service
