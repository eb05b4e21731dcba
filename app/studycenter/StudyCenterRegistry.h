#pragma once

namespace TB::QL {

// What the parents' area hands the app when it registers its areas: its window and card
// templates, and the links through which the shell opens and watches the study center.
class StudyCenterRegistry {
public:
    static void RegisterPrefabs();
    static void FillLinks();
};

}  // namespace TB::QL
