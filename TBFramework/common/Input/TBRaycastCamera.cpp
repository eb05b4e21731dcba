/*
 * Ties a camera's place in the raycaster's list to this component's life. Both OnDestroy and the
 * destructor remove it; the later call finds no entry to erase.
 */
#include "TBFramework/common/Input/TBRaycastCamera.h"

#include "TBFramework/common/Input/TBRaycaster.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace TBCommon {

engine::Camera* TBRaycastCamera::camera() const { return GetComponent<engine::Camera>(); }

void TBRaycastCamera::Start() { TBRaycaster::AddRaycastCamera(this); }

TBRaycastCamera::~TBRaycastCamera() { TBRaycaster::RemoveRaycastCamera(this); }

void TBRaycastCamera::OnDestroy() { TBRaycaster::RemoveRaycastCamera(this); }

}  // namespace TBCommon
