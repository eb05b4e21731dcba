#pragma once

namespace TB::Base {

// Where the backend configuration fetcher is in its cycle.
enum class TBBaseDataFetcherState {
    None = 0,
    Fetching = 1,
    Retrying = 2,
    Failed = 3,
    Completed = 4,
};

}  // namespace TB::Base
