/*
 * Issues access tokens and recognises the text in posted pictures with tesseract. AnswerToken puts
 * each new token into a shared set; AnswerGeneral looks the caller's token up there, decodes the
 * picture from the form, passes it to Recognise and turns the lines into JSON. One mutex covers
 * the tokens and the recogniser, which is created with the first picture. It is not recursive, so
 * the token check releases it before Recognise takes it again.
 */
#include "OcrBackend.h"

#include <httplib.h>
#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <nlohmann/json.hpp>

#include "engine/file/FileReader.h"
#include "engine/text/Base64.h"

namespace devbackend {
namespace {

constexpr const char* JsonType = "application/json; charset=utf-8";

std::string Error(int code, const std::string& message) {
    return nlohmann::json{{"error_code", code}, {"error_msg", message}}.dump();
}

nlohmann::json BoxJson(const OcrBackend::Box& box) {
    return {{"top", box.top}, {"left", box.left}, {"width", box.width}, {"height", box.height}};
}

// Tesseract gives the corners, the answer needs a size: left 10 and right 34 make a width of 24.
// The corners start at 0 so that the box is defined even if the call fills in nothing.
OcrBackend::Box BoxOf(const tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
    int left = 0, top = 0, right = 0, bottom = 0;
    it.BoundingBox(level, &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

// Tesseract puts blanks between the characters of Chinese lines, and ends them with a newline.
std::string WithoutBlanks(const char* text) {
    std::string out;
    // Going byte by byte does not split a character, because in UTF-8 the bytes of a multi-byte
    // character never equal these ASCII blanks. A null text gives an empty one.
    for (const char* c = text; c && *c; ++c)
        if (*c != ' ' && *c != '\n' && *c != '\r' && *c != '\t') out += *c;
    return out;
}

// Takes over the buffer that GetUTF8Text allocates with new[] and leaves to its caller; null
// becomes an empty text.
std::string Owned(char* text) {
    std::string out = text ? text : "";
    delete[] text;
    return out;
}

}  // namespace

std::optional<OcrBackend::Client> OcrBackend::LoadClient(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!engine::FileReader::Read(file, text)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("clientId") || !json["clientId"].is_string() ||
        !json.contains("clientSecret") || !json["clientSecret"].is_string()) {
        error = file.string() + " is no object with the texts clientId and clientSecret";
        return std::nullopt;
    }
    Client client{json["clientId"].get<std::string>(), json["clientSecret"].get<std::string>()};
    // Optional: without an integer here, the default of Client stays.
    if (json.contains("expiresIn") && json["expiresIn"].is_number_integer()) client.expiresIn = json["expiresIn"].get<int64_t>();
    return client;
}

OcrBackend::OcrBackend(Client client) : _client(std::move(client)) {}
// Defined here because the header only declares TessBaseAPI, and the unique_ptr needs the full
// type to delete it. _api is empty when no picture got as far as loading the model.
OcrBackend::~OcrBackend() {
    if (_api) _api->End();
}

void OcrBackend::Mount(httplib::Server& server) {
    server.Post(TokenPath, [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(AnswerToken(request.get_param_value("grant_type"), request.get_param_value("client_id"),
                                         request.get_param_value("client_secret")),
                             JsonType);
    });
    // Read through a content reader: the server refuses form bodies above 8 KB, and a picture is larger.
    server.Post(GeneralPath, [this](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader) {
        std::string body;
        // The body arrives in pieces; returning true asks for the next one.
        reader([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        response.set_content(AnswerGeneral(request.get_param_value("access_token"), body), JsonType);
    });
}

std::string OcrBackend::AnswerToken(const std::string& grantType, const std::string& clientId, const std::string& clientSecret) {
    if (grantType != "client_credentials")
        return nlohmann::json{{"error", "unsupported_grant_type"}, {"error_description", "unsupported grant type"}}.dump();
    if (clientId != _client.clientId || clientSecret != _client.clientSecret)
        return nlohmann::json{{"error", "invalid_client"}, {"error_description", "unknown client id or secret"}}.dump();
    std::lock_guard lock(_mutex);
    // Counting up under the lock gives each caller its own token, beginning with dev-ocr-token-1.
    const std::string token = "dev-ocr-token-" + std::to_string(++_lastToken);
    _tokens.insert(token);
    return nlohmann::json{{"access_token", token}, {"expires_in", _client.expiresIn}}.dump();
}

std::string OcrBackend::AnswerGeneral(const std::string& accessToken, const std::string& formBody) {
    {
        // The inner block ends the lock here; holding it on into Recognise, which locks the same
        // mutex, would deadlock.
        std::lock_guard lock(_mutex);
        if (!_tokens.contains(accessToken)) return Error(110, "Access token invalid or no longer valid");
    }
    httplib::Params form;
    // Undoes the percent-encoding. A plus sign in a form stands for a blank, so one in the Base64
    // text has to arrive as %2B.
    httplib::detail::parse_query_text(formBody, form);
    const auto image = form.find("image");
    if (image == form.end() || image->second.empty()) return Error(216101, "param image not exist");
    std::string reason;
    const auto bytes = engine::Base64::Decode(image->second, &reason);
    if (!bytes) return Error(216201, "image format error: " + reason);
    // `reason` now carries the failure of the recognition, be it the picture or the model.
    const auto lines = Recognise(*bytes, reason);
    if (!lines) return Error(216201, reason);

    const auto granularity = form.find("recognize_granularity");
    const bool small = granularity != form.end() && granularity->second == "small";
    nlohmann::json result = nlohmann::json::array();
    for (const Line& line : *lines) {
        nlohmann::json entry{{"words", line.text}, {"location", BoxJson(line.box)}};
        if (small) {
            nlohmann::json chars = nlohmann::json::array();
            for (const Symbol& symbol : line.symbols) chars.push_back({{"char", symbol.text}, {"location", BoxJson(symbol.box)}});
            entry["chars"] = std::move(chars);
        }
        result.push_back(std::move(entry));
    }
    // The members of a braced list are evaluated from left to right, so the size is read before
    // the result is moved away.
    return nlohmann::json{{"log_id", 1}, {"words_result_num", result.size()}, {"words_result", std::move(result)}}.dump();
}

std::optional<std::vector<OcrBackend::Line>> OcrBackend::Recognise(const std::vector<uint8_t>& picture, std::string& error) {
    // Decoding needs no shared state and so runs before the lock; bytes that are no picture are
    // refused without waiting for another recognition. From here on each way out has to destroy
    // `pix`.
    Pix* pix = pixReadMem(picture.data(), picture.size());
    if (!pix) {
        error = "image format error: no PNG or JPEG picture";
        return std::nullopt;
    }
    std::lock_guard lock(_mutex);
    if (!_api) {
        // Stays local until Init succeeds. After a failed load _api is still empty, and the next
        // picture tries again.
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(nullptr, "chi_sim") != 0) {
            pixDestroy(&pix);
            error = "the recogniser's simplified-Chinese model could not be loaded";
            return std::nullopt;
        }
        _api = std::move(api);
    }
    _api->SetPageSegMode(tesseract::PSM_AUTO);
    _api->SetImage(pix);
    const bool recognised = _api->Recognize(nullptr) == 0;
    std::vector<Line> lines;
    if (recognised) {
        std::unique_ptr<tesseract::ResultIterator> it(_api->GetIterator());
        if (it && !it->Empty(tesseract::RIL_TEXTLINE)) {
            // Walks symbol by symbol. The inner loop stops on the last symbol of a line without
            // leaving it, and the outer Next then steps to the first symbol of the next line. A
            // line of three symbols takes two inner steps and one outer step.
            do {
                Line line;
                line.box = BoxOf(*it, tesseract::RIL_TEXTLINE);
                line.text = WithoutBlanks(Owned(it->GetUTF8Text(tesseract::RIL_TEXTLINE)).c_str());
                do {
                    const std::string symbol = WithoutBlanks(Owned(it->GetUTF8Text(tesseract::RIL_SYMBOL)).c_str());
                    if (!symbol.empty()) line.symbols.push_back({symbol, BoxOf(*it, tesseract::RIL_SYMBOL)});
                } while (!it->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_SYMBOL) && it->Next(tesseract::RIL_SYMBOL));
                if (!line.text.empty()) lines.push_back(std::move(line));
            } while (it->Next(tesseract::RIL_SYMBOL));
        }
    }
    // The texts and boxes are copied and the iterator is gone by now, so the results can be
    // dropped. The loaded model stays for the next picture. This runs before the failure is
    // reported, so both outcomes clean up.
    _api->Clear();
    pixDestroy(&pix);
    if (!recognised) {
        error = "the recogniser failed on the picture";
        return std::nullopt;
    }
    return lines;
}

}  // namespace devbackend
