#include "app/lesson/practice/JamArea.h"

#include "app/lesson/practice/JamInstanceAsset.h"

namespace TB::QL::Lesson::Practise {

void JamArea::ColorizeCake(const engine::AssetRef& picture) {
    if (jamInstancesAsset.empty()) return;
    JamInstanceAsset::Find(jamInstancesAsset).svgCakeFacde = picture;
}

}  // namespace TB::QL::Lesson::Practise
