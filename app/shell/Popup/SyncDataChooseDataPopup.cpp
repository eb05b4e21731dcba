/*
 * Runs a choice in two steps with the same two buttons, so `_isConfirmPage` decides what a tap
 * means. On the main page a tap goes through Choose, which remembers the side and opens the
 * confirm page; there it either answers or steps back. All answers leave through Answer.
 */
#include "app/shell/Popup/SyncDataChooseDataPopup.h"

#include <algorithm>

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/text/Replace.h"
#include "engine/ui/Text.h"

namespace TB::QL::GameManagement::Service {
namespace {

// The shown text is its own template: "Chapter [number]" filled with 3 becomes "Chapter 3", which
// uses the placeholder up.
void FillNumber(engine::Ref<engine::ui::Text>& text, int number) {
    if (text) text->SetText(engine::ReplaceAll(text->text(), SyncDataChooseDataPopup::NumberPlaceholder, std::to_string(number)));
}

}  // namespace

void SyncDataChooseDataPopup::Initialize(const std::any& param) {
    QLPopupBase::Initialize(param);
    ResizeBasedOnScreenRatio();
    // The confirm page can open several times with different sides, so each fill has to start from
    // the text with its placeholders intact.
    if (confirmText) _originalConfirmText = confirmText->text();
    if (const auto* data = std::any_cast<Data>(&param)) {
        _data = *data;
    } else {
        QLLogger::Log("SyncDataChooseDataPopup", "Try parse param fail", QLLogger::Type::Error);
    }
    // After a bad parameter `_data` still holds its zeros, and those are shown.
    SetVisual(_data);
    TogglePage(false);
}

void SyncDataChooseDataPopup::ResizeBasedOnScreenRatio() {
    if (!VisualTransform || engine::Screen::height() <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A 720 by 1280 screen has ratio 0.5625, and 0.5625 / 1.1 gives a scale of about 0.51. Wider
    // screens stop at 1, very narrow ones at 0.3.
    const float scale = std::clamp(ratio / OriginalRatio, 0.3f, 1.0f);
    VisualTransform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SyncDataChooseDataPopup::SetVisual(const Data& data) {
    FillNumber(localChapterText, data.LocalChapter);
    FillNumber(localIndexText, data.LocalIndex);
    FillNumber(serverChapterText, data.ServerChapter);
    FillNumber(serverIndexText, data.ServerIndex);
}

void SyncDataChooseDataPopup::TogglePage(bool isConfirmPage) {
    _isConfirmPage = isConfirmPage;
    if (mainPage) mainPage->SetActive(!isConfirmPage);
    if (confirmPage) confirmPage->SetActive(isConfirmPage);
    if (leftButtonText) leftButtonText->SetText(isConfirmPage ? "取消" : "回退进度");
    if (rightButtonText) rightButtonText->SetText(isConfirmPage ? "确定" : "继续学习");
}

void SyncDataChooseDataPopup::SetConfirmText(int chapter, int index) {
    if (!confirmText) return;
    confirmText->SetText(engine::ReplaceAll(engine::ReplaceAll(_originalConfirmText, ChapterPlaceholder, std::to_string(chapter)),
                                            IndexPlaceholder, std::to_string(index)));
}

void SyncDataChooseDataPopup::Choose(bool local) {
    _isLocalChosen = local;
    SetConfirmText(local ? _data.LocalChapter : _data.ServerChapter, local ? _data.LocalIndex : _data.ServerIndex);
    TogglePage(true);
}

void SyncDataChooseDataPopup::Answer(bool local) {
    // The callback is taken out before it is called, so a second tap or a deep link arriving later
    // finds none and answers nothing.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(local);
}

void SyncDataChooseDataPopup::OnConfirmButtonTap() {
    if (_isConfirmPage) {
        Answer(_isLocalChosen);
    } else {
        // On the main page the right button, "继续学习", picks the local progress; the left one,
        // "回退进度", picks the server's.
        Choose(true);
    }
}

void SyncDataChooseDataPopup::OnCancelButtonTap() {
    if (_isConfirmPage) {
        TogglePage(false);
    } else {
        Choose(false);
    }
}

void SyncDataChooseDataPopup::DoAndroidBackButtonLogic() {
    if (_isConfirmPage) {
        TogglePage(false);
    } else {
        Answer(false);
    }
}

void SyncDataChooseDataPopup::OnDeepLinkClose() { Answer(false); }

}  // namespace TB::QL::GameManagement::Service
