#include "engine/text/JsonScan.h"

#include "engine/text/JsonLexer.h"

namespace engine {

JsonScan::Result JsonScan::ScanObjectMembers(std::string_view text, const MemberSink& sink) {
    JsonLexer lexer(text);
    lexer.SkipSpace();
    const bool isObject = lexer.Peek('{');
    Result result;
    result.ok = (isObject ? lexer.Object(nullptr, 1, &sink) : lexer.Value(nullptr, 0)) && lexer.ExpectEnd();
    result.isObject = result.ok && isObject;
    if (!result.ok) result.error = lexer.Error();
    return result;
}

bool JsonScan::Compact(std::string_view text, std::string& out, std::string* error) {
    out.clear();
    JsonLexer lexer(text);
    if (lexer.Value(&out, 0) && lexer.ExpectEnd()) return true;
    out.clear();
    if (error) *error = lexer.Error();
    return false;
}

}  // namespace engine
