/*
 * Gives each operation status its fixed text; a value outside the three named ones comes out as
 * "None".
 */
#include "TBFramework/remotecontent/TBAsyncOperationHandle.h"

namespace TB::Common::RemoteContent {

std::string_view ToString(TBAsyncOperationStatus status) {
    switch (status) {
        case TBAsyncOperationStatus::None: return "None";
        case TBAsyncOperationStatus::Succeeded: return "Succeeded";
        case TBAsyncOperationStatus::Failed: return "Failed";
    }
    return "None";
}

}  // namespace TB::Common::RemoteContent
