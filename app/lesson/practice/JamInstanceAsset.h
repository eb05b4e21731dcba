#pragma once

#include <string>

#include "engine/core/AssetRef.h"

namespace TB::QL::Lesson::Practise {

// The shared record of one cake slot's jam: the face its cake got when filled, read back by the
// cakes of the later games of the same run. Records are shared by name between the templates of
// a practice lesson, live for the run only and are never saved. Main thread only.
class JamInstanceAsset {
public:
    engine::AssetRef svgCakeFacde;

    // The record of that name, made empty on first use.
    static JamInstanceAsset& Find(const std::string& name);
    // Forgets every record. Registered with the static state.
    static void Reset();
};

}  // namespace TB::QL::Lesson::Practise
