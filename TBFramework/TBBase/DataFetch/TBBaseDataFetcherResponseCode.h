#pragma once

namespace TB::Base {

// The backend answer's `code`: NoData when the answer does not carry one.
enum class TBBaseDataFetcherResponseCode {
    NoData = -1,
    Success = 0,
};

}  // namespace TB::Base
