/*
 * Passes the Xiaomi facade's sign-in answers on as OnLoginComplete texts. Initialize subscribes
 * once, so TryLogIn only has to ask the facade; HandleOnAccountSignIn then turns a failure into an
 * empty text and a success into the prepared data.
 */
#include "TBFramework/TBAccount/ThirdParty/XiaomiAccountServiceProvider.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/ThirdParty/AccountServiceProviderId.h"
#include "TBFramework/TBAccount/ThirdParty/ThirdPartyAccountServiceLoginData.h"
#include "TBFramework/TBBase/Facades/TBBaseXiaomiProxyManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Account::ThirdParty {

using Core::TBAccountLogger;

XiaomiAccountServiceProvider::~XiaomiAccountServiceProvider() {
    // The facade may be gone already when the module is torn down.
    if (_xiaomiProxyManager && _xiaomiProxyManager == Base::TBBaseSingleton<Base::TBBaseXiaomiProxyManager>::Current())
        _xiaomiProxyManager->OnAccountSignIn.Remove(engine::Bind(this, &XiaomiAccountServiceProvider::HandleOnAccountSignIn));
}

std::string XiaomiAccountServiceProvider::ProviderId() const { return AccountServiceProviderId::Xiaomi; }

void XiaomiAccountServiceProvider::Initialize() {
    // A second pass would subscribe the handler again, and one facade answer could then be raised
    // twice.
    if (_xiaomiProxyManager) return;
    _xiaomiProxyManager = &Base::TBBaseXiaomiProxyManager::Instance();
    _xiaomiProxyManager->OnAccountSignIn.Add(engine::Bind(this, &XiaomiAccountServiceProvider::HandleOnAccountSignIn));
}

void XiaomiAccountServiceProvider::TryLogIn() {
    if (!_xiaomiProxyManager) {
        TBAccountLogger::LogError(ClassName, "TryLogIn before Initialize");
        // Answers at once with the text used for a failure, so a caller waiting for
        // OnLoginComplete is not left hanging.
        OnLoginComplete.Invoke("");
        return;
    }
    _xiaomiProxyManager->AccountSignIn();
}

void XiaomiAccountServiceProvider::HandleOnAccountSignIn(std::string data, bool isSuccessful) {
    if (!isSuccessful) {
        TBAccountLogger::Log(ClassName, "SignIn Failed: " + data);
        OnLoginComplete.Invoke("");
        return;
    }
    // The data is the account's credential: only its size is shown.
    TBAccountLogger::Log(ClassName, "SignIn Success: " + std::to_string(data.size()) + " characters");
    // Prepare turns a\/b into a/b and leaves double quotes alone, since the request body's writer
    // escapes those.
    OnLoginComplete.Invoke(ThirdPartyAccountServiceLoginData::Prepare(data));
}

}  // namespace TB::Account::ThirdParty
