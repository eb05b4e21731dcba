#pragma once

#include <memory>
#include <string>

namespace engine {

// Where the system clipboard's text lives: the desktop's while a window is open, else a buffer of
// the process's own (a headless run, a test), so copy and paste behave alike in both.
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual std::string Text() = 0;
    // False when the system refused the text.
    virtual bool SetText(const std::string& utf8) = 0;
};

// The UI's helpers that reach outside the scene: the system clipboard. Main thread only.
class GUIUtility {
public:
    // The clipboard's text; empty when it holds none.
    static std::string systemCopyBuffer();
    // Puts text into the clipboard; false (with a warning logged) when the system refused it.
    static bool SetSystemCopyBuffer(const std::string& utf8);

    // The window installs the desktop's clipboard while it is open; null puts the process's own
    // buffer back.
    static void InstallClipboard(std::shared_ptr<ClipboardBackend> backend);
};

}  // namespace engine
