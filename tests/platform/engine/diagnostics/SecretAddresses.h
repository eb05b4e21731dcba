#pragma once

// Configured addresses with secrets in them (endpoints of the runtime data, a local settings file
// or the backend configuration), and how each must read in any log: every logger's test runs
// them through its own output.
namespace engine::testing {

struct SecretAddress {
    const char* address;
    const char* masked;
    const char* secret;  // must not appear in any log line
};

inline constexpr SecretAddress SecretAddresses[] = {
    {"https://api.example/v1?token=t0k3n-1&lang=en", "https://api.example/v1?token=***&lang=en", "t0k3n-1"},
    {"https://api.example/?secret=s3cr3t-2", "https://api.example/?secret=***", "s3cr3t-2"},
    {"https://api.example/login?user=kid&password=pa55-3", "https://api.example/login?user=kid&password=***", "pa55-3"},
    {"https://auth.example/oauth?client_id=app&client_secret=cl1ent-4&scope=x",
     "https://auth.example/oauth?client_id=app&client_secret=***&scope=x", "cl1ent-4"},
    {"https://maps.example/?q=1&apikey=ak-5", "https://maps.example/?q=1&apikey=***", "ak-5"},
    {"https://maps.example/?API_KEY=ak-6", "https://maps.example/?API_KEY=***", "ak-6"},
    {"https://x.example/?X-Api-Key=xk-7", "https://x.example/?X-Api-Key=***", "xk-7"},
    {"https://x.example/?Refresh_Token=r3fresh-8&v=2", "https://x.example/?Refresh_Token=***&v=2", "r3fresh-8"},
    {"https://x.example/cb?code=0authc0de-9&state=1", "https://x.example/cb?code=***&state=1", "0authc0de-9"},
    {"https://x.example/?sign=51gn-10&v=2", "https://x.example/?sign=***&v=2", "51gn-10"},
    {"https://x.example/?ticket=t1ck3t-11", "https://x.example/?ticket=***", "t1ck3t-11"},
    {"https://x.example/cb#access_token=fr4g-12&expires_in=60", "https://x.example/cb#access_token=***&expires_in=60",
     "fr4g-12"},
    {"https://kid:pw-in-user-13@x.example/path?id=3", "https://***@x.example/path?id=3", "pw-in-user-13"},
    {"http://127.0.0.1:8080/?tbtoken=tb-14", "http://127.0.0.1:8080/?tbtoken=***", "tb-14"},
};

}  // namespace engine::testing
