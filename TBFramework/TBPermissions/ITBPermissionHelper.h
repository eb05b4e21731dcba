#pragma once

#include <string>

#include "TBFramework/TBPermissions/TBPermissionData.h"
#include "engine/core/Event.h"

namespace TB::Permissions {

// The platform work behind the permissions module. Answers carry the bare type ("CAMERA") and
// are raised on the main thread.
class ITBPermissionHelper {
public:
    virtual ~ITBPermissionHelper() = default;

    engine::Event<std::string> OnAuthorized;
    engine::Event<std::string> OnDenied;

    virtual void ShowAppSettings() = 0;
    virtual bool HasPermission(const TBPermissionData& data) = 0;
    virtual void RequestPermission(const TBPermissionData& data) = 0;
    virtual bool CanRequestPermission(const TBPermissionData& data) = 0;
};

// Desktop runs have no runtime permissions: every one is held and nothing is ever asked.
class TBPermissionHelperDesktop : public ITBPermissionHelper {
public:
    void ShowAppSettings() override {}
    bool HasPermission(const TBPermissionData&) override { return true; }
    void RequestPermission(const TBPermissionData& data) override { OnAuthorized.Invoke(data.permissionType); }
    bool CanRequestPermission(const TBPermissionData&) override { return true; }
};

}  // namespace TB::Permissions
