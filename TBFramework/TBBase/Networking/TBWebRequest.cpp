/*
 * Builds a request in steps: the shared_ptr must exist before Begin, which may call
 * shared_from_this, and handlers must be attached before a failure is delivered.
 */
#include "TBFramework/TBBase/Networking/TBWebRequest.h"

namespace TB::Base {

std::shared_ptr<TBWebRequest> TBWebRequest::Create(std::shared_ptr<Configuration> configuration,
                                                   const CreationCallback& beforeSetUp) {
    std::shared_ptr<TBWebRequest> request(new TBWebRequest(std::move(configuration)));
    if (beforeSetUp) beforeSetUp(*request);
    request->Begin();
    return request;
}

}  // namespace TB::Base
