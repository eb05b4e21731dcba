#pragma once

namespace TB::QL {

// What the media area hands the app when it registers its areas: the links through which the
// shell opens the app's web view and the learning data deletes a kept picture or recording.
class MediaRegistry {
public:
    static void FillLinks();
};

}  // namespace TB::QL
