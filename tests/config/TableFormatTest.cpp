/*
 * Fixes the rules by which table text is cut into rows and cells and by which cells become
 * numbers. Text is split into lines, the header is dropped, and the remaining lines are split at
 * commas; a number is read from a cell only when asked for. The StringTo functions give 0 for text
 * they can't read, so their callers can't tell a bad cell from a real 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/NumberText.h"
#include "frame/TableText.h"

namespace tl {
namespace {

TEST(NumberTextTest, IntegerCells) {
    struct Case {
        const char* text;
        int value;
    };
    // A sign may stand before or after the digits, and parentheses also mean minus, but only one
    // of these at a time. Blanks are allowed around the number and before a trailing sign, not
    // after a leading one or inside parentheses. Commas after the first digit are dropped without
    // checking the groups, so 1,2,0,0 is 1200. An exponent or fraction is accepted if the result
    // is whole: 1.5e1 is 15, but 15e-1 would be 1.5 and gives 0. Values outside the int range give
    // 0; they neither wrap nor stop at the limit.
    for (const Case& c : std::vector<Case>{{"", 0},
                                           {"7", 7},
                                           {" 7 ", 7},
                                           {"\t42\r\n", 42},
                                           {"+5", 5},
                                           {"-5", -5},
                                           {"5-", -5},
                                           {"5 -", -5},
                                           {"(5)", -5},
                                           {"( 5)", 0},
                                           {"(5", 0},
                                           {"-(5)", 0},
                                           {"- 5", 0},
                                           {"1,200", 1200},
                                           {"1,2,0,0", 1200},
                                           {",1", 0},
                                           {"1.200,5", 0},
                                           {"12.0", 12},
                                           {"12.", 12},
                                           {"12.5", 0},
                                           {"1e3", 1000},
                                           {"1.5e1", 15},
                                           {"15e-1", 0},
                                           {"100e-2", 1},
                                           {"1e", 0},
                                           {"abc", 0},
                                           {"1a", 0},
                                           {"0x10", 0},
                                           {"2147483647", 2147483647},
                                           {"2147483648", 0},
                                           {"-2147483648", -2147483647 - 1},
                                           {"1e10", 0},
                                           {"0e99999", 0},
                                           {"00042", 42},
                                           {"\"12\"", 0},
                                           {"１２", 0},
                                           {"2_label", 0},
                                           {".", 0}}) {
        // The quotes in the message make blanks at the ends of a cell visible.
        EXPECT_EQ(TableText::StringToInt(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(NumberTextTest, DecimalCells) {
    struct Case {
        const char* text;
        float value;
    };
    // A comma is a group separator here too, never a decimal point: 2,5 reads as 25. The words for
    // not-a-number and infinity are refused, so no such value gets into a record.
    for (const Case& c : std::vector<Case>{{"", 0},
                                           {"2.5", 2.5f},
                                           {"(2.5)", -2.5f},
                                           {"1e3", 1000},
                                           {" .5 ", 0.5f},
                                           {"1,000.25", 1000.25f},
                                           {"3-", -3},
                                           {"1e-50", 0},
                                           {"1e400", 0},
                                           {"NaN", 0},
                                           {"Infinity", 0},
                                           {"2,5", 25},
                                           {"0.53", 0.53f},
                                           {"1.2.3", 0},
                                           {"e5", 0}}) {
        EXPECT_EQ(TableText::StringToFloat(c.text), c.value) << "'" << c.text << "'";
    }
    // StringToFloat gives 0 for both of these; only the optional result shows that one failed and
    // the other was read.
    EXPECT_FALSE(NumberText::TryParseFloat("1e400").has_value()) << "overflow does not parse";
    EXPECT_EQ(NumberText::TryParseFloat("1e-50"), 0.0f) << "underflow is zero";
}

TEST(NumberTextTest, TaggedIntegerTakesThePartBeforeTheFirstUnderscore) {
    // The tag has to be cut off first: StringToInt gives 0 for a cell such as 2_label. With
    // nothing before the underscore, the empty part reads as 0.
    EXPECT_EQ(TableText::StringToTagged("2_ActivityFish"), 2);
    EXPECT_EQ(TableText::StringToTagged("3"), 3);
    EXPECT_EQ(TableText::StringToTagged("4_a_b"), 4);
    EXPECT_EQ(TableText::StringToTagged("_5"), 0);
    EXPECT_EQ(TableText::StringToTagged(""), 0);
}

TEST(TableTextTest, LinesEndOnlyAtCrLf) {
    EXPECT_TRUE(TableText::Rows("h\n1,a\n2,b\n").empty()) << "bare line feeds make one header line";
    // The text splits into h, 1,a, an empty line, 2,b and an empty last piece. Lines keeps the
    // empty pieces, as checked below; Rows is what drops them.
    auto rows = TableText::Rows("h\r\n1,a\r\n\r\n2,b\r\n");
    ASSERT_EQ(rows.size(), 2u) << "the empty line and the trailing empty piece are skipped";
    EXPECT_EQ(rows[1].Text(1), "b");
    EXPECT_EQ(TableText::Lines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b", ""}));
    rows = TableText::Rows("h\r\n1,x\nstill the same line\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text(1), "x\nstill the same line");
}

TEST(TableTextTest, CellsAreCutAtEveryCommaAndNotTrimmed) {
    // Quotes don't protect a comma, so "a,b" becomes two cells, each keeping its own quote mark.
    auto rows = TableText::Rows("header\r\n 1 ,\"a,b\", c \r\n,skipped\r\n3\r\n");
    ASSERT_EQ(rows.size(), 2u) << "a row whose first cell is empty is skipped";
    EXPECT_EQ(rows[0].cells(), (std::vector<std::string>{" 1 ", "\"a", "b\"", " c "}));
    // The cell still holds its blanks; they are ignored only while the number is read.
    EXPECT_EQ(rows[0].Int(0), 1);
    EXPECT_EQ(rows[1].Text(5), "") << "a cell the row does not have reads as empty";
    EXPECT_EQ(rows[1].Int(5), 0);
}

}  // namespace
}  // namespace tl
