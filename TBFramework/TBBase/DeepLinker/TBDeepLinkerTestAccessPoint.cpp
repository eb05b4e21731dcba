/*
 * Cuts a link at its query and fragment and rebuilds it without their values before it reaches the
 * log. For example, x?a=1&&b#f becomes x?a=***&b#***.
 */
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerTestAccessPoint.h"

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/SecretMask.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Base::Utilities::DeepLinker {

std::string TBDeepLinkerTestAccessPoint::MaskedLink(std::string_view link) {
    const auto query = link.find('?');
    const auto fragment = link.find('#');
    // npos is the largest value, so min picks whichever mark comes first, or keeps the whole link
    // when neither is present.
    const auto end = std::min(query, fragment);
    std::string masked(link.substr(0, end));
    // A question mark behind the hash belongs to the fragment and opens no query.
    if (query != std::string_view::npos && query < fragment) {
        masked += '?';
        const std::string_view rest = link.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos : fragment - query - 1);
        std::size_t at = 0;
        bool first = true;
        // After a trailing & the position equals the size: substr still accepts it and gives an
        // empty pair, which is skipped before the loop ends.
        while (at <= rest.size()) {
            const auto amp = rest.find('&', at);
            const std::string_view pair = rest.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at);
            if (!pair.empty()) {
                const auto eq = pair.find('=');
                // A pair without an equals sign is kept whole, as a name.
                masked += (first ? "" : "&") + std::string(pair.substr(0, eq)) + (eq == std::string_view::npos ? "" : "=***");
                first = false;
            }
            if (amp == std::string_view::npos) break;
            at = amp + 1;
        }
    }
    if (fragment != std::string_view::npos) masked += "#***";
    // The part before the query may still name a user (user:password@host).
    return engine::SecretMask::RedactUserInfo(masked);
}

void TBDeepLinkerTestAccessPoint::OnAccessPointTriggered() {
    engine::Debug::Log("OnAccessPointTriggered: TestAccessPoint " +
                       MaskedLink(engine::PlayerPrefs::GetString(TBDeepLinker::AccessPointURLKey)));
}

}  // namespace TB::Base::Utilities::DeepLinker
