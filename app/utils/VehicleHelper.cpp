/*
 * Turns the distance the vehicle moved since the last frame into a smoothed speed, and that speed
 * into a roll of each wheel. Initialize builds the wheel list and takes this object as the
 * vehicle, so a different vehicle has to be set after it. Update does nothing until driving is on
 * and a vehicle is set.
 */
#include "app/utils/VehicleHelper.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Utils {

void VehicleHelper::Start() {
    if (!autoStart) return;
    Initialize();
    driving = true;
}

void VehicleHelper::Initialize() {
    // A second pass would append the same wheels again, and Update would then turn each one twice
    // per frame.
    if (initialized || !engine::Application::isPlaying()) return;
    initialized = true;
    for (engine::Renderer* renderer : tyres) {
        VehicleTyre tyre;
        if (renderer) {
            tyre.myTransform = renderer->transform();
            tyre.radius = renderer->bounds().extents.x * 2.0f;
        } else {
            engine::Debug::LogWarning("VehicleTyre: no tyre render found under " + gameObject()->name() + " !");
        }
        // Added even without a renderer, so indices match `tyres`; Update skips the entry for its
        // null transform.
        tyreList.push_back(tyre);
    }
    speedData = DataStatistics<float>(3);
    SetVehicleTransform(transform());
}

void VehicleHelper::SetVehicleTransform(engine::Transform* vehicle) {
    vehicleTransform = vehicle;
    if (vehicle) previousPosition = vehicle->position();
}

void VehicleHelper::Update() {
    if (!driving || !vehicleTransform) return;
    const auto position = vehicleTransform->position();
    deltaPosition = position - previousPosition;
    previousPosition = position;
    speedData.Append(engine::Mathf::Sign(deltaPosition.x) * deltaPosition.magnitude());
    const float dt = engine::Time::deltaTime();
    // Guards the division below.
    if (dt <= 0.0f) return;
    const float speed = speedData.Average() / dt;
    for (auto& tyre : tyreList) {
        if (!tyre.myTransform || tyre.radius <= 0.0f) continue;
        tyre.angularVelocity = speed / (tyre.radius * 2.0f * engine::Mathf::PI) * 360.0f;
        tyre.myTransform->Rotate(engine::Vector3(0.0f, 0.0f, -tyre.angularVelocity * dt), engine::Space::Self);
    }
}

}  // namespace TB::QL::Utils
