#include "engine/text/Uri.h"

#include <gtest/gtest.h>

using engine::Uri;

namespace {

TEST(UriTest, AbsoluteAddressesAreSplitAndNormalised) {
    const struct {
        const char* text;
        const char* absolute;
        const char* scheme;
        const char* host;
        int port;
        bool defaultPort;
        const char* authority;
        const char* pathAndQuery;
        const char* query;
        const char* fragment;
    } cases[] = {
        {"https://api.example.com/gms/privacy/?a=1&b=2", "https://api.example.com/gms/privacy/?a=1&b=2", "https",
         "api.example.com", 443, true, "api.example.com", "/gms/privacy/?a=1&b=2", "?a=1&b=2", ""},
        {"HTTP://Example.COM", "http://example.com/", "http", "example.com", 80, true, "example.com", "/", "", ""},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x", "http", "127.0.0.1", 8080, false, "127.0.0.1:8080", "/x",
         "", ""},
        {"http://host:80/x", "http://host/x", "http", "host", 80, true, "host", "/x", "", ""},
        {"https://host:80/x", "https://host:80/x", "https", "host", 80, false, "host:80", "/x", "", ""},
        {"http://host/a b?q=汉 字#top", "http://host/a%20b?q=%E6%B1%89%20%E5%AD%97#top", "http", "host", 80, true, "host",
         "/a%20b?q=%E6%B1%89%20%E5%AD%97", "?q=%E6%B1%89%20%E5%AD%97", "#top"},
        {"http://host/a%20b?x=%2F", "http://host/a%20b?x=%2F", "http", "host", 80, true, "host", "/a%20b?x=%2F", "?x=%2F",
         ""},
        {"http://host/a/./b/../c?", "http://host/a/c?", "http", "host", 80, true, "host", "/a/c?", "?", ""},
        {"http://host?x=1", "http://host/?x=1", "http", "host", 80, true, "host", "/?x=1", "?x=1", ""},
        {"  http://host/  ", "http://host/", "http", "host", 80, true, "host", "/", "", ""},
        {"http://user:pw@host:81/", "http://user:pw@host:81/", "http", "host", 81, false, "host:81", "/", "", ""},
        {"http://[::1]:9000/v", "http://[::1]:9000/v", "http", "[::1]", 9000, false, "[::1]:9000", "/v", "", ""},
        {"http://host:/x", "http://host/x", "http", "host", 80, true, "host", "/x", "", ""},
        {"custom://thing/path", "custom://thing/path", "custom", "thing", -1, true, "thing", "/path", "", ""},
        {"mailto:a@b.c", "mailto:a@b.c", "mailto", "", -1, true, "", "a@b.c", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Uri uri;
        std::string error;
        ASSERT_TRUE(Uri::TryParse(c.text, uri, &error)) << error;
        EXPECT_TRUE(uri.IsAbsoluteUri());
        EXPECT_EQ(uri.AbsoluteUri(), c.absolute);
        EXPECT_EQ(uri.ToString(), c.absolute);
        EXPECT_EQ(uri.Scheme(), c.scheme);
        EXPECT_EQ(uri.Host(), c.host);
        EXPECT_EQ(uri.Port(), c.port);
        EXPECT_EQ(uri.IsDefaultPort(), c.defaultPort);
        EXPECT_EQ(uri.Authority(), c.authority);
        EXPECT_EQ(uri.PathAndQuery(), c.pathAndQuery);
        EXPECT_EQ(uri.Query(), c.query);
        EXPECT_EQ(uri.Fragment(), c.fragment);
        // The normal form reads back as itself.
        EXPECT_EQ(Uri::Parse(uri.AbsoluteUri())->AbsoluteUri(), c.absolute);
    }
}

TEST(UriTest, DotSegmentsResolveAsTheStandardSays) {
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"http://h/a/b/c/./../../g", "/a/g"}, {"http://h/mid/content=5/../6", "/mid/6"},
        {"http://h/../../x", "/x"},          {"http://h/a/..", "/"},
        {"http://h/a/.", "/a/"},             {"http://h/./a/./b/.", "/a/b/"},
        {"http://h/a/b/../../..", "/"},      {"http://h/a//../b", "/a/b"},
        {"http://h/.a/..b/c.", "/.a/..b/c."}, {"http://h/a/%2E%2E/b", "/a/%2E%2E/b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Uri::Parse(c.text)->AbsolutePath(), c.path) << c.text;

    // A long path of climbs and segments resolves in one pass.
    std::string many = "http://h";
    for (int i = 0; i < 50000; ++i) many += "/seg/./x/..";
    EXPECT_EQ(Uri::Parse(many)->AbsolutePath(), [] {
        std::string path;
        for (int i = 0; i < 50000; ++i) path += "/seg";
        return path + "/";
    }());
}

TEST(UriTest, UserInformationIsRedactedWhereverAnAddressIsLogged) {
    const struct {
        const char* text;
        const char* redacted;
    } cases[] = {
        {"http://user:secret@host/x?y=1", "http://***@host/x?y=1"},
        {"GET https://a:b@h:81 failed; then ftp://only@h2/p", "GET https://***@h:81 failed; then ftp://***@h2/p"},
        {"http://host/path@notuser", "http://host/path@notuser"},
        {"Url: \"http://u:p@h\" | code", "Url: \"http://***@h\" | code"},
        {"http://a@b@host/", "http://***@host/"},
        {"no address here: user@host", "no address here: user@host"},
        {"://@", "://***@"},
    };
    for (const auto& c : cases) EXPECT_EQ(Uri::RedactUserInfo(c.text), c.redacted) << c.text;
    EXPECT_EQ(Uri::Parse("http://user:pw@host:81/")->ToRedactedString(), "http://***@host:81/");
}

TEST(UriTest, RelativeAddressesKeepTheirText) {
    for (const char* text : {"", "gms/privacy/?a=1", "/root?x=a b", "?only=query", "c:/drive", "just text"}) {
        SCOPED_TRACE(text);
        const auto uri = Uri::Parse(text);
        ASSERT_TRUE(uri.has_value());
        EXPECT_FALSE(uri->IsAbsoluteUri());
        EXPECT_EQ(uri->OriginalString(), text);
        EXPECT_EQ(uri->ToString(), text);
        EXPECT_EQ(uri->AbsoluteUri(), "");
        EXPECT_EQ(uri->Query(), "");
        EXPECT_EQ(uri->Port(), -1);
    }
    EXPECT_EQ(Uri(), *Uri::Parse(""));
}

TEST(UriTest, MalformedAbsoluteAddressesAreRefused) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"http://bad host/x", "host"},
        {"http:///path", "host"},
        {"http://", "host"},
        {"http:only-a-path", "host"},
        {"https://host:99999/", "port"},
        {"https://host:8a/", "port"},
        {"http://ho<st/", "host"},
        {"http://[::1/", "host"},
        {"http://[::1]x/", "host"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        Uri uri = *Uri::Parse("http://kept/");
        EXPECT_FALSE(Uri::TryParse(c.text, uri, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(uri.AbsoluteUri(), "http://kept/") << "a failed parse leaves the target alone";
        EXPECT_FALSE(Uri::Parse(c.text).has_value());
    }
}

TEST(UriTest, EqualityComparesTheNormalForm) {
    EXPECT_EQ(*Uri::Parse("HTTP://Host:80"), *Uri::Parse("http://host/"));
    EXPECT_FALSE(*Uri::Parse("http://host/a") == *Uri::Parse("http://host/b"));
    EXPECT_FALSE(*Uri::Parse("a") == *Uri::Parse("http://a/"));
}

}  // namespace
