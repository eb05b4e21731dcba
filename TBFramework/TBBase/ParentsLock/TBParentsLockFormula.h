#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TB::Base {

// One task of the arithmetic panel: two numbers and an operator.
class TBParentsLockFormulaBase {
public:
    int Num1 = 0;
    int Num2 = 0;
    bool IsValidFormula = false;

    virtual ~TBParentsLockFormulaBase() = default;
    virtual std::string Operator() const = 0;
    virtual int GetResult() const = 0;
    void SetNumbers(int num1, int num2) {
        Num1 = num1;
        Num2 = num2;
    }

protected:
    // Splits the text at the operator: valid only with exactly two non-empty pieces that read as
    // 32-bit integers (sign and surrounding blanks allowed).
    void Parse(const std::string& text);
};

class TBParentsLockMultiplyFormula : public TBParentsLockFormulaBase {
public:
    explicit TBParentsLockMultiplyFormula(const std::string& text) { Parse(text); }
    std::string Operator() const override { return "x"; }
    int GetResult() const override { return static_cast<int>(static_cast<long long>(Num1) * Num2); }
};

class TBParentsLockDivisionFormula : public TBParentsLockFormulaBase {
public:
    explicit TBParentsLockDivisionFormula(const std::string& text) {
        Parse(text);
        if (Num2 == 0) IsValidFormula = false;
    }
    std::string Operator() const override { return "\xC3\xB7"; }  // ÷
    // The quotient, truncated toward zero.
    int GetResult() const override { return Num2 == 0 ? 0 : static_cast<int>(static_cast<long long>(Num1) / Num2); }
};

// The table of tasks: the text resource "ParentsLockFormulas/Formulas", comma-separated cells,
// one formula per cell, read once and kept. Invalid cells are logged and skipped.
class TBParentsLockFormulasReader {
public:
    static constexpr const char* _csvConfigPath = "ParentsLockFormulas/Formulas";

    const std::vector<std::shared_ptr<TBParentsLockFormulaBase>>& GetCSVData();
    // None when the table is empty.
    std::shared_ptr<TBParentsLockFormulaBase> GetRandomFormula();
    // A formula for a cell ("7x8", "63÷9"), or none (logged) when it is not one.
    static std::shared_ptr<TBParentsLockFormulaBase> GetFormula(const std::string& cell);
    // The cells of CSV text, row by row, up to the end or the first empty line.
    static std::vector<std::vector<std::string>> ReadCsv(const std::string& text);

private:
    std::vector<std::shared_ptr<TBParentsLockFormulaBase>> _formulas;
};

}  // namespace TB::Base
