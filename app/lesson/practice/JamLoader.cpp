#include "app/lesson/practice/JamLoader.h"

#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/FeedingCake.h"
#include "app/lesson/practice/JamInstanceAsset.h"

namespace TB::QL::Lesson::Practise {

void JamLoader::LoadJam() {
    if (jamInstancesAsset.empty()) return;
    const engine::AssetRef& face = JamInstanceAsset::Find(jamInstancesAsset).svgCakeFacde;
    // A slot whose cake was never filled keeps the plain face.
    if (face.empty()) return;
    if (auto* cake = GetComponentInParent<DecoratedCake>()) cake->SetCakeColor(face);
    if (auto* cake = GetComponentInParent<FeedingCake>()) cake->SetCakeColor(face);
}

}  // namespace TB::QL::Lesson::Practise
