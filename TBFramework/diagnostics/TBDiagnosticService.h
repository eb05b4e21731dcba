#pragma once

#include <string>

#include "TBFramework/TBBase/ServiceImplementer/IServiceImplementer.h"

namespace TB::Diagnostics {

// The parents' center's "Diagnose" entry: announced when it is made (to a loaded center) and at
// every load of the center; its tap asks the three consent questions, and the last one switches
// diagnostics mode on for the next start and quits the app. Main thread only.
class TBDiagnosticService : public Base::ServiceImplementer::IServiceImplementer {
public:
    static constexpr const char* ContentName = "TBDiagnosticsServiceContent";

    TBDiagnosticService();
    ~TBDiagnosticService() override;
    TBDiagnosticService(const TBDiagnosticService&) = delete;
    TBDiagnosticService& operator=(const TBDiagnosticService&) = delete;

    std::string ServiceName() const override { return "TBDiagnostics"; }
    int ServiceOrder() const override { return 1000; }

    static void RegisterTemplate();
    // The entry's tap: the first consent question.
    void ShowServiceOverlay();

private:
    void LoadMyCenterButton();
    bool _subscribed = false;
};

}  // namespace TB::Diagnostics
