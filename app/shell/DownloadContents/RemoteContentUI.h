#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/core/IInputBlocker.h"
#include "engine/addressables/AddressablesError.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::QL::Core::DownloadContents {

// The app's download dialog: it asks before a download with the size in megabytes, shows the
// progress in megabytes, lets the child send the download to the background, reports a failure
// in words for what went wrong (a lost network, with a retry; a damaged pack; a catalogue that
// cannot be used; too little space), dims the screen and blocks touches while it is up, and
// answers the back key (which closes an error, never retries). A request always offers both
// choices, also one that comes while a scene loads: the child may download later, group by
// group. Built from the template "TBRemoteContentUICustom". A caller may retitle it for one flow
// (PrepareSpecialUIMessages, ClearSpecialMessage).
//
// An answer is never lost: a request that is replaced by a newer one, or whose dialog goes (a
// scene change) before it was answered, is answered "no"; one tapped but whose closing tween was
// cut short is answered as tapped; an error whose dialog goes is answered closed. Main thread only.
class RemoteContentUI : public engine::Behaviour, public IInputBlocker {
public:
    static constexpr const char* TemplateName = "TBRemoteContentUICustom";
    // The failure texts, by what went wrong; any other failure is told as the network's.
    static constexpr const char* ErrorMessage = "请检查网络后重试";
    static constexpr const char* DamagedErrorMessage = "下载的内容已损坏，没有保存\n请稍后再试";
    static constexpr const char* CatalogErrorMessage = "可下载内容的目录暂时无法使用\n请稍后再试，或更新应用";
    static constexpr const char* NoSpaceErrorMessage = "设备存储空间不足\n请清理空间后再下载";
    static constexpr int BackKeyPriority = 101;
    static constexpr const char* DefaultTitle = "下载提示";
    static constexpr const char* DefaultRequestMessage = "您还有 [sizeInMb]Mb大小的文字讲解资源\n未下载，是否要现在下载？";
    static constexpr const char* DefaultDownloadingMessage = "请稍后，文字讲解资源努力搬运中……";

    // Set by the template.
    engine::GameObject* genericLoadingWindow = nullptr;
    engine::GameObject* downloadRequestWindow = nullptr;
    engine::GameObject* downloadProgressWindow = nullptr;
    engine::GameObject* downloadErrorWindow = nullptr;
    engine::GameObject* downloadRequestWindowLoadingButtons = nullptr;
    engine::GameObject* downloadRequestWindowNormalButtons = nullptr;
    engine::GameObject* screenCover = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* requestDownloadMessage = nullptr;
    engine::ui::Text* requestDownloadDeclineMessage = nullptr;
    engine::ui::Text* requestDownloadAcceptMessage = nullptr;
    engine::ui::Text* requestDownloadInLoadingAcceptMessage = nullptr;
    engine::ui::Text* requestDownloadInLoadingDeclineMessage = nullptr;
    engine::ui::Text* downloadProgressMessage = nullptr;
    engine::ui::Text* downloadPercentageMessage = nullptr;
    engine::ui::Text* downloadProgressToBackgroundMessage = nullptr;
    engine::ui::Text* downloadErrorMessage = nullptr;
    engine::ui::Text* downloadErrorCloseMessage = nullptr;
    engine::ui::Text* downloadErrorRetryMessage = nullptr;
    engine::ui::Text* genericLoadingMessage = nullptr;
    engine::RectTransform* downloadProgressBar = nullptr;
    engine::RectTransform* _downloadBackgroundBar = nullptr;
    // The buttons the template wires to Accept, Cancel, ToBackground and CloseErrorMessage.
    engine::ui::Button* acceptButton = nullptr;
    engine::ui::Button* inLoadingAcceptButton = nullptr;
    engine::ui::Button* declineButton = nullptr;
    engine::ui::Button* inLoadingDeclineButton = nullptr;
    engine::ui::Button* toBackgroundButton = nullptr;
    engine::ui::Button* closeErrorButton = nullptr;
    engine::ui::Button* retryErrorButton = nullptr;

    static void PrepareSpecialUIMessages(std::string title, std::string requestMessage, std::string downloadingMessage,
                                         std::string confirmButton);
    static void ClearSpecialMessage();
    // The request text with "[sizeInMb]" replaced by the size formatted "n2".
    static std::string RequestMessage(float sizeInMb);
    // "<done>Mb / <total>Mb", both formatted "N1".
    static std::string PercentageText(float totalSizeInMb, float progress);
    // The error window's text for a failure of this kind.
    static const char* ErrorMessageFor(engine::ContentFailure failure);

    void Initialize();
    void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> callback);
    void DisplayDownloadProgress(std::function<void()> callback);
    void UpdateDownloadProgress(float progress);
    // With a retry callback the window offers the retry beside the close button.
    void DisplayErrorMessage(engine::ContentFailure failure, std::function<void()> callback, std::function<void()> retry = {});
    void DisplayGenericLoading();
    void Hide();
    void ToggleInputBlocker(bool on);

    // The template's buttons.
    void Accept();
    void Cancel();
    void ToBackground();
    void CloseErrorMessage();
    void RetryDownload();

    bool IsAnyWindowShown() const;
    bool HasPendingAnswer() const { return static_cast<bool>(_userResponseCallback); }
    // Whether the error on screen offers a retry.
    bool OffersRetry() const { return static_cast<bool>(_retryCallback); }
    // Set once the dialog is going: a callback it makes now is no choice of the child's.
    bool IsDestroying() const { return _destroying; }

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

protected:
    void OnDestroy() override;

private:
    void Answer(bool accepted);
    void ShowWindow(engine::GameObject* window, bool fromZero, bool outQuad);
    void CloseWindow(engine::GameObject* window, std::function<void()> closed);
    void HandleBackButton();
    void DeliverAnswer();

    std::function<void(bool)> _userResponseCallback;
    std::optional<bool> _tappedAnswer;
    std::function<void()> _movedToBackgroundCallback;
    std::function<void()> _closedErrorCallback;
    std::function<void()> _retryCallback;
    float _totalSize = 0.0f;
    tween::Tween _popupTweenter;
    tween::Tween _maskTweener;
    std::string _defaultTitle = DefaultTitle;
    std::string _defaultDownloadingMessage = DefaultDownloadingMessage;
    std::string _defaultConfirmButton;
    engine::Delegate<void()> _backListener;
    bool _blocking = false;
    bool _destroying = false;
};

}  // namespace TB::QL::Core::DownloadContents
