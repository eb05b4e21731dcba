/*
 * Writes the picture into the shared record named by candyInstanceAsset; an area without a name
 * stores nothing.
 */
#include "app/lesson/practice/CandyArea.h"

#include "app/lesson/practice/CandyInstanceAsset.h"

namespace TB::QL::Lesson::Practise {

void CandyArea::ColorizeCake(const engine::AssetRef& picture) {
    if (candyInstanceAsset.empty()) return;
    CandyInstanceAsset::Find(candyInstanceAsset).svgCandyFacade = picture;
}

}  // namespace TB::QL::Lesson::Practise
