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
        {"a mailbox kid@example.org and http://host/a@b", "a mailbox k***@example.org and http://host/a@b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SecretMask::Apply(c.text), c.masked);
        EXPECT_EQ(SecretMask::Apply(c.masked), c.masked) << "masked text stays as it is";
    }
}

// Phone numbers and e-mail addresses are cut short wherever a line holds them, so two stay apart
// in a log and neither can be read back; numbers that are no phone numbers stay as they are.
TEST(SecretMaskTest, PhoneNumbersAndEmailAddressesAreCutShortWhereverTheyStand) {
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {R"(answer {"code":0,"data":{"phoneNumber":"13800001111","email":"parent.one+kid@example.com"}})",
         R"(answer {"code":0,"data":{"phoneNumber":"*******1111","email":"p***@example.com"}})"},
        {"journey: typed 13912345678 into the phone field", "journey: typed 139****5678 into the phone field"},
        {"POST /api/sms?phone=13800001111&email=ann%40example.com -> 200",
         "POST /api/sms?phone=*******1111&email=a***%40example.com -> 200"},
        {"sms to +447700900123.", "sms to +44******0123."},
        // An overseas number without its country code is only known by its name.
        {R"({"countryCode":"44","mobile":"7700900123"})", R"({"countryCode":"44","mobile":"******0123"})"},
        {"time 1709301909000, id 1380000111122, kid 1001, 12:30", "time 1709301909000, id 1380000111122, kid 1001, 12:30"},
        {"version 2.10.3 build 20240301", "version 2.10.3 build 20240301"},
        {"not an address: a@b, @home, x@y.z1", "not an address: a@b, @home, x@y.z1"},
        // A secret inside a personal value is still a secret.
        {"link email:?token=abc123&lang=zh 13800001111", "link email:?token=***&lang=zh 138****1111"},
        {R"({"mobile":"13800001111?sign=f00d"})", R"({"mobile":"*******1111?sign=***"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SecretMask::Apply(c.text), c.masked);
        EXPECT_EQ(SecretMask::Apply(c.masked), c.masked) << "masked text stays as it is";
    }
}

}  // namespace
}  // namespace engine
