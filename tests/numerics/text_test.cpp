// The text and number helpers: logarithms, character search, formula
// charges, reading typed numbers and writing numbers by pattern.
#include "numerics/text.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Drives the Module1 helpers through tables that pair an input with the result it must give, one
// table per behaviour, with most loops streaming the input into the failure message so that a
// broken row names itself. The tests share only these two constants, so they can run in any order.
// Some checks chain helpers: text written by str is read back by val, and the number from
// constantOf goes on to storedText. Rows with empty, unreadable or extreme input fix the fallback
// results, so changing one changes what callers get for bad typing.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Zero and NaN both give 0 rather than minus infinity or NaN, so a result of 0 cannot be told from
// the logarithm of 1.
TEST(Log10, PowersOfTenAndTheValuesThatReadAsZero)
{
    struct Case { double x; float expected; };
    const Case cases[] = {{100, 2.0f}, {0.001, -3.0f}, {1, 0.0f}, {1.8e-5, -4.744727f}, {0, 0.0f}, {nan, 0.0f}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(Module1::log10(c.x), c.expected) << "x " << c.x;
}

// Positions count from 1 at the beginning of the text, whatever the start, and 0 means not found.
// The order of the set decides before the order of the text: in "A-B+C" with "+-" the plus at 4 is
// returned although the minus stands at 2.
TEST(Cpos, TriesTheSetCharacterByCharacter)
{
    struct Case { const char *text; const char *set; int start; int expected; };
    const Case cases[] = {
        // No sign, "0", "1" or "2"; "3" comes before "6" in the set.
        {"C6H3(COOH)3", "+-0123456789", 1, 4},
        {"A-B+C", "+-", 1, 4},
        {"A-B", "+-", 1, 2},
        {"H2O", "+-", 1, 0},
        {"12:30:45", ":", 1, 3},
        {"12:30:45", ":", 4, 6},
        {"12:30:45", ":", 7, 0},
        {"12:30", ":", 99, 0},
        {"1.5 2", "+- ", 1, 4},
        {"abc", "", 1, 0},
        {"", ":", 1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::cpos(c.text, c.set, c.start), c.expected) << c.text << " in " << c.set;
}

// A sign with no number, or with 0 after it, counts as a single charge, and no sign at all gives
// 0. Fractions are cut toward zero, so "X-2.7" gives -2, and a number too large for int stops at
// the largest int.
TEST(FormulaCharge, ReadsTheSignAndTheNumberAfterIt)
{
    struct Case { const char *formula; int expected; };
    const Case cases[] = {
        {"Fe+3", 3}, {"Cl-", -1}, {"SO4-2", -2}, {"NH4+", 1}, {"H2O", 0}, {"Cr2O7-2", -2},
        {"X+2.7", 2}, {"X-2.7", -2}, {"X+0", 1}, {"X-0", -1}, {"X+", 1},
        // The first "+" wins even after a "-".
        {"A-B+2", 2},
        {"X+1e99", std::numeric_limits<int>::max()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::formulacharge(c.formula), c.expected) << c.formula;
}

// The cut falls at a sign or a blank, and a plus is preferred to an earlier minus: "A-B+" keeps
// "A-B". A text without any of these comes back whole, and one that begins with its charge comes
// back empty.
TEST(BeforeCharge, CutsAFormulaAtItsCharge)
{
    struct Case { const char *formula; const char *expected; };
    const Case cases[] = {
        {"Cl-", "Cl"}, {"Fe+3", "Fe"}, {"SO4-2", "SO4"}, {"NH3", "NH3"}, {"OH-", "OH"},
        {"A-B+", "A-B"}, {"+2", ""}, {"Ag (s)", "Ag"}, {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::beforeCharge(c.formula).toStdString(), c.expected) << c.formula;
}

// Ones are left unwritten: one proton gives "H", a charge of one gives the bare sign. With no
// protons the H goes too, and a charge of 0 adds nothing.
TEST(AcidFormName, ProtonsHeldAndCharge)
{
    struct Case { int protons; int charge; const char *expected; };
    const Case cases[] = {
        {3, 0, "H3A"}, {2, -1, "H2A-"}, {1, -2, "HA-2"}, {0, -3, "A-3"},
        {2, 1, "H2A+"}, {1, 0, "HA"}, {0, 2, "A+2"}, {6, 4, "H6A+4"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::acidFormName(c.protons, c.charge).toStdString(), c.expected) << c.expected;
}

// Reading stops at the first character that cannot continue the number, so "7,5" gives 7. An
// exponent counts only if digits follow it: "1e-" is 1. A text without leading digits gives 0,
// including "nan" and "inf", which the C library's strtod would accept.
TEST(Val, ReadsTheLeadingNumberOfATypedText)
{
    struct Case { const char *text; double expected; };
    const Case cases[] = {
        {"3.5 mL", 3.5}, {"1e-14", 1e-14}, {"1.8E-5", 1.8e-5}, {".1", 0.1}, {"5.", 5},
        {"  -2.5", -2.5}, {"+4", 4}, {"-.5e2", -50}, {"1e+3x", 1000}, {"1.2.3", 1.2},
        {"1e", 1}, {"1e-", 1}, {"7,5", 7}, {"1e-999", 0},
        {"abc", 0}, {"-", 0}, {"", 0}, {"   ", 0}, {".", 0}, {".e5", 0}, {"+-5", 0},
        {"nan", 0}, {"inf", 0}, {"x1", 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Module1::val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Val, NumbersBeyondDoubleReadAsInfinityOfTheirSign)
{
    EXPECT_EQ(Module1::val("1e999"), inf);
    EXPECT_EQ(Module1::val("-1e999"), -inf);
    // The digits and the exponent have to be judged together: 0.001e312 is 1e309, above the
    // largest double of about 1.8e308.
    EXPECT_EQ(Module1::val("0.001e312"), inf);
    // This is 1e-327, less than half the smallest positive double, so it rounds to 0.
    EXPECT_EQ(Module1::val("1000e-330"), 0);
    // This exponent is the largest signed 64-bit integer and the next one is beyond it. An
    // exponent that wrapped round could change sign and turn infinity into 0 or the reverse.
    EXPECT_EQ(Module1::val("1e9223372036854775807"), inf);
    EXPECT_EQ(Module1::val("1e-99999999999999999999"), 0);
}

TEST(Format, PatternsTheProgramUses)
{
    struct Case { double value; const char *pattern; const char *expected; };
    // A "0" before the point keeps a leading zero, while "#" drops it: 0.5 gives "0.500" or ".50".
    // A "+" in the pattern writes either sign, a "-" writes only a minus. The sign follows the
    // rounded value, so -0.0004 with three decimals has none to show. With "e", rounding can carry
    // into the exponent: 9.999 becomes 10.00 and is written "1.00e+1".
    const Case cases[] = {
        {3.14159, "0.000", "3.142"},
        {0.5, "0.000", "0.500"},
        {-2.5, "0.000", "-2.500"},
        {1234.5678, "0.000", "1234.568"},
        {0.0005, "0.000", "0.001"},   // half away from zero
        {-0.0005, "0.000", "-0.001"},
        {2.675, "0.00", "2.68"},      // 2.675 as typed, not its binary neighbour
        {0.125, "0.00", "0.13"},
        {-0.0004, "0.000", "0.000"},  // no negative zero
        {-0.0004, "-0.000", "0.000"},
        {-0.0004, "+0.000", "+0.000"},
        {1.5, "-0.000", "1.500"},
        {-1.5, "-0.000", "-1.500"},
        {1.5, "+0.000", "+1.500"},
        {0, "+0.000", "+0.000"},
        {-1.5, "+0.000", "-1.500"},
        {0.5, "#.00", ".50"},
        {12.345, "#.00", "12.35"},
        {0, "#.00", ".00"},
        {0.999, "#.00", "1.00"},
        {0.5, "+##.000", "+.500"},
        {14, "+##.000", "+14.000"},
        {-7.25, "+##.000", "-7.250"},
        {0.96, "0.0", "1.0"},
        {9.96, "0.0", "10.0"},
        {0.04, "0.0", "0.0"},
        {-0.04, "0.0", "0.0"},
        {1.8e-5, "#.00e", "1.80e-5"},
        {12345, "#.00e", "1.23e+4"},
        {0, "#.00e", "0.00e+0"},
        {-1.8e-5, "#.00e", "-1.80e-5"},
        {9.999, "#.00e", "1.00e+1"},
        {1e-14, "#.00e", "1.00e-14"},
        {3.5, "#.00e", "3.50e+0"},
        {1e300, "#.00e", "1.00e+300"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::format(c.value, c.pattern), c.expected) << c.value << " by " << c.pattern;
}

// The result is empty even where the pattern asks for a plus, so no lone sign is left standing.
TEST(Format, ValuesThatAreNotFiniteShowNoNumber)
{
    EXPECT_EQ(Module1::format(nan, "+0.000"), "");
    EXPECT_EQ(Module1::format(inf, "+0.000"), "");
    EXPECT_EQ(Module1::format(inf, "0.000"), "");
    EXPECT_EQ(Module1::format(-inf, "#.00e"), "");
    EXPECT_EQ(Module1::str(nan), "");
    EXPECT_EQ(Module1::str(-inf, 9), "");
}

TEST(Str, ShortestUsualFormWithSevenSignificantDigits)
{
    struct Case { double value; const char *expected; };
    // Exponent form begins at 1e7 and is also used for 1.8e-5, while 0.0001 stays plain. Rounding
    // comes before trailing zeros are dropped: 9.9999999 becomes 10.00000 at seven digits, then
    // "10".
    const Case cases[] = {
        {0.5, "0.5"}, {-1, "-1"}, {14, "14"}, {1e-14, "1e-14"}, {0.0314, "0.0314"},
        {0, "0"}, {-0.0, "0"}, {1.8e-5, "1.8e-5"}, {0.0001, "0.0001"},
        {1234567, "1234567"}, {12345678, "1.234568e+7"}, {1e7, "1e+7"},
        {2.0 / 3.0, "0.6666667"}, {0.1f, "0.1"}, {4.744727f, "4.744727"},
        {9.9999999, "10"}, {-123.45, "-123.45"}, {nan, ""}, {-inf, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::str(c.value), c.expected) << c.value;
}

TEST(Str, NineSignificantDigitsGiveEveryFloatBack)
{
    struct Case { double value; const char *expected; };
    // Asking for more digits does not move the switch to exponent form: 12345678 would fit in nine
    // digits but is still written "1.2345678e+7".
    const Case cases[] = {
        {2.0 / 3.0, "0.666666667"}, {1.0 + 1.0 / 3.0 * 1e-7, "1.00000003"}, {12345678, "1.2345678e+7"},
        {1.0 / 7.0 * 1e12, "1.42857143e+11"}, {14, "14"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::str(c.value, 9), c.expected) << c.value;
    // A float that seven digits cannot tell from its neighbour.
    for (float value : {1.0000001f, 3.14159274f, 123456.789f, 1.2345678e-20f}) {
        // Nine significant decimal digits are enough to identify any single-precision number, so
        // the exact comparison is justified after val's double is narrowed to float.
        EXPECT_EQ(static_cast<float>(Module1::val(Module1::str(value, 9))), value) << value;
    }
    // The float is about 1.00000012, which seven digits write as "1"; the text then reads back as
    // its neighbour 1.
    EXPECT_NE(static_cast<float>(Module1::val(Module1::str(1.0000001f))), 1.0000001f);
}

} // namespace

namespace {

// Converting a double outside the range of int is undefined in C++, so huge values must be limited
// first. Negative numbers lose their fraction too: -2.9 gives -2, not -3.
TEST(WholePart, DropsTheFractionTowardZeroAndStaysInRange)
{
    struct Case { const char *text; int expected; };
    const Case cases[] = {{"2.9", 2}, {"-2.9", -2}, {"11", 11}, {"", 0}, {"abc", 0},
                          {"1e300", INT_MAX}, {"-1e300", INT_MIN}, {"3 apples", 3}};
    for (const Case &c : cases)
        EXPECT_EQ(Module1::wholePart(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ConstantOf, ReadsKOrTenToTheTypedLogarithm)
{
    struct Case { const char *text; bool typedAsLog; double expected; };
    // pKa of acetic acid 4.76: Ka = 10^-4.76 = 1.7378e-5.
    const Case cases[] = {{"1.8e-5", false, 1.8e-5}, {"-4.76", true, 1.737800829e-5},
                          {"-14", true, 1e-14}, {"0", true, 1}, {"", false, 0}};
    // The tolerance scales with the expected value, since a fixed one would accept almost anything
    // for 1e-14. The tiny addend leaves a margin when 0 is expected.
    for (const Case &c : cases)
        EXPECT_NEAR(Module1::constantOf(QString::fromLatin1(c.text), c.typedAsLog), c.expected,
                    1e-9 * std::abs(c.expected) + 1e-300)
            << c.text;
}

TEST(StoredText, ATextIsKeptOnlyWhereTheTableHoldsTheNumberTyped)
{
    // Single precision holds 3.4e38 at most and 1.4e-45 at least (the
    // smallest number that is not 0); 1e-46 rounds to 0, and so does a K of
    // 10^-300. A text that reads as 0 is held as 0.
    struct Case { const char *text; bool typedAsLog; bool kept; };
    // The same text can be kept or dropped depending on how it was typed: "-300" as a number fits
    // a float, but as a logarithm it means 1e-300, which becomes 0. "1e-400" is already 0 as a
    // double, so only its digits separate it from a typed "0".
    const Case cases[] = {
        {"0", false, true},       {"0.000e-400", false, true}, {"", false, true},
        {"abc", false, true},     {"-0", false, true},         {"1e-44", false, true},
        {"3.4e38", false, true},  {"-300", false, true},       {"-44", true, true},
        {"1e-46", false, false},  {"-1e-46", false, false},    {"1e-300", false, false},
        {"1e-400", false, false}, {".5e-999", false, false},   {"-300", true, false},
        {"-400", true, false},    {"1e39", false, false},      {"39", true, false},
    };
    for (const Case &c : cases) {
        // Each row needs its own text because storedText empties the one it is given when the
        // number cannot be held.
        QString text = QString::fromLatin1(c.text);
        const float stored = Module1::storedText<float>(text, Module1::constantOf(text, c.typedAsLog));
        EXPECT_EQ(text, c.kept ? QString::fromLatin1(c.text) : QString()) << c.text << (c.typedAsLog ? " log" : "");
        if (!c.kept) {
            // Numbers too large are stored as 0 as well, so "1e39" does not leave infinity in the
            // table.
            EXPECT_EQ(stored, 0.0f) << c.text;
        }
    }
}

TEST(ReadsAsNonZero, TheDigitsBeforeTheExponentSayWhetherATextIsZero)
{
    struct Case { const char *text; bool nonZero; };
    // The exponent has no say: "1e-400" is nonzero although val would return 0 for it. Only digits
    // belonging to the leading number count, so the 5 in "0.0.5" comes after the second point and
    // is ignored, as is the one in "0x5".
    const Case cases[] = {{"0", false},       {"-0.00e5", false}, {"", false},          {"-", false},
                          {"abc", false},     {"0.0.5", false},   {" +00.0e-999", false}, {"0x5", false},
                          {"1e-400", true},   {"-1e-400", true},  {" 0.001e-999", true},  {"2", true},
                          {"1e999", true},    {".5e-400", true}};
    for (const Case &c : cases)
        EXPECT_EQ(Module1::readsAsNonZero(QString::fromLatin1(c.text)), c.nonZero) << c.text;
}

} // namespace
