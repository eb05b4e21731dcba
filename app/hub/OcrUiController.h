#pragma once

namespace TB::QL {

// The photo recognition screen. For now only whether it is open; the screen reports it.
class OcrUiController {
public:
    static bool IsOpen();
    static void SetOpen(bool open);
};

}  // namespace TB::QL
