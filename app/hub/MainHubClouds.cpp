/*
 * Distances match the clouds by index: an empty slot records 0, and without a centre none are
 * recorded.
 */
#include "app/hub/MainHubClouds.h"

#include "engine/core/Transform.h"

namespace TB::QL::MainHub {

void MainHubClouds::Start() {
    _distances.clear();
    if (!rotateCenter) return;
    for (const auto& cloud : clouds)
        _distances.push_back(cloud ? (cloud->position() - rotateCenter->position()).magnitude() : 0.0f);
}

}  // namespace TB::QL::MainHub
