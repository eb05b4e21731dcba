#include "engine/diagnostics/SecretMask.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/diagnostics/SecretAddresses.h"

namespace engine {
namespace {

TEST(SecretMaskTest, SecretsOfEveryAddressAreMaskedWhereverTheAddressStands) {
    for (const auto& c : testing::SecretAddresses) {
        SCOPED_TRACE(c.address);
        const std::string address = c.address;
        const std::string masked = c.masked;
        EXPECT_EQ(SecretMask::Apply(address), masked);
        EXPECT_EQ(SecretMask::Apply("GET " + address + " | ResponseCode: 200"), "GET " + masked + " | ResponseCode: 200");
        EXPECT_EQ(SecretMask::Apply(R"({"url":")" + address + R"(","code":0})"), R"({"url":")" + masked + R"(","code":0})");
        EXPECT_EQ(SecretMask::Apply("<" + address + ">"), "<" + masked + ">");
    }
}

TEST(SecretMaskTest, SecretValuesOfRunningTextGoAndOrdinaryLinesStayAsTheyAre) {
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {R"(answer {"token":"t0k3n","code":0})", R"(answer {"token":"***","code":0})"},
        {R"(body "{\"password\":\"pw\",\"id\":1}")", R"(body "{\"password\":\"***\",\"id\":1}")"},
        {"Authorization: Bearer abc.def rest", "Authorization: *** rest"},
        {"huaweiClientSecret: cs-1, enabled", "huaweiClientSecret: ***, enabled"},
        {"appKey=ak-2;mode=kids", "appKey=***;mode=kids"},
        {"X-Auth-Token : t-3", "X-Auth-Token : ***"},
        {"bundle-identifier=com.tobrik&session-token=st", "bundle-identifier=com.tobrik&session-token=***"},
        // Words that name credentials only inside a query are ordinary words elsewhere.
        {"OnPageFinished - status code: 404 for url: https://a.example/?lang=en",
         "OnPageFinished - status code: 404 for url: https://a.example/?lang=en"},
        {"Game data request response - Code: 0", "Game data request response - Code: 0"},
        {"Updating registry.\n Cache key: lesson-3", "Updating registry.\n Cache key: lesson-3"},
        {"Sign in: done, session: 3 minutes", "Sign in: done, session: 3 minutes"},
        {"Token or Child ID is not valid, won't try to upload GameData. id: -1",
         "Token or Child ID is not valid, won't try to upload GameData. id: -1"},
        {"Account Token is empty or fileBytes is null, won't try to upload. Token: ",
         "Account Token is empty or fileBytes is null, won't try to upload. Token: "},
        {"<<<<<<<<<< Start game session 2024/1/1 0:00:00 >>>>>>>>>>", "<<<<<<<<<< Start game session 2024/1/1 0:00:00 >>>>>>>>>>"},
        {"<color=teal>TBWebRequest</color>: Request done. Url: https://a.example/?x=1&y=2 | ResponseCode: 200",
         "<color=teal>TBWebRequest</color>: Request done. Url: https://a.example/?x=1&y=2 | ResponseCode: 200"},
        {"a mailbox kid@example.org and http://host/a@b", "a mailbox kid@example.org and http://host/a@b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SecretMask::Apply(c.text), c.masked);
        EXPECT_EQ(SecretMask::Apply(c.masked), c.masked) << "masked text stays as it is";
    }
}

}  // namespace
}  // namespace engine
