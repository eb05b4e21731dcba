#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace TB::QL {

class StudyCenterProxy;

// One banner of the board: a subscribe button and a cancel button, either of which may be absent.
class WeChatBanner : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button1, button2;

    void Setup(std::function<void(int)> tap);
    void HandleOnButton1Tap();
    void HandleOnButton2Tap();
    // The subscribe button breathes while the hint is on.
    void ToggleButton1Hint(bool on);
    bool IsHinting() const { return _inHint; }

private:
    std::function<void(int)> _tap;
    bool _inHint = false;
    engine::Vector3 _originalScale{1.0f, 1.0f, 1.0f};
};

// The learning report's WeChat subscription: the banner of the account's WeChat state, the way to
// the official account's mini program to subscribe, and the unbinding that cancels it. Main
// thread only.
class LearningReportWeChatBoard : public engine::Behaviour {
public:
    static constexpr const char* BindingAccessPoint = "StudySettings_Binding";
    static constexpr const char* SubscribedText = "订阅成功。";

    enum class Banner { NotBound = 0, BoundNotFollowing = 1, Subscribed = 2, EmailBoundNotFollowing = 3,
                        WeCorpFollowing = 4, WeCorpNotFollowing = 5 };

    std::vector<engine::Ref<WeChatBanner>> banners;
    engine::Ref<engine::GameObject> busyLabel;

    // The board's screen file under the report page, its banners hidden; null when the file is
    // missing a part.
    static LearningReportWeChatBoard* Place(engine::Transform* parent);

    // The banner for an account's state: the official account's, or the enterprise WeChat's.
    static Banner BannerFor(bool officialAccountMode, bool bound, bool following, bool emailAccount);
    // "?userId=u-<id>&env=<live|pre|dev>&region=<country>[Email]".
    static std::string SubscriptionQuery(const std::string& userId, int tier, const std::string& region, bool emailAccount);

    void Setup(StudyCenterProxy* proxy);
    void UpdateLayout();
    void ChangeBanner(int index);
    void ToggleHint(bool on);
    void ToggleBusy(bool on);
    void RefreshAccountData(float delay, std::function<void(bool following)> callback);
    void RefreshAccountData(int retryCount);
    void HandleOnButtonTap(int index);
    void TryUnbindToWeChat();
    void HandleOnAccountUnbind(bool success);

    int CurrentBannerIndex() const { return _currentBannerIndex; }
    bool IsBusy() const { return _isBusy; }

protected:
    void OnDestroy() override;

private:
    void RefreshLoop(int retryCount);
    void ShowSubscribedWhenFollowing();
    void ListenForUnbinding(bool listen);

    StudyCenterProxy* _proxy = nullptr;
    bool _isBusy = false;
    int _currentBannerIndex = 0;
};

}  // namespace TB::QL
