/*
 * Signs a test account in during start-up, driven by two events. When the account module has
 * initialised, a connection interface is registered so that the connection state waits for this
 * sign-in; when all backend data has arrived, the token login is sent. Every outcome ends in
 * State::Ready, which releases the wait. Create reads the account from disk, Start subscribes, and
 * the destructor unsubscribes.
 */
#include "app/runner/TestUserSignIn.h"

#include <algorithm>
#include <vector>

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/Connection/IConnectionInterface.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLLogger.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"

namespace TB::QL {
namespace {

using Base::EventAggregator::OnAllDataReceivedEvent;
using Base::EventAggregator::TBBaseEventAggregator;

// The shape of the sample file. Only token and activeChild are passed on to the sign-in; the other
// two are read but not used further.
struct TestAccountSample {
    std::string userId;
    std::string token;
    std::vector<int64_t> children;
    int64_t activeChild = 0;
};
ENGINE_JSON_RECORD(TestAccountSample, userId, token, children, activeChild)

void Say(const std::string& text) { engine::Debug::Log(std::string(TestUserSignIn::LogTag) + text); }
void Fail(const std::string& text) { engine::Debug::LogWarning(std::string(TestUserSignIn::LogTag) + "failed: " + text); }

// The sign-in's part in the start-up connection state: online once the login is answered,
// whatever the answer, so a failed login only leaves the run logged out.
class TestUserConnectionInterface : public Base::IConnectionInterface {
public:
    engine::Event<IConnectionInterface*>& OnReadyToGoOnline() override { return _onReadyToGoOnline; }
    engine::Event<std::string>& OnConnectionErrorOccurred() override { return _onConnectionErrorOccurred; }
    engine::Event<IConnectionInterface*, Base::TryAgainConnectionPopupConfig>& OnTryAgainPopupRequested() override {
        return _onTryAgainPopupRequested;
    }
    engine::Event<IConnectionInterface*, std::string>& OnFailedToConnectOnline() override { return _onFailedToConnectOnline; }
    engine::Event<std::string>& OnConnectionDurationAfterBackendDataEventRequested() override { return _onDuration; }
    // Ties this interface to the account module by giving that module's class name as the key.
    std::string TargetModuleKey() const override { return Account::TBAccount::ClassName; }
    std::string TypeName() const override { return "TB.QL.TestUserSignIn"; }

    // The one event of this interface that is raised; it passes the interface itself, so a
    // listener can tell who is ready.
    void SendOnReadyToGoOnline() { _onReadyToGoOnline.Invoke(this); }

private:
    engine::Event<IConnectionInterface*> _onReadyToGoOnline;
    engine::Event<std::string> _onConnectionErrorOccurred;  // never raised
    engine::Event<IConnectionInterface*, Base::TryAgainConnectionPopupConfig> _onTryAgainPopupRequested;  // never raised
    engine::Event<IConnectionInterface*, std::string> _onFailedToConnectOnline;                         // never raised
    engine::Event<std::string> _onDuration;                                                               // never raised
};

}  // namespace

// Held through a shared_ptr so that the login callback can keep a weak reference and notice when
// the sign-in has been destroyed before the answer came.
struct TestUserSignIn::State : std::enable_shared_from_this<State> {
    std::string token;
    int64_t activeChild = 0;
    TestUserConnectionInterface connection;
    // True once the connection manager has been given the interface; Ready signals only in that
    // case.
    bool registered = false;
    bool sent = false;
    engine::Delegate<void()> moduleInitialized;
    engine::Delegate<void()> dataReceived;

    // Null when the account module has no instance, so callers check it each time rather than keep
    // the pointer.
    static Account::Core::TBAccountManager* Manager() {
        auto* account = Account::TBAccount::Instance();
        return account ? account->UserAccountManager() : nullptr;
    }

    // Before the backend configuration is asked for: start-up is to wait for the login.
    void HandleModuleInitialized() {
        // A signed-in developer run shows the app's own lines (the sync's among them).
        QLLogger::QASwitchEngineLogger(true);
        auto* connection = Base::TBBaseConnectionManager::Current();
        // Registering makes sense only while the state is still pending. If it has already
        // settled, registered stays false and the login later runs without holding anything up.
        if (registered || !connection || connection->ConnectionState() != Base::TBBaseConnectionState::Pending) return;
        registered = true;
        // The qualified name is the member interface; the plain one is the local pointer to the
        // manager, which hides it.
        connection->RegisterConnectionInterface(&this->connection);
    }

    void HandleDataReceived() {
        // The login goes out at most once, even if the data event is raised again.
        if (sent) return;
        sent = true;
        auto* manager = Manager();
        // Even without an account module Ready has to run, or a registered interface would keep
        // the connection state waiting.
        if (!manager) return Ready("the account module is not part of this run");
        // An account that is already signed in is kept as it is: no token login is sent and its
        // active child is not changed.
        if (manager->IsUserLoggedIn()) {
            Say("account " + manager->AccountUserData().data.id + " is signed in already");
            return Ready();
        }
        Say("logging the test account in with its token");
        std::weak_ptr<State> self = weak_from_this();
        // The answer may come after this object is gone; the weak reference then fails to lock and
        // the answer is dropped.
        manager->LoginWithToken(token, Base::TBBaseRegion::China, [self](bool success, int code) {
            if (auto alive = self.lock()) alive->LoggedIn(success, code);
        });
    }

    void LoggedIn(bool success, int code) {
        auto* manager = Manager();
        // The manager is fetched afresh, since the module may have gone while the login was under
        // way.
        if (!success || !manager) return Ready("the login was answered " + std::to_string(code));
        const auto kids = manager->GetAllKidIds();
        // The child is chosen only if the account really has it. With activeChild 7, children 3
        // and 7 make 7 active, while children 3 and 4 leave the module's own choice in place.
        if (std::find(kids.begin(), kids.end(), activeChild) != kids.end()) Account::TBAccount::Instance()->SetActiveKid(activeChild);
        Say("account " + manager->AccountUserData().data.id + " is signed in with " + std::to_string(kids.size()) +
            " children; the active child is " + std::to_string(manager->CurrentKidProfileData().id));
        // Comes after the child is set, so whoever waits on the connection state sees the final
        // active child.
        Ready();
    }

    // The common end of success and failure. An empty text means success; any other is logged as a
    // warning, and the ready signal is sent either way.
    void Ready(const std::string& failure = {}) {
        if (!failure.empty()) Fail(failure + "; the run goes on logged out");
        if (registered) connection.SendOnReadyToGoOnline();
    }
};

std::unique_ptr<TestUserSignIn> TestUserSignIn::Create(const std::filesystem::path& contentPath, std::string& error) {
    const auto path = contentPath / SampleFile;
    std::string text;
    // A failed read fills error itself, so nothing is added to it here.
    if (!engine::AtomicFile::Read(path, text, &error)) return nullptr;
    TestAccountSample sample;
    std::string parseError;
    // The reader's excerpt could quote the token.
    if (!engine::Json::FromJson(text, sample, &parseError)) {
        error = path.string() + ": " + engine::Json::ErrorWithoutExcerpt(parseError);
        return nullptr;
    }
    // An absent or empty token is refused up front; the active child is optional and stays 0 when
    // it isn't given.
    if (sample.token.empty()) {
        error = path.string() + ": needs the token of the development backend's test account";
        return nullptr;
    }
    // The constructor is private, so make_unique can't reach it.
    return std::unique_ptr<TestUserSignIn>(new TestUserSignIn(sample.token, sample.activeChild));
}

TestUserSignIn::TestUserSignIn(std::string token, int64_t activeChild) : _state(std::make_shared<State>()) {
    _state->token = std::move(token);
    _state->activeChild = activeChild;
}

// The first delegate doubles as the mark that Start has run, so a second call does nothing and no
// handler is added twice.
void TestUserSignIn::Start() {
    auto* state = _state.get();
    if (state->moduleInitialized) return;
    // The raw pointer is enough here: _state lives as long as this object, and the destructor
    // removes both delegates before releasing it.
    state->moduleInitialized = engine::Delegate<void()>([state] { state->HandleModuleInitialized(); });
    state->dataReceived = engine::Delegate<void()>([state] { state->HandleDataReceived(); });
    Account::TBAccount::CreateInstance().OnAccountModuleInitialized.Add(state->moduleInitialized);
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe(state->dataReceived);
}

TestUserSignIn::~TestUserSignIn() {
    // Without Start nothing was subscribed, so there is nothing to undo.
    if (!_state->moduleInitialized) return;
    // The module may already have been torn down, in which case there is no event left to remove
    // the delegate from.
    if (auto* account = Account::TBAccount::Instance()) account->OnAccountModuleInitialized.Remove(_state->moduleInitialized);
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Unsubscribe(_state->dataReceived);
}

void TestUserSignIn::RegisterConsoleCommands() {
    using Base::TBConsole;
    // A command that already has a description is registered, so repeated calls leave the first
    // registration alone.
    if (TBConsole::CommandDescription(LogOutCommand)) return;
    TBConsole::RegisterCommand(LogOutCommand, "Logs the signed-in account out.", [](const std::vector<std::string>&) {
        Base::TBBaseAccountProxyManager::Instance().LogOutUser();
    });
}

}  // namespace TB::QL
