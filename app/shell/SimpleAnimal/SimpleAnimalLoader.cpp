/*
 * Fetches one figure through the controller and hangs it under this object. Load drops the held
 * figure, takes a new generation number and starts LoadFor, which waits for the figure and then
 * compares its number with the current one to learn whether the result is still wanted.
 */
#include "app/shell/SimpleAnimal/SimpleAnimalLoader.h"

#include "app/shell/SimpleAnimal/SimpleAnimalController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::SimpleAnimal {

void SimpleAnimalLoader::Start() {
    if (_autoLoad) Load();
}

void SimpleAnimalLoader::Load() { Load(_data, _loadType); }

void SimpleAnimalLoader::Load(const SimpleAnimalData& data, SimpleAnimalLoadType loadType) {
    Unload();
    LoadFor(engine::Ref<SimpleAnimalLoader>(this), ++_generation, data, loadType);
}

void SimpleAnimalLoader::Unload() {
    if (_animal) engine::Destroy(_animal.get());
    _animal = {};
}

engine::Task<void> SimpleAnimalLoader::LoadFor(engine::Ref<SimpleAnimalLoader> loader, int generation, SimpleAnimalData data,
                                               SimpleAnimalLoadType loadType) {
    auto request = SimpleAnimalController::Instance().GetAnimal(data, loadType);
    engine::GameObject* figure = co_await request;
    if (!figure) co_return;
    // Two quick loads get generations 1 and 2; when the figure of load 1 arrives, the loader is
    // already at 2 and the figure is destroyed. The loader reference is tested first because the
    // loader can go away during the wait.
    if (!loader || loader->_generation != generation) {
        engine::Destroy(figure);
        co_return;
    }
    loader->_animal = figure;
    figure->transform()->SetParent(loader->transform(), false);
    figure->transform()->SetLocalPosition(engine::Vector3::zero());
    figure->transform()->SetLocalScale(engine::Vector3::one());
}

}  // namespace TB::QL::SimpleAnimal
