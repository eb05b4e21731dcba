/*
 * Ties one entry of the parents' center to the center's bus events. The constructor subscribes
 * four handlers that forward to virtual hooks, and the destructor removes them. Enabling builds
 * the content and publishes it with a tap action; disabling publishes a removal request and
 * forgets the content. _content doubles as the "already announced" flag that both paths share.
 */
#include "app/shell/CustomMyCenterService.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"

namespace TB::QL {
namespace {

using namespace Base::EventAggregator;

}  // namespace

CustomMyCenterService::CustomMyCenterService(int order) : _order(order) {
    // Outside play nothing is subscribed, and _subscribed stays false so that the destructor skips
    // the removal too.
    if (!engine::Application::isPlaying()) return;
    _subscribed = true;
    Bus<OnAllServicesCanEnable>().Subscribe(engine::Bind(this, &CustomMyCenterService::HandleOnAllServicesCanEnable));
    Bus<OnAllServicesDisabled>().Subscribe(engine::Bind(this, &CustomMyCenterService::HandleOnAllServicesDisabled));
    Bus<OnServicesCanLoad>().Subscribe(engine::Bind(this, &CustomMyCenterService::HandleOnServicesCanLoad));
    Bus<OnServicesCanUnload>().Subscribe(engine::Bind(this, &CustomMyCenterService::HandleOnServicesCanUnload));
}

CustomMyCenterService::~CustomMyCenterService() {
    // A plain object on the bus: it must not be called once it is gone.
    if (!_subscribed) return;
    // Each removal repeats the object and method pair of its subscription; a handler added to the
    // constructor needs its counterpart here.
    Bus<OnAllServicesCanEnable>().Unsubscribe(engine::Bind(this, &CustomMyCenterService::HandleOnAllServicesCanEnable));
    Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &CustomMyCenterService::HandleOnAllServicesDisabled));
    Bus<OnServicesCanLoad>().Unsubscribe(engine::Bind(this, &CustomMyCenterService::HandleOnServicesCanLoad));
    Bus<OnServicesCanUnload>().Unsubscribe(engine::Bind(this, &CustomMyCenterService::HandleOnServicesCanUnload));
}

void CustomMyCenterService::OnEnableService() {
    if (_content) return;
    const std::string path = GetContentPath();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* content = prefab ? prefab->Instantiate() : nullptr;
    // _content is still empty after this failure, so the next enable event or AnnounceNow tries
    // again.
    if (!content) {
        QLLogger::Log("CustomMyCenterService",
                      "the content template \"" + path + "\" of the service " + ServiceName() + " is missing; it is not shown",
                      QLLogger::Type::Error);
        return;
    }
    // Set before publishing, so an enable call made by a listener during the publish returns early
    // instead of building a second content.
    _content = engine::RectTransform::Ensure(content);
    // The center may keep the tap action longer than the service lives. _self dies with the
    // service, lock() then gives null and the tap does nothing.
    Bus<OnSecondaryServiceInitialized>().Publish(ServiceName(), _order, engine::Ref<engine::GameObject>(content),
                                                 [self = std::weak_ptr<CustomMyCenterService*>(_self)] {
                                                     if (auto service = self.lock()) (*service)->OnClickContent();
                                                 });
}

void CustomMyCenterService::OnDisableService() {
    Bus<OnServiceRemovalRequested>().Publish(ServiceName());
    // Clearing this lets the next enable build and announce the entry anew.
    _content = nullptr;
}

}  // namespace TB::QL
