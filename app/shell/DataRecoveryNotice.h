#pragma once

#include <string>
#include <vector>

#include "engine/io/FileRecovery.h"

namespace TB::QL {

// Tells the child's grown-up, in the app's warning popup, when a save or the preferences could not
// be read whole this run: restored from the last good copy, set aside with nothing to go back to,
// or read in part. One popup for all that happened since the last announcement; the log already
// names each file and its kept copy. Main thread only.
class DataRecoveryNotice {
public:
    static constexpr const char* ButtonText = "知道了";

    // Shows what FileRecovery holds, if anything.
    static void AnnouncePending();
    // The popup's title and text for these events; empty title when there is nothing to tell.
    static std::pair<std::string, std::string> Texts(const std::vector<engine::FileRecovery::Event>& events);
};

}  // namespace TB::QL
