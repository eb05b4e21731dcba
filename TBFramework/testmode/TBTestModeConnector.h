#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace TB::Base {

// What a listener offers the companion app, and how it is asked.
class ITBTestModeActionListener {
public:
    virtual ~ITBTestModeActionListener() = default;
    virtual std::vector<std::string> Actions() const = 0;
    virtual void OnActionRequested(const std::string& action) = 0;
};

// The bridge to the companion test-mode app on the same device: pulls its pending action word,
// forwards the action words the app offers and hands each word to its listeners. Off Android
// (or without the receiver) nothing is pending. Main thread only.
class TBTestModeConnector {
public:
    static constexpr const char* EnableTag = "Enable";
    static constexpr const char* ShareActionDataTag = "ShareActionData";
    static constexpr const char* TestModePlayerPrefKey = "TBTestModeAction";
    static constexpr const char* WordPrefix = "TestMode/";
    static constexpr const char* ReceiverClassName = "com.tobrik.nativetestmodereceiver.NativeTestModeReceiver";
    static constexpr const char* ForwarderClassName = "com.tobrik.nativetestmodereceiver.NativeTestModeActionForwarder";

    // Raised with "Enable".
    static engine::Event<std::string>& OnExternalTestModeTriggered();

    // Pulls the pending word and dispatches it.
    static void FetchExternalTestModeEvent();
    // One word as the companion app sends it (with or without its prefix).
    static void Dispatch(std::string word);
    static std::string GetStateByTag(const std::string& tag);
    static bool ForwardActionsToTestModeApp(const std::string& text);
    static void ShareCustomGameActions();

    // The framework's listener first, then those the app added, in order.
    static const std::vector<std::shared_ptr<ITBTestModeActionListener>>& GetActionListeners();
    static void AddActionListener(std::shared_ptr<ITBTestModeActionListener> listener);
    // Every listener's words in order, each followed by ";"; kept after the first call.
    static const std::string& GetAllActions();
};

// The framework's own companion actions.
class TBBaseTestModeListener : public ITBTestModeActionListener {
public:
    static constexpr const char* ShareLogsAction = "ShareLogs";
    static constexpr const char* ShareCmsBackendDataAction = "ShareCmsBackendData";
    static constexpr const char* ClearCachedBackendDataRequestUrlAction = "ClearCachedBackendDataRequestUrl";

    std::vector<std::string> Actions() const override;
    void OnActionRequested(const std::string& action) override;
};

// What testers share from the device. Both texts go to the share sheet only after the tester has
// agreed on the device itself: a word from another app never sends the logs away on its own.
class TBBaseDebuggingUtilities {
public:
    static constexpr const char* ConfirmShareButton = "Share";
    static constexpr const char* CancelShareButton = "Cancel";

    // The console's log history: per entry its message and stack trace, trimmed, then an empty line.
    static std::string ConsoleLogsText();
    static std::string CmsBackendDataText();
    static void ShareConsoleLogs();
    static void ShareCmsBackendData();
};

}  // namespace TB::Base
