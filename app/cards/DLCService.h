#pragma once

#include <string>

#include "app/shell/CustomMyCenterService.h"

namespace engine {
class GameObject;
class Transform;
}

namespace TB::QL::Cards {

// The parents' center's "DLC" button of the cards edition: downloads every explanation pack at
// once. Its icon's child 0 shows while some pack is missing, child 1 once all are on the device;
// when all are there a tap only says so. Main thread only.
class DLCService : public CustomMyCenterService {
public:
    static constexpr const char* Name = "DLC";
    static constexpr int Order = 101;
    static constexpr const char* IconPath = "DLCServiceIcon";

    DLCService() : CustomMyCenterService(Order) {}

    std::string ServiceName() const override { return Name; }
    bool IsAllDownloaded() const { return _isAllDLCDownloaded; }

    // The icon's template: a button face with its two looks.
    static engine::GameObject* BuildIcon(engine::Transform* parent);

protected:
    void OnEnableService() override;
    std::string GetContentPath() const override { return IconPath; }
    void OnClickContent() override;

private:
    void ShowLook();

    bool _isAllDLCDownloaded = false;
};

}  // namespace TB::QL::Cards
