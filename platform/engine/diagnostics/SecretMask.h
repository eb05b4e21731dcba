#pragma once

#include <string>
#include <string_view>

namespace engine {

// The one rule for secrets in log text. Debug::Write applies it to every line before any sink
// sees it, whichever logger wrote the line (the framework's, the app's, the engine's); what
// leaves the process another way (the app's session log and diagnostics report, the runner's
// list of opened addresses, the web view's address lines) goes through it too. A secret shows
// as "***":
// - the user information of an address ("https://user:password@host/");
// - the value after a name that says it is secret, written name=value, name: value or as a JSON
//   member ("name":"value", also escaped inside a JSON string); after "Authorization:" the whole
//   credential ("Bearer abc") goes. A name says so when it holds token, password, passwd, secret,
//   credential, authorization, or an api, app, access or private key, in any case and with "_"
//   or "-" between the words;
// - in an address's query or fragment (a name=value right after "?", "&" or "#") the short words
//   that name credentials there count too: key, auth, session, ticket, code and sign. In running
//   text those are ordinary words ("status code: 404", "cache key: …") and stay as they are.
// Personal data is cut short rather than hidden whole, so a line still tells two apart:
// - an e-mail address keeps its first letter and its domain ("p***@example.com", also escaped
//   as "%40" in an address);
// - a mobile number (11 digits from 13 to 19, or "+" and 8 to 15 digits, not inside a longer
//   run of digits) keeps its first digits and its last four ("138****1111");
// - the value after a name that says it is personal (phone, mobile, email, e-mail) keeps only
//   its last four digits, whatever its form.
// Everything else is left exactly as it was; masking a masked line again (the app logger's,
// then the engine log's) never shows more.
// Pure functions: safe from any thread.
class SecretMask {
public:
    static constexpr std::string_view Masked = "***";

    static std::string Apply(std::string_view text);
    // Only the user information of every address in the text.
    static std::string RedactUserInfo(std::string_view text);

    // Whether a name in running text, a header or a JSON member says its value is secret.
    static bool NamesSecret(std::string_view name);
    // Whether a name says its value is a phone number or an e-mail address.
    static bool NamesPersonal(std::string_view name);
    // Whether a query parameter's name says so (NamesSecret, or one of the query's own words).
    static bool NamesSecretParameter(std::string_view name);
};

}  // namespace engine
