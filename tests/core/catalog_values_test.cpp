/*
 * Checks the three parsers that turn catalog text into a whole number, a flag or a decimal. Each
 * gives an empty optional for text it cannot take in full, and whitespace around a value is
 * ignored.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>

#include "core/CatalogValues.h"

using catalog_values::parse_decimal;
using catalog_values::parse_flag;
using catalog_values::parse_whole;

TEST(CatalogValues, WholeNumbers) {
    // The range ends exactly at 32 bits: 2147483647 is read, while one more is refused and not
    // wrapped. A space inside the number, as in "1 000", is refused too.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {{"0", 0},
                 {" 1500\n", 1500},
                 {"-7", -7},
                 {"+42", 42},
                 {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN},
                 {"2147483648", std::nullopt},
                 {"", std::nullopt},
                 {"   ", std::nullopt},
                 {"12a", std::nullopt},
                 {"1 000", std::nullopt},
                 {"1.0", std::nullopt},
                 {"+-1", std::nullopt},
                 {"+", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(parse_whole(c.text), c.value) << '"' << c.text << '"';
}

TEST(CatalogValues, FlagsIgnoreLetterCaseButNothingElse) {
    for (const char* yes : {"True", "true", "TRUE", " tRuE\t"}) EXPECT_EQ(parse_flag(yes), true) << yes;
    for (const char* no : {"False", "false", "FALSE\n"}) EXPECT_EQ(parse_flag(no), false) << no;
    for (const char* bad : {"", "1", "yes", "EVENT", "Truee"})
        EXPECT_EQ(parse_flag(bad), std::nullopt) << bad;
}

// A device language that writes decimals with a comma must not change how the
// catalogs read.
class CommaDecimals : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
};

TEST(CatalogValues, DecimalsUseAPointWhateverTheLocale) {
    // The locale takes ownership of the facet, so nothing here deletes it.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The C library's decimal point is switched separately, to the first of these locales that is
    // installed. If none is, `setlocale` changes nothing and only the C++ side uses a comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name)) break;
    }
    // Forms that `strtof` would accept, such as "inf", "nan" and "0x1p3", are refused, as is 1e99,
    // which is too large for a float.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {{"0.25", 0.25f},        {" 0.00125 ", 0.00125f}, {"-1.5", -1.5f},
                 {"+2", 2.0f},           {"1e-3", 0.001f},        {"118.0", 118.0f},
                 {"0,25", std::nullopt}, {"", std::nullopt},      {"inf", std::nullopt},
                 {"nan", std::nullopt},  {"1e99", std::nullopt},  {"0x1p3", std::nullopt},
                 {"1.5.2", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << '"' << c.text << '"';
    // Both settings are process-wide, so they are put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(saved);
}
