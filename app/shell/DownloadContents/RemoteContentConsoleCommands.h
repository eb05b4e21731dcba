#pragma once

namespace TB::QL::Core::DownloadContents {

// Developer-console commands of the download layer, for the QA tools and headless runs:
// "RemoteContent.EnterLesson LESSON" takes the lesson road into a lesson (its pack prepared
// first), "RemoteContent.Prepare ADDRESS..." prepares addresses at the access point "Console",
// "RemoteContent.ClearCache" deletes every cached bundle.
class RemoteContentConsoleCommands {
public:
    static void Register();
};

}  // namespace TB::QL::Core::DownloadContents
