#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/core/IInputBlocker.h"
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
// progress in megabytes, lets the child send the download to the background, reports a failure,
// dims the screen and blocks touches while it is up, and answers the back key. Built from the
// template "TBRemoteContentUICustom". A caller may retitle it for one flow
// (PrepareSpecialUIMessages, ClearSpecialMessage).
//
// An answer is never lost: a request that is replaced by a newer one, or whose dialog goes (a
// scene change) before it was answered, is answered "no"; one tapped but whose closing tween was
// cut short is answered as tapped. Main thread only.
class RemoteContentUI : public engine::Behaviour, public IInputBlocker {
public:
    static constexpr const char* TemplateName = "TBRemoteContentUICustom";
    static constexpr const char* ErrorMessage = "请检查网络后重试";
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
    engine::ui::Text* downloadProgressMessage = nullptr;
    engine::ui::Text* downloadPercentageMessage = nullptr;
    engine::ui::Text* downloadProgressToBackgroundMessage = nullptr;
    engine::ui::Text* downloadErrorMessage = nullptr;
    engine::ui::Text* downloadErrorCloseMessage = nullptr;
    engine::ui::Text* genericLoadingMessage = nullptr;
    engine::RectTransform* downloadProgressBar = nullptr;
    engine::RectTransform* _downloadBackgroundBar = nullptr;
    // The buttons the template wires to Accept, Cancel, ToBackground and CloseErrorMessage.
    engine::ui::Button* acceptButton = nullptr;
    engine::ui::Button* inLoadingAcceptButton = nullptr;
    engine::ui::Button* declineButton = nullptr;
    engine::ui::Button* toBackgroundButton = nullptr;
    engine::ui::Button* closeErrorButton = nullptr;

    static void PrepareSpecialUIMessages(std::string title, std::string requestMessage, std::string downloadingMessage,
                                         std::string confirmButton);
    static void ClearSpecialMessage();
    // The request text with "[sizeInMb]" replaced by the size formatted "n2".
    static std::string RequestMessage(float sizeInMb);
    // "<done>Mb / <total>Mb", both formatted "N1".
    static std::string PercentageText(float totalSizeInMb, float progress);

    void Initialize();
    void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> callback);
    void DisplayDownloadProgress(std::function<void()> callback);
    void UpdateDownloadProgress(float progress);
    void DisplayErrorMessage(std::function<void()> callback);
    void DisplayGenericLoading();
    void Hide();
    void ToggleInputBlocker(bool on);

    // The template's buttons.
    void Accept();
    void Cancel();
    void ToBackground();
    void CloseErrorMessage();

    bool IsAnyWindowShown() const;
    bool HasPendingAnswer() const { return static_cast<bool>(_userResponseCallback); }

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
    float _totalSize = 0.0f;
    tween::Tween _popupTweenter;
    tween::Tween _maskTweener;
    std::string _defaultTitle = DefaultTitle;
    std::string _defaultDownloadingMessage = DefaultDownloadingMessage;
    std::string _defaultConfirmButton;
    engine::Delegate<void()> _backListener;
    bool _blocking = false;
};

}  // namespace TB::QL::Core::DownloadContents
