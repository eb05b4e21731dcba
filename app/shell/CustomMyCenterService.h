#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/ServiceImplementer/IServiceImplementer.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace TB::QL {

// The app's base for an entry of the parents' center: while the center's services may enable,
// the entry's content is made from its template and announced to the center with its tap
// action; when they are disabled the entry asks to be removed. Subscribes to the center's bus
// events while the app plays, for its whole life. Main thread only.
class CustomMyCenterService : public Base::ServiceImplementer::IServiceImplementer {
public:
    static constexpr int Order = 50;

    // `order`: the entry's place in the center's list.
    explicit CustomMyCenterService(int order = Order);
    ~CustomMyCenterService() override;
    CustomMyCenterService(const CustomMyCenterService&) = delete;
    CustomMyCenterService& operator=(const CustomMyCenterService&) = delete;

    int ServiceOrder() const final { return _order; }

    // Announces the entry now, for a center that is loaded already (it missed the last
    // OnAllServicesCanEnable); nothing while the content exists.
    void AnnounceNow() { OnEnableService(); }

    // The entry's content while announced; empty before and after.
    engine::RectTransform* Content() const { return _content.get(); }

protected:
    // Makes the content from GetContentPath once and announces it; nothing while it exists.
    virtual void OnEnableService();
    // The resource path of the entry's content template.
    virtual std::string GetContentPath() const = 0;
    // The entry was tapped in the center.
    virtual void OnClickContent() = 0;
    // Asks the center to remove the entry and lets go of its content.
    virtual void OnDisableService();
    virtual void OnServiceCanLoad() {}
    virtual void OnServiceCanUnload() {}

private:
    void HandleOnAllServicesCanEnable() { OnEnableService(); }
    void HandleOnAllServicesDisabled() { OnDisableService(); }
    void HandleOnServicesCanLoad() { OnServiceCanLoad(); }
    void HandleOnServicesCanUnload() { OnServiceCanUnload(); }

    engine::Ref<engine::RectTransform> _content;
    int _order = Order;
    bool _subscribed = false;
    // The tap action handed to the center reaches the service only while it lives.
    std::shared_ptr<CustomMyCenterService*> _self = std::make_shared<CustomMyCenterService*>(this);
};

}  // namespace TB::QL
