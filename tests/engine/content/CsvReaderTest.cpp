/*
 * Checks how CSV text becomes a Table and where its errors point. The tests go through a local
 * Parse that names the sheet t.csv, so expected messages have the form file:line:column: text.
 * ErrorOf turns a thrown FormatError into its message, which lets whole messages be compared.
 */
#include "engine/content/CsvReader.h"

#include "engine/base/Errors.h"

#include <functional>
#include <gtest/gtest.h>

using Engine::FormatError;
using Engine::Content::CsvReader;
using Engine::Content::Table;

namespace {

Table Parse(std::string_view text) {
    return CsvReader::Parse(text, std::make_shared<const std::string>("t.csv"));
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FormatError& error) {
        return error.what();
    }
    // Returned when nothing was thrown, so a missing error shows up as a mismatch. Exceptions
    // other than FormatError pass through and fail the test.
    return "no error";
}

} // namespace

TEST(CsvReader, ReadsQuotedCellsLineBreaksAndEitherLineEnd) {
    const Table table = Parse("\xEF\xBB\xBF"
                              "Id,Name,Note\r\n"
                              "1,Hangar,\"says \"\"hi\"\", twice\"\r\n"
                              "\r\n"
                              "2,,\"two\r\nlines\"\n"
                              "3,\"\",\"\"");
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"Id", "Name", "Note"}));
    ASSERT_EQ(table.RowCount(), 3u);
    EXPECT_EQ(table.GetRow(0).cells, (std::vector<std::string>{"1", "Hangar", "says \"hi\", twice"}));
    // The CRLF inside the quoted cell is read as a single \n.
    EXPECT_EQ(table.GetRow(1).cells, (std::vector<std::string>{"2", "", "two\nlines"}));
    EXPECT_EQ(table.GetRow(2).cells, (std::vector<std::string>{"3", "", ""}));
    EXPECT_EQ(table.GetRow(0).line, 2);
    EXPECT_EQ(table.GetRow(1).line, 4);
    EXPECT_EQ(table.GetRow(2).line, 6);
}

TEST(CsvReader, LooksUpColumnsIgnoringCaseAndNamesThemInErrors) {
    const Table table = Parse("Id,Cost\nhangar,12\ntower,lots\n");
    EXPECT_EQ(table.Text(0, "id"), "hangar");
    EXPECT_EQ(table.Cell(0, "COST").AsInt(), 12);
    EXPECT_EQ(table.FindColumn("nothing"), std::nullopt);
    EXPECT_EQ(ErrorOf([&] { (void)table.Text(0, "Price"); }), "t.csv:1:1: no column 'Price'");
    EXPECT_EQ(ErrorOf([&] { (void)table.Cell(1, "cost").AsInt(); }),
              "t.csv:3:7: 'lots' is not a whole number");
    // The message spells the column as the header does, Cost, although the caller asked for cost.
    EXPECT_EQ(ErrorOf([&] { table.Fail(1, "cost", "too dear"); }), "t.csv:3:7: column 'Cost': too dear");
    EXPECT_THROW((void)table.GetRow(2), Engine::IndexOutOfRangeError);
}

TEST(CsvReader, CellsKnowTheirLineAndColumnInCharacters) {
    const Table table = Parse("A,B,C\n\"x\ny\",é,bad\n");
    EXPECT_EQ(table.GetRow(0).line, 2);
    EXPECT_EQ(table.Cell(0, "C").GetLocation().ToString(), "t.csv:3:6");
}

TEST(CsvReader, MalformedSheetsAreFormatErrorsAtTheirPlace) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // Errors about the number of cells point at the start of the row, the others at the offending
    // character or cell. Expected texts are compared as prefixes, so they may stop early, as in
    // the trailing comma case, where the empty third cell counts.
    const std::vector<Case> cases = {
        {"unclosed quote", "A,B\n1,\"open\n2,3\n",
         "t.csv:2:3: the quote that opens this cell is never closed"},
        {"text after a quote", "A\n\"x\"y\n", "t.csv:2:4: text after the closing quote of a cell"},
        {"quote inside a plain cell", "A\nab\"c\n", "t.csv:2:3: a quote inside a cell"},
        {"too many cells", "A,B\n1,2\n1,2,3\n", "t.csv:3:1: the row has 3 cells, the header has 2 columns"},
        {"too few cells", "A,B\n\n1\n", "t.csv:3:1: the row has 1 cells, the header has 2 columns"},
        {"trailing comma", "A,B\n1,2,\n", "t.csv:2:1: the row has 3 cells"},
        {"repeated column", "Id,Name,id\n", "t.csv:1:9: column 'id' appears twice (also column 1)"},
        {"unnamed column", "Id,,Name\n", "t.csv:1:4: column 2 has no name"},
        {"empty file", "", "t.csv:1:1: the sheet is empty"},
        {"only blank lines", "\xEF\xBB\xBF\r\n\r\n", "t.csv:1:1: the sheet is empty"},
        {"invalid UTF-8", "A\nok\n\xc0\xaf\n", "t.csv:3:1: the text is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { (void)Parse(c.text); });
        EXPECT_TRUE(error.starts_with(c.error)) << c.name << ": " << error;
    }
}
