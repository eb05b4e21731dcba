#include "engine/text/JsonScan.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define QUILLORA_JSON_AVX2 1
#endif

#include "engine/text/JsonLexer.h"
#include "engine/text/JsonTokenRules.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

// The indexed reading, in three steps. First every 64-byte block of the text becomes bit masks
// (quotes, backslashes, white space, ...); bit arithmetic over them finds which quotes are
// escaped and which bytes lie inside strings, checks the string contents and lists where each
// token starts. Then a walk over that list alone checks the grammar and notes where each member
// of the top object lies. Only when the whole text is well-formed are the members handed to the
// sink, so a text the index refuses can be read again by the tokenizer as if nothing had happened.

constexpr std::uint64_t EvenBits = 0x5555555555555555ULL;

// Bit i describes byte i of a 64-byte block.
struct BlockMasks {
    std::uint64_t quote = 0;
    std::uint64_t backslash = 0;
    std::uint64_t control = 0;     // below 0x20
    std::uint64_t high = 0;        // 0x80 and up
    std::uint64_t space = 0;       // JSON's white space
    std::uint64_t structural = 0;  // { } [ ] : ,
};

void ClassifyPortable(const unsigned char* p, BlockMasks& m) {
    m = BlockMasks{};
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = 1ULL << i;
        const unsigned char c = p[i];
        if (c == '"') m.quote |= bit;
        if (c == '\\') m.backslash |= bit;
        if (c < 0x20) m.control |= bit;
        if (c >= 0x80) m.high |= bit;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') m.space |= bit;
        if (c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',') m.structural |= bit;
    }
}

#if defined(QUILLORA_JSON_AVX2)
#define QUILLORA_AVX2_TARGET __attribute__((target("avx2,bmi,bmi2,popcnt,pclmul")))

QUILLORA_AVX2_TARGET inline std::uint64_t Bits32(__m256i set, int half) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(set))) << (32 * half);
}

QUILLORA_AVX2_TARGET inline void ClassifyAvx2(const unsigned char* p, BlockMasks& m) {
    m = BlockMasks{};
    for (int half = 0; half < 2; ++half) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
        const auto is = [&v](char c) QUILLORA_AVX2_TARGET { return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c)); };
        m.quote |= Bits32(is('"'), half);
        m.backslash |= Bits32(is('\\'), half);
        const std::uint64_t high = Bits32(v, half);
        m.high |= high;
        m.control |= Bits32(_mm256_cmpgt_epi8(_mm256_set1_epi8(0x20), v), half) & ~high;
        m.space |= Bits32(_mm256_or_si256(_mm256_or_si256(is(' '), is('\t')), _mm256_or_si256(is('\n'), is('\r'))), half);
        const __m256i folded = _mm256_or_si256(v, _mm256_set1_epi8(0x20));
        const __m256i brackets = _mm256_or_si256(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('{')),
                                                 _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('}')));
        m.structural |= Bits32(_mm256_or_si256(brackets, _mm256_or_si256(is(':'), is(','))), half);
    }
}

// A carry-less multiply by all ones is the prefix xor in one instruction.
QUILLORA_AVX2_TARGET inline std::uint64_t PrefixXorClmul(std::uint64_t x) {
    const __m128i product = _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(x)), _mm_set1_epi8(-1), 0);
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(product));
}
#endif

// Bit i becomes the xor of bits 0..i: set inside a string whose opening quote is at or before i.
[[gnu::always_inline]] inline std::uint64_t PrefixXor(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

bool Hex4(const char* p, const char* end, unsigned& unit) {
    if (end - p < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = Utf::HexDigitValue(p[i]);
        if (digit < 0) return false;
        unit = (unit << 4) | static_cast<unsigned>(digit);
    }
    return true;
}

// The escape whose letter is at `p` (after the backslash); `next` is past all it takes, a
// surrogate pair's second half included.
bool EscapeIsValid(const char* p, const char* end, const char*& next) {
    switch (*p) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': next = p + 1; return true;
        case 'u': break;
        default: return false;
    }
    unsigned unit = 0;
    if (!Hex4(p + 1, end, unit)) return false;
    next = p + 5;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit < 0xD800 || unit > 0xDBFF) return true;
    unsigned low = 0;
    if (end - next < 2 || next[0] != '\\' || next[1] != 'u' || !Hex4(next + 2, end, low)) return false;
    next += 6;
    return low >= 0xDC00 && low <= 0xDFFF;
}

// Where each token starts: every structural character outside strings, each string's opening
// quote and the first byte of each number or literal. False when the text is sure to be
// refused: a string not closed, a control character or a bad escape in one, bytes that are not
// UTF-8, or bytes from 0x80 up outside strings.
template <void (*Classify)(const unsigned char*, BlockMasks&), std::uint64_t (*Prefix)(std::uint64_t), bool Popcount>
inline bool IndexTokens(const char* text, std::size_t length, std::uint32_t* index, std::size_t& count, bool& spaced) {
    std::uint64_t escapedIn = 0;    // byte 0 of the block is escaped
    std::uint64_t inStringIn = 0;   // all ones when the block starts inside a string
    std::uint64_t scalarIn = 0;     // the block starts inside a number or literal
    std::size_t checkedEscapes = 0;  // escapes before this were checked with the one before them
    std::size_t checkedUtf8 = 0;     // high bytes before this belong to a character already checked
    const char* end = text + length;
    std::uint64_t spaces = 0;
    count = 0;
    for (std::size_t base = 0; base < length; base += 64) {
        const unsigned char* block = reinterpret_cast<const unsigned char*>(text + base);
        unsigned char tail[64];
        if (length - base < 64) {
            // White space after the end adds no token and ends no string.
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, block, length - base);
            block = tail;
        }
        BlockMasks m;
        Classify(block, m);

        // A backslash escapes the next byte when it ends a run of odd length. Adding a run's start
        // to the run carries past its end; the run's length is odd when start and end differ in
        // parity. A run still open at bit 63 carries out of the odd-start sum exactly when the byte
        // after the block is escaped.
        const std::uint64_t backslash = m.backslash & ~escapedIn;
        const std::uint64_t starts = backslash & ~(backslash << 1);
        const std::uint64_t evenEnds = (backslash + (starts & EvenBits)) & ~backslash;
        std::uint64_t oddSum = 0;
        const bool carry = __builtin_add_overflow(backslash, starts & ~EvenBits, &oddSum);
        const std::uint64_t oddEnds = oddSum & ~backslash;
        const std::uint64_t escaped = (evenEnds & ~EvenBits) | (oddEnds & EvenBits) | escapedIn;
        escapedIn = carry ? 1 : 0;

        const std::uint64_t quotes = m.quote & ~escaped;
        const std::uint64_t inString = Prefix(quotes) ^ inStringIn;  // opening quotes set, closing ones not
        inStringIn = static_cast<std::uint64_t>(static_cast<std::int64_t>(inString) >> 63);
        const std::uint64_t outside = ~(inString | quotes);
        if ((m.control & (inString | ~m.space)) != 0 || (m.high & outside) != 0) return false;

        for (std::uint64_t letters = escaped & ~(m.quote | m.backslash); letters != 0; letters &= letters - 1) {
            const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(letters));
            if (at < checkedEscapes) continue;
            const char* next = nullptr;
            if (at >= length || !EscapeIsValid(text + at, end, next)) return false;
            checkedEscapes = static_cast<std::size_t>(next - text);
        }

        std::uint64_t high = m.high;
        if (checkedUtf8 > base) high &= ~0ULL << (checkedUtf8 - base);
        while (high != 0) {
            const int bit = std::countr_zero(high);
            const int size = JsonTokenRules::Utf8Length(text + base + static_cast<std::size_t>(bit), end);
            if (size == 0) return false;
            checkedUtf8 = base + static_cast<std::size_t>(bit + size);
            if (bit + size >= 64) break;
            high &= ~0ULL << (bit + size);
        }

        // The padding of the last block is no white space of the text.
        const std::uint64_t real = length - base >= 64 ? ~0ULL : (1ULL << (length - base)) - 1;
        spaces |= m.space & outside & real;
        const std::uint64_t scalar = outside & ~(m.structural | m.space);
        const std::uint64_t scalarStarts = scalar & ~((scalar << 1) | scalarIn);
        scalarIn = scalar >> 63;
        std::uint64_t tokens = (m.structural & outside) | (quotes & inString) | scalarStarts;

        std::uint32_t* out = index + count;
        const auto at = static_cast<std::uint32_t>(base);
        if constexpr (Popcount) {
            // Written eight at a time without a test per token; the index has room past its end.
            const int found = std::popcount(tokens);
            for (int i = 0; i < 8; ++i) {
                out[i] = at + static_cast<std::uint32_t>(std::countr_zero(tokens));
                tokens &= tokens - 1;
            }
            if (found > 8) {
                for (int i = 8; i < 16; ++i) {
                    out[i] = at + static_cast<std::uint32_t>(std::countr_zero(tokens));
                    tokens &= tokens - 1;
                }
                for (int i = 16; tokens != 0; ++i) {
                    out[i] = at + static_cast<std::uint32_t>(std::countr_zero(tokens));
                    tokens &= tokens - 1;
                }
            }
            count += static_cast<std::size_t>(found);
        } else {
            for (; tokens != 0; tokens &= tokens - 1) *out++ = at + static_cast<std::uint32_t>(std::countr_zero(tokens));
            count = static_cast<std::size_t>(out - index);
        }
    }
    spaced = spaces != 0;
    return inStringIn == 0;
}

bool EndsToken(char c) {
    switch (c) {
        case ' ': case '\t': case '\n': case '\r': case '{': case '}': case '[': case ']': case ':': case ',': case '"':
            return true;
        default: return false;
    }
}

const char* Digits(const char* p, const char* end) {
    while (p < end && *p >= '0' && *p <= '9') ++p;
    return p;
}

// The end of the number or literal at `p`, or null when it is not one by itself.
const char* ScalarEnd(const char* p, const char* end) {
    const auto word = [&](std::string_view w) -> const char* {
        return static_cast<std::size_t>(end - p) >= w.size() && std::memcmp(p, w.data(), w.size()) == 0 ? p + w.size()
                                                                                                          : nullptr;
    };
    const char* q = nullptr;
    switch (*p) {
        case 't': q = word("true"); break;
        case 'f': q = word("false"); break;
        case 'n': q = word("null"); break;
        default: {
            q = p;
            if (*q == '-') ++q;
            if (q < end && *q == '0') {
                ++q;
            } else {
                const char* digits = q;
                q = Digits(q, end);
                if (q == digits) return nullptr;
            }
            if (q < end && *q == '.') {
                const char* digits = ++q;
                q = Digits(q, end);
                if (q == digits) return nullptr;
            }
            bool exponent = false;
            if (q < end && (*q == 'e' || *q == 'E')) {
                exponent = true;
                ++q;
                if (q < end && (*q == '+' || *q == '-')) ++q;
                const char* digits = q;
                q = Digits(q, end);
                if (q == digits) return nullptr;
            }
            const std::string_view written(p, static_cast<std::size_t>(q - p));
            if ((exponent || written.size() > 300) && !JsonTokenRules::FitsDouble(written)) return nullptr;
        }
    }
    if (!q || (q < end && !EndsToken(*q))) return nullptr;
    return q;
}

// A member of the top object: where its key's opening quote, its ':' and its value lie. The
// value's text runs to the next token, less any white space before it.
struct MemberSpan {
    std::uint32_t keyStart;
    std::uint32_t colon;
    std::uint32_t valueStart;
    std::uint32_t valueEnd;
};

// Checks the grammar over the token list of a text whose first token is '{'.
bool WalkTokens(const char* text, std::size_t length, const std::uint32_t* index, std::size_t count,
                std::vector<MemberSpan>& members) {
    bool isArray[JsonScan::MaxDepth + 1];
    int depth = 0;
    std::size_t k = 0;
    MemberSpan member{};
    const char* end = text + length;

value:
    if (k >= count) return false;
    {
        const std::uint32_t pos = index[k++];
        if (depth == 1) member.valueStart = pos;
        switch (text[pos]) {
            case '{':
            case '[': {
                if (++depth > JsonScan::MaxDepth) return false;
                const bool array = text[pos] == '[';
                isArray[depth] = array;
                if (k < count && text[index[k]] == (array ? ']' : '}')) {
                    ++k;
                    --depth;
                    goto after;
                }
                if (array) goto value;
                goto key;
            }
            case '"': goto after;
            case ',': case ':': case '}': case ']': return false;
            default:
                if (!ScalarEnd(text + pos, end)) return false;
                goto after;
        }
    }

key:
    // The name and the ':'; a value must follow.
    if (k + 1 >= count) return false;
    {
        const std::uint32_t pos = index[k];
        const std::uint32_t colon = index[k + 1];
        if (text[pos] != '"' || text[colon] != ':') return false;
        if (depth == 1) {
            member.keyStart = pos;
            member.colon = colon;
        }
        k += 2;
        goto value;
    }

after:
    if (depth == 0) return k == count;
    if (k >= count) return false;
    {
        const std::uint32_t pos = index[k++];
        if (depth == 1) {
            member.valueEnd = pos;
            members.push_back(member);
        }
        const char c = text[pos];
        if (c == ',') {
            if (isArray[depth]) goto value;
            goto key;
        }
        if (c != (isArray[depth] ? ']' : '}')) return false;
        --depth;
        goto after;
    }
}

using IndexFunction = bool (*)(const char*, std::size_t, std::uint32_t*, std::size_t&, bool&);

bool IndexPortable(const char* text, std::size_t length, std::uint32_t* index, std::size_t& count, bool& spaced) {
    return IndexTokens<ClassifyPortable, PrefixXor, false>(text, length, index, count, spaced);
}

#if defined(QUILLORA_JSON_AVX2)
QUILLORA_AVX2_TARGET __attribute__((flatten)) bool IndexAvx2(const char* text, std::size_t length, std::uint32_t* index,
                                                             std::size_t& count, bool& spaced) {
    return IndexTokens<ClassifyAvx2, PrefixXorClmul, true>(text, length, index, count, spaced);
}
#endif

// The listing this machine runs fast, or null: without AVX2 the tokenizer alone is quicker
// than a listing done with narrower compares. The portable one is the reference.
IndexFunction IndexFor(bool portable) {
    if (portable) return IndexPortable;
#if defined(QUILLORA_JSON_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                             __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("pclmul");
    if (avx2) return IndexAvx2;
#endif
    return nullptr;
}

// Kept by each thread between scans, so a large text costs no fresh allocation each time.
struct ScanBuffers {
    std::unique_ptr<std::uint32_t[]> index;
    std::size_t capacity = 0;
    std::vector<MemberSpan> members;
};

// True when the text was read whole and its members were handed out; false, with the sink not
// called, when the tokenizer must read it.
bool ScanIndexed(std::string_view whole, const JsonScan::MemberSink& sink, bool portable) {
    const IndexFunction listTokens = IndexFor(portable);
    if (!listTokens) return false;
    std::string_view text = whole;
    if (text.starts_with(Utf::ByteOrderMark)) text.remove_prefix(Utf::ByteOrderMark.size());
    if (text.size() >= 0xFFFFFF00u) return false;

    thread_local ScanBuffers buffers;
    const std::size_t room = text.size() + 64;
    if (buffers.capacity < room) {
        buffers.index.reset(new std::uint32_t[room]);
        buffers.capacity = room;
    }
    std::size_t count = 0;
    bool spaced = false;
    const bool indexed = listTokens(text.data(), text.size(), buffers.index.get(), count, spaced);
    if (!indexed || count == 0 || text[buffers.index[0]] != '{') return false;
    buffers.members.clear();
    const bool walked = WalkTokens(text.data(), text.size(), buffers.index.get(), count, buffers.members);
    // A very large text's index is not kept.
    if (buffers.capacity > (std::size_t{1} << 22)) {
        buffers.index.reset();
        buffers.capacity = 0;
    }
    if (!walked) return false;

    // Without white space outside strings a value's text is its compact form as it stands.
    const auto trimmed = [&text](std::uint32_t start, std::uint32_t end) {
        while (end > start && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
        return text.substr(start, end - start);
    };
    std::string key;
    // A sink may scan another text on this thread, which reuses the buffers.
    const std::vector<MemberSpan> members = std::move(buffers.members);
    buffers.members.clear();
    for (const MemberSpan& member : members) {
        const std::string_view name = trimmed(member.keyStart, member.colon);
        if (name.find('\\') == std::string_view::npos) {
            key.assign(name.substr(1, name.size() - 2));
        } else {
            JsonLexer(name).String(nullptr, &key);
        }
        std::string* out = sink(key);
        if (!out) continue;
        out->clear();
        const std::string_view value = trimmed(member.valueStart, member.valueEnd);
        if (spaced) {
            JsonLexer(value).Value(out, 1);
        } else {
            out->append(value);
        }
    }
    return true;
}

JsonScan::Result ScanPlain(std::string_view text, const JsonScan::MemberSink& sink) {
    JsonLexer lexer(text);
    lexer.SkipSpace();
    const bool isObject = lexer.Peek('{');
    JsonScan::Result result;
    result.ok = (isObject ? lexer.Object(nullptr, 1, &sink) : lexer.Value(nullptr, 0)) && lexer.ExpectEnd();
    result.isObject = result.ok && isObject;
    if (!result.ok) result.error = lexer.Error();
    return result;
}

}  // namespace

JsonScan::Result JsonScan::ScanObjectMembers(std::string_view text, const MemberSink& sink, Method method) {
    if (method != Method::Plain && ScanIndexed(text, sink, method == Method::IndexedPortable)) {
        Result result;
        result.ok = true;
        result.isObject = true;
        return result;
    }
    return ScanPlain(text, sink);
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
