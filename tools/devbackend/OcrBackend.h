#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace tesseract {
class TessBaseAPI;
}

namespace devbackend {

// The development stand-in of the cloud OCR service, recognising pictures for real with
// tesseract's simplified-Chinese model:
// - "POST /oauth/2.0/token?grant_type=client_credentials&client_id=…&client_secret=…" answers
//   {"access_token":"…","expires_in":N} for the client of <content>/Backend/OcrService.json
//   ({"clientId","clientSecret","expiresIn"}), and the service's error object otherwise;
// - "POST /rest/2.0/ocr/v1/general?access_token=…" with the form body "image=<percent-encoded
//   Base64 PNG or JPEG>&recognize_granularity=small" answers every recognised line with its box
//   and the box of each character ("words_result"), or an error object ("error_code",
//   "error_msg") for an unknown token or an unreadable picture.
// Every answer is status 200, as the service's are. Handlers may run on several server threads:
// the recogniser and the issued tokens are guarded by `_mutex`.
class OcrBackend {
public:
    static constexpr const char* TokenPath = "/oauth/2.0/token";
    static constexpr const char* GeneralPath = "/rest/2.0/ocr/v1/general";

    struct Client {
        std::string clientId;
        std::string clientSecret;
        int64_t expiresIn = 2592000;
    };

    struct Box {
        int left = 0, top = 0, width = 0, height = 0;
    };
    struct Symbol {
        std::string text;
        Box box;
    };
    struct Line {
        std::string text;
        Box box;
        std::vector<Symbol> symbols;
    };

    // False, with `error` set, when the client file is missing or unreadable.
    static std::optional<Client> LoadClient(const std::filesystem::path& file, std::string& error);

    explicit OcrBackend(Client client);
    ~OcrBackend();

    void Mount(httplib::Server& server);

    // The answer texts, for the handlers and for tests.
    std::string AnswerToken(const std::string& grantType, const std::string& clientId, const std::string& clientSecret);
    std::string AnswerGeneral(const std::string& accessToken, const std::string& formBody);

    // The lines tesseract reads in a PNG or JPEG; nothing when the bytes are no picture or the
    // model cannot be loaded (`error` says which).
    std::optional<std::vector<Line>> Recognise(const std::vector<uint8_t>& picture, std::string& error);

private:
    Client _client;
    std::mutex _mutex;  // guards _tokens, _api and _lastToken
    std::set<std::string> _tokens;
    std::unique_ptr<tesseract::TessBaseAPI> _api;
    uint64_t _lastToken = 0;
};

}  // namespace devbackend
