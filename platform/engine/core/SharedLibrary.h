#pragma once

#include <string>

namespace engine {

// A shared library mapped when a run first needs it (dlopen) rather than at exec, so a run that
// opens no window and decodes no sound does not pay for mapping those libraries and all they pull
// in. A library once opened stays mapped until the process ends: its functions may be held
// anywhere, and static destructors may still call them. Any thread (the loader serialises opening).
class SharedLibrary {
public:
    // Maps the library of runtime name `soname` (such as "libSDL2-2.0.so.0"); false, with the
    // reason naming it in `error`, when it is not installed or cannot be loaded.
    static bool TryOpen(const std::string& soname, SharedLibrary& library, std::string& error);

    // Points `function` at the library's `name`; false, with the reason in `error`, when the
    // library has no such function.
    template <class Function>
    bool Bind(Function*& function, const char* name, std::string& error) const {
        void* address = Symbol(name, error);
        function = reinterpret_cast<Function*>(address);
        return address != nullptr;
    }

    const std::string& soname() const { return _soname; }

    // A library's functions, filled by `load` (which opens it and binds them, or answers false
    // with the reason in its error) the first time any thread asks, and kept for the process:
    // never destroyed, for a static destructor may still call them. Null, with the reason in
    // `error`, when loading failed; it is not tried again. One `load` per `Functions` type.
    template <class Functions>
    static const Functions* LoadOnce(bool (*load)(Functions& functions, std::string& error), std::string& error) {
        struct Loaded {
            Functions functions;
            std::string error;
            bool ok = false;
        };
        static const Loaded& loaded = *[load] {
            auto* made = new Loaded();
            made->ok = load(made->functions, made->error);
            return made;
        }();
        if (!loaded.ok) error = loaded.error;
        return loaded.ok ? &loaded.functions : nullptr;
    }

private:
    void* Symbol(const char* name, std::string& error) const;

    void* _handle = nullptr;
    std::string _soname;
};

}  // namespace engine
