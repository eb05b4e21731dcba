#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "TBFramework/TBBase/Build/MarkerFamily.h"

namespace TB::Deploy::BuildEnvironment {

// Where the build was made; one marker class per environment.
class IBuildEnvironment {
public:
    virtual ~IBuildEnvironment() = default;
    virtual std::string_view Name() const = 0;

    // A new marker of the class with exactly this (case-sensitive) name; null when there is none.
    static std::shared_ptr<const IBuildEnvironment> Create(std::string_view className);
    // Every marker class name, in declaration order.
    static std::span<const std::string_view> ClassNames();
};

#define TB_DEPLOY_BUILD_ENVIRONMENT_MARKERS(X) X(BatchMode) X(Cloud) X(Editor) X(Unknown)

#define TB_DEPLOY_DECLARE_BUILD_ENVIRONMENT_MARKER(name) TB_DECLARE_MARKER_CLASS(IBuildEnvironment, name)
TB_DEPLOY_BUILD_ENVIRONMENT_MARKERS(TB_DEPLOY_DECLARE_BUILD_ENVIRONMENT_MARKER)
#undef TB_DEPLOY_DECLARE_BUILD_ENVIRONMENT_MARKER

}  // namespace TB::Deploy::BuildEnvironment
