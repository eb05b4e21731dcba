#pragma once

#include <string>

namespace TB::Base {

// Where a module's changelog lives, keyed by the type name of the module's information record.
class IModuleVersionInformation {
public:
    virtual ~IModuleVersionInformation() = default;
    virtual std::string TargetModuleInformationType() const = 0;
    // Relative to the source tree's root.
    virtual std::string ChangelogPath() const = 0;
};

}  // namespace TB::Base
