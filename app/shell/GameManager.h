#pragma once

namespace TB::QL {

class QLPlatformHelper;

// The app's game manager. For now it holds only the channel helper, for the whole process.
class GameManager {
public:
    static QLPlatformHelper& Platform();
};

}  // namespace TB::QL
