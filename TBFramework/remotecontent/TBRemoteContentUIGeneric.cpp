/*
 * Passes each display call on to a single visualizer instance, built from the registered template
 * by the first call that needs it. The calls go through GetVisualizer, so even Hide or a progress
 * update creates the instance when there is none; Dispose does not. The template must be
 * registered before the first of these calls, or that call throws.
 */
#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"

#include <stdexcept>

#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace TB::Common::RemoteContent {

TBRemoteContentUIGenericVisualizer& TBRemoteContentUIGeneric::GetVisualizer() {
    if (!visualizer) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(TBRemoteContentUIGenericVisualizer::TemplateName);
        engine::GameObject* instance = prefab ? prefab->Instantiate() : nullptr;
        auto* component = instance ? instance->GetComponent<TBRemoteContentUIGenericVisualizer>() : nullptr;
        // Three failures end here alike: no prefab under the name, no instance made from it, or an
        // instance without the component.
        if (!component) {
            throw std::runtime_error(std::string("the built-in resource ") + TBRemoteContentUIGenericVisualizer::TemplateName +
                                     " is missing: register it (TBRemoteContentUIGenericVisualizer::RegisterTemplate)");
        }
        visualizer = engine::Ref<TBRemoteContentUIGenericVisualizer>(component);
    }
    return *visualizer;
}

void TBRemoteContentUIGeneric::DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> userResponseCallback) {
    GetVisualizer().DisplayDownloadRequest(sizeInMb, std::move(userResponseCallback));
}

void TBRemoteContentUIGeneric::DisplayDownloadProgress(std::function<void()> onMovedToBackground) {
    GetVisualizer().DisplayDownloadProgress(std::move(onMovedToBackground));
}

void TBRemoteContentUIGeneric::UpdateDownloadProgress(float progress) { GetVisualizer().UpdateDownloadProgress(progress); }

void TBRemoteContentUIGeneric::DisplayErrorMessage(std::exception_ptr exception, std::function<void()> closedCallback,
                                                   std::function<void()>) {
    GetVisualizer().DisplayErrorMessage(TBRemoteContentManager::FailureKind(exception), std::move(closedCallback));
}

void TBRemoteContentUIGeneric::DisplayGenericLoading() { GetVisualizer().DisplayGenericLoading(); }

void TBRemoteContentUIGeneric::Hide() { GetVisualizer().Hide(); }

void TBRemoteContentUIGeneric::Dispose() {
    // Destroys the visualizer's whole object, not just the component. The reset lets the next
    // GetVisualizer build a fresh one; without an instance nothing happens.
    if (visualizer) engine::Destroy(visualizer->gameObject());
    visualizer.reset();
}

}  // namespace TB::Common::RemoteContent
