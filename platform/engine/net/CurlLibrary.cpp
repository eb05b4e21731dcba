/*
 * Maps libcurl at run time, binds the functions web requests call and starts curl's global state.
 * Get hands Load to SharedLibrary::LoadOnce, and callers then reach curl through the filled table.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* Soname = "libcurl.so.4";

// Fills f one pointer at a time. The && chain stops at the first failure, with earlier pointers
// already set, so f is complete only when this returns true.
bool Load(CurlLibrary& f, std::string& e) {
    SharedLibrary library;
    // Kept out of CurlLibrary because only this function calls it. decltype takes the signature
    // from curl's header without evaluating the name, so it creates no link-time need for libcurl.
    decltype(&::curl_global_init) globalInit = nullptr;
    bool ok = SharedLibrary::TryOpen(Soname, library, e) && library.Bind(globalInit, "curl_global_init", e) &&
              library.Bind(f.easy_init, "curl_easy_init", e) && library.Bind(f.easy_cleanup, "curl_easy_cleanup", e) &&
              library.Bind(f.easy_setopt, "curl_easy_setopt", e) && library.Bind(f.easy_getinfo, "curl_easy_getinfo", e) &&
              library.Bind(f.easy_strerror, "curl_easy_strerror", e) &&
              library.Bind(f.slist_append, "curl_slist_append", e) &&
              library.Bind(f.slist_free_all, "curl_slist_free_all", e) && library.Bind(f.mime_init, "curl_mime_init", e) &&
              library.Bind(f.mime_free, "curl_mime_free", e) && library.Bind(f.mime_addpart, "curl_mime_addpart", e) &&
              library.Bind(f.mime_name, "curl_mime_name", e) && library.Bind(f.mime_data, "curl_mime_data", e) &&
              library.Bind(f.mime_filename, "curl_mime_filename", e) && library.Bind(f.mime_type, "curl_mime_type", e) &&
              library.Bind(f.multi_init, "curl_multi_init", e) && library.Bind(f.multi_cleanup, "curl_multi_cleanup", e) &&
              library.Bind(f.multi_add_handle, "curl_multi_add_handle", e) &&
              library.Bind(f.multi_remove_handle, "curl_multi_remove_handle", e) &&
              library.Bind(f.multi_perform, "curl_multi_perform", e) &&
              library.Bind(f.multi_info_read, "curl_multi_info_read", e) && library.Bind(f.multi_poll, "curl_multi_poll", e) &&
              library.Bind(f.multi_wakeup, "curl_multi_wakeup", e);
    // Once, before any handle: curl's global set-up is not safe beside other threads' transfers.
    if (ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        // curl_global_init returns only a code, so the reason is worded here.
        e = std::string(Soname) + " did not start";
        ok = false;
    }
    // Prefixes whichever step failed, for example "web requests need libcurl: libcurl.so.4 did not
    // start".
    if (!ok) e = "web requests need libcurl: " + e;
    return ok;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    return SharedLibrary::LoadOnce(&Load, error);
}

}  // namespace engine
