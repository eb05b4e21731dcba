#pragma once

#include "app/shell/SimpleAnimal/SimpleAnimalData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace TB::QL::SimpleAnimal {

// Placed in a scene: requests one figure from the controller and holds it as its child. A held
// figure is destroyed by Unload, never pooled. Only the latest load is kept: a figure that
// arrives for a load already replaced, or for a loader already gone, is destroyed.
class SimpleAnimalLoader : public engine::Behaviour {
public:
    bool _autoLoad = false;
    SimpleAnimalLoadType _loadType = SimpleAnimalLoadType::Simple;
    SimpleAnimalData _data;

    void Load();
    void Load(const SimpleAnimalData& data, SimpleAnimalLoadType loadType);
    void Unload();
    engine::GameObject* Animal() const { return _animal.get(); }

protected:
    void Start() override;

private:
    static engine::Task<void> LoadFor(engine::Ref<SimpleAnimalLoader> loader, int generation, SimpleAnimalData data,
                                      SimpleAnimalLoadType loadType);

    engine::Ref<engine::GameObject> _animal;
    int _generation = 0;
};

}  // namespace TB::QL::SimpleAnimal
