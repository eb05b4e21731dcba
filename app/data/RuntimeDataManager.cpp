#include "app/data/RuntimeDataManager.h"

#include "engine/core/StaticState.h"

namespace TB::QL::DataManagement {

bool RuntimeDataManager::EditorDirectRunMode = true;
bool RuntimeDataManager::HideAllUI = false;

namespace {
const engine::StaticStateReset reset("TB::QL::DataManagement::RuntimeDataManager", [] {
    RuntimeDataManager::EditorDirectRunMode = true;
    RuntimeDataManager::HideAllUI = false;
});
}  // namespace

}  // namespace TB::QL::DataManagement
