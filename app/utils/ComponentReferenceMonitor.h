#pragma once

#include <string>

namespace engine {
class Component;
}

namespace TB::QL::Utils {

// In test mode, watches components that ought to go away: each record keeps a weak reference,
// and PrintStatus names those destroyed (or whose object was destroyed) but not yet gone.
// Outside test mode it does nothing. Main thread only.
class ComponentReferenceMonitor {
public:
    static void Initialize();
    // Records the component as "index:" n ", component:" type ", path:" /Root/…/Object.
    static void AddRecord(engine::Component* component);
    static void PrintStatus();
    static int RecordCount();
};

}  // namespace TB::QL::Utils
