#pragma once

#include <vector>

#include "app/utils/DataStatistics.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace TB::QL::Utils {

// Turns a vehicle's wheels as it drives: each frame the smoothed speed of the vehicle along x
// rolls every wheel by its size. Main thread only.
class VehicleHelper : public engine::Behaviour {
public:
    struct VehicleTyre {
        engine::Ref<engine::Transform> myTransform;
        float radius = 0.0f;           // the full width of the wheel's renderer
        float angularVelocity = 0.0f;  // degrees per second
    };

    bool autoStart = false;
    std::vector<engine::Renderer*> tyres;

    // Once, while the app runs.
    void Initialize();
    void ToggleDrive(bool on) { driving = on; }
    // The object whose movement drives the wheels; its position now is the start.
    void SetVehicleTransform(engine::Transform* vehicle);
    const std::vector<VehicleTyre>& Tyres() const { return tyreList; }

protected:
    void Start() override;
    void Update() override;

private:
    bool initialized = false;
    bool driving = false;
    std::vector<VehicleTyre> tyreList;
    DataStatistics<float> speedData{3};
    engine::Ref<engine::Transform> vehicleTransform;
    engine::Vector3 previousPosition;
    engine::Vector3 deltaPosition;
};

}  // namespace TB::QL::Utils
