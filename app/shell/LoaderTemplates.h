#pragma once

namespace TB::QL::Core {

// The scene loader's templates, built in code and registered as prefabs: "Loader" (camera, full-
// screen cover, group table and a group of its own) and one loading-animation group per
// LoadingScreenType under "LoaderGroups/".
class LoaderTemplates {
public:
    static constexpr float CameraDepth = 90.0f;

    static void Register();
};

}  // namespace TB::QL::Core
