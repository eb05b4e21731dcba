/*
 * Turns a CSV text resource into a list of arithmetic tasks and hands one out on request.
 * GetRandomFormula goes through GetCSVData, which loads the table and passes each cell that
 * ReadCsv finds to GetFormula. That picks the formula class by the operator in the cell, and the
 * constructor of that class calls Parse to fill in the numbers and the validity flag, which
 * GetFormula then checks.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockFormula.h"

#include <cctype>
#include <charconv>
#include <climits>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/text/Split.h"

namespace TB::Base {
namespace {

constexpr const char* ReaderTypeName = "TB::Base::TBParentsLockFormulasReader";

// Leaves out untouched on failure. The whole text must be used up, so "7a" fails, and reading into
// a long long lets values beyond 32 bits be refused instead of cut.
bool ReadInt(std::string_view text, int& out) {
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

// Runs inside the derived constructors, where the virtual Operator() already resolves to their own
// version; in the base constructor it would not.
void TBParentsLockFormulaBase::Parse(const std::string& text) {
    const std::string op = Operator();
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(op, start);
        const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Empty pieces are dropped: "x7x8" still yields 7 and 8, while "7x" leaves one piece and
        // is invalid.
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string::npos) break;
        start = at + op.size();
    }
    int a = 0, b = 0;
    IsValidFormula = pieces.size() == 2 && ReadInt(pieces[0], a) && ReadInt(pieces[1], b);
    if (IsValidFormula) SetNumbers(a, b);
}

std::shared_ptr<TBParentsLockFormulaBase> TBParentsLockFormulasReader::GetFormula(const std::string& cell) {
    std::shared_ptr<TBParentsLockFormulaBase> formula;
    // Division is tested first, so "6x8÷2" is read as a division and then refused, because "6x8"
    // is no integer.
    if (cell.find("\xC3\xB7") != std::string::npos) {
        formula = std::make_shared<TBParentsLockDivisionFormula>(cell);
    } else if (cell.find('x') != std::string::npos) {
        formula = std::make_shared<TBParentsLockMultiplyFormula>(cell);
    }
    if (!formula || !formula->IsValidFormula) {
        TBLogger::LogError(ReaderTypeName, "This formula " + cell + " has format error!");
        return nullptr;
    }
    return formula;
}

std::vector<std::vector<std::string>> TBParentsLockFormulasReader::ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const auto piece : engine::Split(text, "\n")) {
        std::string line(piece);
        // Windows line ends leave a carriage return here; with it a blank line would not count as
        // empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;  // the table ends at its first empty line
        std::vector<std::string> cells;
        size_t at = 0;
        while (at < line.size()) {
            std::string cell;
            if (line[at] == '"') {
                // Quoted: to the next quote that is not doubled; what follows it up to the comma goes.
                size_t i = at + 1;
                for (; i < line.size(); ++i) {
                    if (line[i] == '"') {
                        if (i + 1 < line.size() && line[i + 1] == '"') {
                            cell += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    cell += line[i];
                }
                // Searching from the closing quote skips the commas inside the quotes: in "7,8",9
                // the first cell is 7,8 and the next starts at 9. An unclosed quote takes the rest
                // of the line.
                const size_t comma = line.find(',', i);
                at = comma == std::string::npos ? line.size() : comma + 1;
            } else {
                const size_t comma = line.find(',', at);
                cell = line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                at = comma == std::string::npos ? line.size() : comma + 1;
            }
            // Two commas in a row give an empty cell; a comma that ends the line adds none.
            cells.push_back(std::move(cell));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

const std::vector<std::shared_ptr<TBParentsLockFormulaBase>>& TBParentsLockFormulasReader::GetCSVData() {
    // An empty list does not count as loaded, so the next call reads the resource again.
    if (!_formulas.empty()) return _formulas;
    auto asset = engine::Resources::LoadText(_csvConfigPath);
    if (!asset) {
        TBLogger::LogError(ReaderTypeName, std::string("The formula table ") + _csvConfigPath + " is missing.");
        return _formulas;
    }
    for (const auto& row : ReadCsv(asset->text())) {
        for (const auto& cell : row) {
            if (auto formula = GetFormula(cell)) _formulas.push_back(std::move(formula));
        }
    }
    return _formulas;
}

std::shared_ptr<TBParentsLockFormulaBase> TBParentsLockFormulasReader::GetRandomFormula() {
    const auto& formulas = GetCSVData();
    if (formulas.empty()) return nullptr;
    return formulas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(formulas.size())))];
}

}  // namespace TB::Base
