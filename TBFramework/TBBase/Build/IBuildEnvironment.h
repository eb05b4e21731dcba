#pragma once

#include <memory>
#include <span>
#include <string_view>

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

#define TB_DEPLOY_DECLARE_BUILD_ENVIRONMENT_MARKER(name)                  \
    class name final : public IBuildEnvironment {                         \
    public:                                                               \
        static constexpr std::string_view ClassName = #name;              \
        std::string_view Name() const override { return ClassName; }      \
    };
TB_DEPLOY_BUILD_ENVIRONMENT_MARKERS(TB_DEPLOY_DECLARE_BUILD_ENVIRONMENT_MARKER)
#undef TB_DEPLOY_DECLARE_BUILD_ENVIRONMENT_MARKER

}  // namespace TB::Deploy::BuildEnvironment
