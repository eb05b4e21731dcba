#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene of the running world: an index and a generation packed in one int. It
// stays comparable after the scene is unloaded, and is then known stale: not valid, not
// loaded, no name and no roots, even once another scene takes the record it had.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    int handle() const { return _handle; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int _handle = 0;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

}  // namespace engine
