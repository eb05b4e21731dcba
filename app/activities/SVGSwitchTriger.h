#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Utils {

// Switches a vector renderer between drawings (`svgAssetList`, picture resource paths): the next
// one in turn, a random one (`RandomChange`, which may repeat) or one by index, each modulo the
// list's length. The target defaults to the renderer on the same object. Main thread only.
class SVGSwitchTriger : public engine::Behaviour {
public:
    engine::Ref<engine::vector::VectorRenderer> targetSVG;
    std::vector<engine::AssetRef> svgAssetList;
    bool RandomChange = false;

    void Triger();
    void Next();
    void SetIndex(int index);
    int CurrentIndex() const { return _index; }

protected:
    void Awake() override;

private:
    void Show();

    int _index = 0;

    ENGINE_FIELDS(targetSVG, svgAssetList, RandomChange)
};

}  // namespace TB::QL::Utils
