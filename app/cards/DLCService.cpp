/*
 * Shows whether the explanation packs are on the device and lets a tap check for them. One cached
 * flag picks both the icon's look and the tap's branch; it is set on enabling and again by the
 * answer to CheckAllAssets.
 */
#include "app/cards/DLCService.h"

#include <memory>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Cards {
namespace {

void PublishOnScreen(bool onScreen) {
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleOnScreenEvent>().Publish(DLCService::Name, onScreen);
}

}  // namespace

engine::GameObject* DLCService::BuildIcon(engine::Transform* parent) {
    engine::ui::UINode icon(engine::GameObject::Create(IconPath, parent));
    icon.Size({200.0f, 200.0f});
    icon.Child("Missing").Stretch().AddText("下载讲解", 40);
    icon.Child("AllDownloaded").Stretch().AddText("讲解已下载", 40);
    return icon.gameObject();
}

void DLCService::OnEnableService() {
    // With content already present the flag keeps its last value and the assets are not checked
    // again.
    if (Content()) return;
    _isAllDLCDownloaded = CardsAccessibilityChecker().CheckIsAllAssetsDownloaded();
    CustomMyCenterService::OnEnableService();
    ShowLook();
}

void DLCService::ShowLook() {
    auto* icon = Content();
    if (!icon) return;
    // Relies on the child order in BuildIcon: a true flag activates index 1, AllDownloaded, and
    // hides index 0, Missing.
    for (int i = 0; i < icon->childCount(); ++i) icon->GetChild(i)->gameObject()->SetActive(i == (_isAllDLCDownloaded ? 1 : 0));
}

void DLCService::OnClickContent() {
    // Both branches publish the matching false from their callback, so a new branch must do the
    // same.
    PublishOnScreen(true);
    const CardsAccessibilityChecker checker;
    if (_isAllDLCDownloaded) {
        checker.ShowAllAssetsDownloadedPopup([] { PublishOnScreen(false); });
        return;
    }
    // The service lives for the process; the answer may come after a scene change.
    checker.CheckAllAssets([this](bool downloaded) {
        _isAllDLCDownloaded = downloaded;
        ShowLook();
        PublishOnScreen(false);
    });
}

}  // namespace TB::QL::Cards
