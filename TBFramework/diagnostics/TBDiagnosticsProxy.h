#pragma once

#include <string>

#include "TBFramework/TBBase/Modules/TBBaseGameProxy.h"

namespace TB::Diagnostics {

// The app-side diagnostics module: a game proxy, so the framework always keeps it and
// initialises it after the framework's own modules.
class TBDiagnosticsProxy : public Base::TBBaseGameProxy {
public:
    ~TBDiagnosticsProxy() override;

    // The proxy that ran Initialize last; null before any did.
    static TBDiagnosticsProxy* Instance();

    std::string ModuleKey() const override { return "TBDiagnostics"; }
    void Initialize() override;
};

}  // namespace TB::Diagnostics
