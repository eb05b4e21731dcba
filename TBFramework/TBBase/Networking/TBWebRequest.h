#pragma once

#include <functional>
#include <memory>

#include "TBFramework/TBBase/Networking/TBWebRequestInternal.h"

namespace TB::Base {

// The framework's HTTP request. Build a configuration, create the request from it and listen
// to OnRequestDone:
//
//     auto request = TBWebRequest::Create(std::make_shared<TBWebRequest::GetRequestConfiguration>(url),
//                                         [&](TBWebRequest& r) { r.OnRequestDone.Add(handler); });
//
// The optional callback runs before set-up, so it also hears the answer of a request that
// cannot be made (ResponseCode -1), which is delivered during creation. Keep the shared_ptr to
// stop the request; the manager keeps it alive while it runs.
class TBWebRequest : public TBWebRequestInternal {
public:
    using CreationCallback = std::function<void(TBWebRequest&)>;

    static std::shared_ptr<TBWebRequest> Create(std::shared_ptr<Configuration> configuration,
                                                const CreationCallback& beforeSetUp = {});

private:
    explicit TBWebRequest(std::shared_ptr<Configuration> configuration)
        : TBWebRequestInternal(std::move(configuration)) {}
};

}  // namespace TB::Base
