#pragma once

#include <string>

#include "engine/core/AssetRef.h"

namespace TB::QL::Lesson::Practise {

// The shared record of one candy slot: the picture of the candy its pot was filled with. Shared
// by name between the templates of a practice lesson, for the run only, never saved. Main thread
// only.
class CandyInstanceAsset {
public:
    engine::AssetRef svgCandyFacade;

    static CandyInstanceAsset& Find(const std::string& name);
    static void Reset();
};

}  // namespace TB::QL::Lesson::Practise
