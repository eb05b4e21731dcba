#include "app/studycenter/AntiBlueRayPopup.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/QLMessagePopupBase.h"
#include "app/shell/Popup/QLPopupManager.h"

namespace TB::QL {

void AntiBlueRayPopup::Display(engine::Transform* /*parent*/, const engine::Vector3& /*closingPosition*/,
                               std::function<void(bool)> buttonCallback, std::function<void()> finishCallback) {
    using Common::Popup::QLMessagePopupBase;
    Common::GeneralSoundPlayer::PlaySoundNoOverlap(Voice);
    QLMessagePopupBase::MessagePopupProxyParam param("开启护眼模式？", "护眼模式会减少屏幕蓝光，保护孩子的眼睛。", "开启", "暂不",
                                                     QLMessagePopupBase::CancelButtonType::Text);
    Common::Popup::QLPopupManager::ShowPopup<Common::Popup::MessageConfirmPositivePopup>(
        param,
        std::function<void(bool)>([buttonCallback = std::move(buttonCallback), finishCallback = std::move(finishCallback)](bool accepted) {
            Common::GeneralSoundPlayer::StopSound(Voice);
            if (buttonCallback) buttonCallback(accepted);
            if (finishCallback) finishCallback();
        }),
        CameraDepth);
}

}  // namespace TB::QL
