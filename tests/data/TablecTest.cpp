// tablec: compiling CSV to table files, printing them back, and its error reports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "TableTestSupport.h"
#include "tablec/Commands.h"
#include "tablec/Csv.h"
#include "tablec/TableCompiler.h"

namespace {

using Cells = std::map<std::string, std::string>;

// Binary mode keeps line ends and zero bytes unchanged, so the same helper serves CSV sources and
// built table files. A file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A CSV with every column of the table; cells not given are empty (zero).
std::string csvFor(const char* table, const std::vector<Cells>& rows) {
    // The table name must be a known one, since the lookup result is dereferenced at once.
    const TableSchema& schema = *findTableSchema(table);
    std::string csv;
    // Columns follow the schema order, so the column numbers in the expected error messages are
    // positions in the schema's field list.
    for (size_t i = 0; i < schema.fields.size(); ++i) {
        csv += (i ? "," : "") + std::string(schema.fields[i].name);
    }
    csv += '\n';
    for (const Cells& row : rows) {
        for (size_t i = 0; i < schema.fields.size(); ++i) {
            // The search goes from schema field to cell, so a misspelled cell name in a test is
            // not reported: the column just stays empty.
            auto cell = row.find(schema.fields[i].name);
            // csvField adds the quoting that commas, quotes and line breaks in a value need;
            // without it such a value would split into further fields or rows.
            csv += (i ? "," : "") + (cell == row.end() ? std::string() : csvField(cell->second));
        }
        csv += '\n';
    }
    return csv;
}

// Outcome of one compile. The table is filled in even when there are errors, so tests look at the
// errors before they rely on the rows.
struct Compiled {
    CompiledTable table;
    std::vector<std::string> errors;
};

// Compiles under the fixed file name t.csv, which is why the expected messages start with it.
// Errors are kept as formatted text, in the order they were reported.
Compiled compile(const char* table, const std::string& csv) {
    Diagnostics diagnostics;
    Compiled result{compileTableCsv(*findTableSchema(table), csv, "t.csv", diagnostics), {}};
    for (const Diagnostic& entry : diagnostics.entries()) {
        result.errors.push_back(entry.format());
    }
    return result;
}

// Comparing this text with an empty string, instead of testing for an empty vector, makes a
// failing test print the errors themselves.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Takes each table through source, file, decoded table, printed CSV and file again. Comparing at
// both ends catches a loss in either direction, for example a value that the printer spells in a
// way the compiler reads differently.
TEST(Tablec, EveryFixtureTableRoundTripsByteForByte) {
    for (const TableSchema& schema : tableSchemas()) {
        SCOPED_TRACE(schema.name);
        const std::string source = readText(fixtures::fixtureTableSources() + schema.name + ".csv");
        const Compiled compiled = compile(schema.name, source);
        ASSERT_EQ(joined(compiled.errors), "");
        const std::vector<uint8_t> file = encodeTableFile(compiled.table);
        // The header takes 136 bytes and rows follow without padding: a language table with 2 rows
        // of 514 bytes is 136 + 1028 = 1164 bytes.
        EXPECT_EQ(file.size(), 136 + compiled.table.rowCount() * schema.rowSize);

        // The file the build made from the same source is the same.
        const std::filesystem::path built = fixtures::fixtureRoot() + "data/bin/" + schema.fileName;
        const std::string builtBytes = readText(built);
        EXPECT_EQ(builtBytes, std::string(file.begin(), file.end()));

        // Shared by decoding and printing, so the single hasErrors check below covers both.
        Diagnostics diagnostics;
        const std::optional<CompiledTable> decoded = decodeTableFile(file, schema.fileName, diagnostics);
        ASSERT_TRUE(decoded.has_value());
        const std::string printed = tableToCsv(*decoded, diagnostics);
        EXPECT_FALSE(diagnostics.hasErrors());
        // Compiles the printed text rather than the source, so this step stands on its own even if
        // the printed form should come to differ from the source.
        const Compiled again = compile(schema.name, printed);
        ASSERT_EQ(joined(again.errors), "");
        EXPECT_EQ(encodeTableFile(again.table), file);
        // The fixture sources are written in the printed form.
        EXPECT_EQ(printed, source);
    }
}

// Values that a careless conversion would change: separators and line breaks inside a text, outer
// spaces, negative zero, the ends of the float range and a NaN with a payload.
TEST(Tablec, UnusualValuesRoundTrip) {
    const std::string source = csvFor(
        "random",
        {
            {{"id", "1"}, {"amount", "0.1"}, {"gold", "-2147483648"}, {"description", "含,逗号 \"引号\"\n和换行"}},
            {{"id", "2"}, {"amount", "-0"}, {"description", " leading and trailing spaces "}},
            {{"id", "3"}, {"amount", "1e-45"}},         // smallest denormal
            {{"id", "4"}, {"amount", "3.4028235e38"}},  // largest float
            {{"id", "5"}, {"amount", "0x7FC00001"}},    // a NaN, given by its bits
        });
    const Compiled compiled = compile("random", source);
    ASSERT_EQ(joined(compiled.errors), "");
    const std::vector<uint8_t> file = encodeTableFile(compiled.table);

    // The records are packed, and gtest takes its arguments by reference, which cannot bind to a
    // packed field. The unary plus in the checks below makes a temporary copy of the value
    // instead.
    const tagTRandomCfg first = compiled.table.record<tagTRandomCfg>(0);
    EXPECT_FLOAT_EQ(+first.amount, 0.1f);
    EXPECT_EQ(+first.gold, INT32_MIN);
    EXPECT_STREQ(first.description, "含,逗号 \"引号\"\n和换行");
    uint32_t nanBits;
    // The amount sits at byte 4 of the row. Its bits are copied out because a NaN is unequal even
    // to itself, so comparing floats could not confirm it.
    std::memcpy(&nanBits, compiled.table.rows[4].data() + 4, 4);
    EXPECT_EQ(nanBits, 0x7FC00001u);
    // Negative zero compares equal to zero; only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(compiled.table.record<tagTRandomCfg>(1).amount));

    Diagnostics diagnostics;
    const std::string printed = tableToCsv(*decodeTableFile(file, "random.bin", diagnostics), diagnostics);
    ASSERT_FALSE(diagnostics.hasErrors());
    // Compares the encoded bytes, not the CSV text, since a number may be printed in another
    // spelling than the source used. This also covers the denormal and the largest float, which
    // have no check of their own above.
    EXPECT_EQ(encodeTableFile(compile("random", printed).table), file);
}

TEST(Tablec, AcceptsCrlfLinesAByteOrderMarkAndAnyColumnOrder) {
    // The byte order mark must not become part of the first column name. The hex escape before it
    // ends only because "t" is no hex digit; a name starting with a to f would have to go into a
    // separate literal.
    const Compiled compiled = compile("language", "\xEF\xBB\xBFtext,id\r\n\"x\r\ny\",7\r\n\r\nz,8\r\n");
    ASSERT_EQ(joined(compiled.errors), "");
    ASSERT_EQ(compiled.table.rowCount(), 2u);
    EXPECT_EQ(+compiled.table.record<tagTLanguageCfg>(0).id, 7);
    EXPECT_STREQ(compiled.table.record<tagTLanguageCfg>(0).text, "x\r\ny");  // kept inside quotes
    EXPECT_STREQ(compiled.table.record<tagTLanguageCfg>(1).text, "z");
    EXPECT_EQ(compiled.table.rowLines, (std::vector<int>{2, 5}));
}

TEST(Tablec, RawGapColumnsMayBeLeftOut) {
    // The header names the ordinary columns of res but not reserved325. A raw column that is left
    // out is filled with zeros, whereas a missing ordinary column is an error, as the language
    // case without text shows in the next test.
    const Compiled compiled =
        compile("res", "id,name,description,kind,level,amount,hours,mapNumber\n1,矿,,1,2,3,4,5\n");
    ASSERT_EQ(joined(compiled.errors), "");
    const tagTResCfg point = compiled.table.record<tagTResCfg>(0);
    EXPECT_EQ(+point.reserved325[0], 0);
    EXPECT_EQ(+point.mapNumber, 5);
    EXPECT_STREQ(point.name, "矿");
}

// Messages read file:line:column, where the column is the position of the field and not of a
// character. Errors about a whole row or the header as a whole carry no column.
TEST(Tablec, ReportsEveryErrorWithFileLineColumn) {
    struct Case {
        const char* table;
        std::string csv;
        std::string expected;  // the first error
    };
    const std::string longName(61, 'n');
    // Each of these characters takes 3 bytes in UTF-8, so 20 of them make exactly 60 bytes, and
    // one more makes 63. The limit counts bytes, not characters.
    const std::string chinese20 = "一二三四五六七八九十一二三四五六七八九十";
    const Case cases[] = {
        {"language", "id,nmae,text\n", "t.csv:1:2: error: unknown column 'nmae' for table language"},
        {"language", "id,text,id\n", "t.csv:1:3: error: column 'id' appears twice"},
        {"language", "id\n1\n", "t.csv:1: error: missing column 'text' (text)"},
        {"language", "id,text\n1\n", "t.csv:2: error: row has 1 fields, the header has 2"},
        {"language", "id,text\n70000,x\n", "t.csv:2:1: error: 70000 is out of range for u16 field 'id' (0..65535)"},
        {"language", "id,text\n-1,x\n", "t.csv:2:1: error: -1 is out of range for u16 field 'id' (0..65535)"},
        {"language", "id,text\n12a,x\n", "t.csv:2:1: error: '12a' is not a whole number (u16 field 'id')"},
        {"achieve", csvFor("achieve", {{{"id", "1"}, {"points", "256"}}}),
         "t.csv:2:4: error: 256 is out of range for u8 field 'points' (0..255)"},
        {"heroskill", csvFor("heroskill", {{{"id", "1"}, {"anchorX", "-32769"}}}),
         "t.csv:2:20: error: -32769 is out of range for i16 field 'anchorX' (-32768..32767)"},
        {"random", csvFor("random", {{{"id", "1"}, {"gold", "2147483648"}}}),
         "t.csv:2:6: error: 2147483648 is out of range for i32 field 'gold' (-2147483648..2147483647)"},
        {"random", csvFor("random", {{{"id", "1"}, {"amount", "1.5.2"}}}),
         "t.csv:2:3: error: '1.5.2' is not a number (f32 field 'amount')"},
        {"random", csvFor("random", {{{"id", "1"}, {"amount", "1e39"}}}),
         "t.csv:2:3: error: 1e39 is out of range for f32 field 'amount'"},
        {"item", csvFor("item", {{{"id", "1"}, {"name", longName}}}),
         "t.csv:2:2: error: text of 61 bytes leaves no terminating zero in text field 'name' (at most 60 bytes)"},
        {"item", csvFor("item", {{{"id", "1"}, {"name", chinese20 + "一"}}}),
         "t.csv:2:2: error: text of 63 bytes leaves no terminating zero in text field 'name' (at most 60 bytes)"},
        {"item", csvFor("item", {{{"id", "1"}, {"name", "\xC3\x28"}}}),
         "t.csv:2:2: error: text is not valid UTF-8 (text field 'name')"},
        {"language", "id,text\n5,a\n6,b\n5,c\n", "t.csv:4:1: error: duplicate key 5 (first at line 2)"},
        {"juqing", "storyId,line,speaker,portrait,text\n1,2,,,\n1,3,,,\n1,2,,,\n",
         "t.csv:4:1: error: duplicate key 1002 (first at line 2)"},
        {"buildinglevel",
         csvFor("buildinglevel", {{{"row", "1"}, {"buildingId", "2"}, {"level", "5"}},
                                  {{"row", "2"}, {"buildingId", "2"}, {"level", "5"}}}),
         "t.csv:3:2: error: duplicate key 2005 (first at line 2)"},
        {"buildinglevel", csvFor("buildinglevel", {{{"row", "1"}, {"buildingId", "66"}, {"level", "1"}}}),
         "t.csv:2:2: error: key buildingId * 1000 + level = 66001 does not fit 16 bits (building ids stay below 66)"},
        {"juqing", "storyId,line,speaker,portrait,text\n1,1000,,,\n",
         "t.csv:2:1: error: line 1000 would share its key with the next story (lines stay below 1000)"},
        {"bingzhong", csvFor("bingzhong", {{{"id", "1"}, {"reserved63", "0102"}}}),
         "t.csv:2:4: error: raw field 'reserved63' takes 44 hex digits, or nothing for zeros"},
        {"language", "id,text\n1,\"abc\n", "t.csv:2:2: error: quoted field is not closed"},
        {"language", "id,text\n1,ab\"c\n",
         "t.csv:2:2: error: quote inside an unquoted field (quote the whole field and double the quote)"},
        {"language", "id,text\n1,\"ab\"c\n", "t.csv:2:2: error: unexpected character after the closing quote"},
        // Lines are counted through quoted line breaks.
        {"language", "id,text\n1,\"two\nlines\"\nx,y\n",
         "t.csv:4:1: error: 'x' is not a whole number (u16 field 'id')"},
        {"language", "", "t.csv:1: error: no header row"},
    };
    for (const Case& c : cases) {
        const Compiled compiled = compile(c.table, c.csv);
        // Stops here when nothing was reported, because front() on an empty vector is undefined.
        ASSERT_FALSE(compiled.errors.empty()) << c.expected;
        EXPECT_EQ(compiled.errors.front(), c.expected);
    }
    // Exactly full: 60 bytes of text and the zero fit a 61-byte name, 20 Chinese characters too.
    EXPECT_TRUE(compile("item", csvFor("item", {{{"id", "1"}, {"name", std::string(60, 'n')}}})).errors.empty());
    EXPECT_TRUE(compile("item", csvFor("item", {{{"id", "1"}, {"name", chinese20}}})).errors.empty());
}

// In mapfactor, a list holds pairs written id#amount and joined by colons; in keji it holds single
// ids joined by #. Each grammar therefore refuses the other's separators in places where its own
// would be expected.
TEST(Tablec, ListFieldsFollowTheirGrammar) {
    struct Case {
        const char* table;
        const char* field;
        const char* value;
        bool valid;
    };
    // An empty list is valid, but an empty part is not, whether it stands at the start, in the
    // middle or at the end. Spaces are refused too. 70000#1 has the right shape and still fails,
    // so the size of a number counts as well.
    const Case cases[] = {
        {"mapfactor", "reward", "1#5000:117#2:186#1", true},
        {"mapfactor", "reward", "4#30", true},
        {"mapfactor", "cost", "", true},
        {"mapfactor", "reward", "1#5000:", false},
        {"mapfactor", "reward", ":1#5", false},
        {"mapfactor", "reward", "1#", false},
        {"mapfactor", "reward", "#1", false},
        {"mapfactor", "reward", "1#2#3", false},
        {"mapfactor", "cost", "1:2", false},
        {"mapfactor", "cost", "1 #2", false},
        {"mapfactor", "cost", "70000#1", false},
        {"keji", "prerequisites", "3#8", true},
        {"keji", "successors", "25", true},
        {"keji", "prerequisites", "1##2", false},
        {"keji", "prerequisites", "#1", false},
        {"keji", "successors", "1#", false},
        {"keji", "successors", "a", false},
        {"keji", "successors", "1:2", false},
    };
    for (const Case& c : cases) {
        // Only the id and the list are filled in, so an error can come from nothing but the list.
        const Compiled compiled = compile(c.table, csvFor(c.table, {{{"id", "1"}, {c.field, c.value}}}));
        if (c.valid) {
            EXPECT_EQ(joined(compiled.errors), "") << c.value;
        } else {
            // Exactly one error is expected: a bad list must not set off follow-up messages.
            ASSERT_EQ(compiled.errors.size(), 1u) << c.value;
            EXPECT_NE(compiled.errors[0].find(std::string("malformed list '") + c.value + "' in"), std::string::npos)
                << compiled.errors[0];
        }
    }
}

TEST(Tablec, PrintingRefusesFilesItCannotReproduce) {
    const Compiled compiled = compile("language", "id,text\n1,ok\n2,也好\n");
    ASSERT_TRUE(compiled.errors.empty());
    const std::vector<uint8_t> good = encodeTableFile(compiled.table);
    // Skips the header, the whole first row and the 2-byte id of the second: 136 + 514 + 2 = 652.
    const size_t text = 136 + 514 + 2;  // the text of row 2

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    std::vector<uint8_t> unterminated = good;
    // Overwrites all 512 bytes of the field, which end at 1164, the end of the file, so no
    // terminating zero is left.
    std::fill(unterminated.begin() + text, unterminated.begin() + text + 512, 'x');
    std::vector<uint8_t> trailing = good;
    // The text 也好 takes 6 bytes, so byte 100 lies well behind its terminating zero. Printed CSV
    // has no place for such a byte, and compiling it again would lose it.
    trailing[text + 100] = 7;
    const std::vector<uint8_t> partial(good.begin(), good.end() - 1);
    std::vector<uint8_t> foreign = good;
    // Clears the header alone; the rows stay intact, so the refusal has to come from the header.
    std::fill(foreign.begin(), foreign.begin() + 136, 0);
    const Case cases[] = {
        {"unterminated", unterminated, "l.bin: error: row 2: text without a terminating zero in text field 'text'"},
        {"trailing", trailing,
         "l.bin: error: row 2: bytes after the terminating zero of text field 'text' are not zero"},
        {"partial", partial, "l.bin: error: file of 1163 bytes does not hold the 2 rows its header counts"},
        {"foreign", foreign, "l.bin: error: not a table file written by tablec (no BRENTABL header)"},
    };
    for (const Case& c : cases) {
        Diagnostics diagnostics;
        // Either step may raise the error. Printing runs only if decoding returned a table, and
        // both write to the same diagnostics.
        if (auto table = decodeTableFile(c.bytes, "l.bin", diagnostics)) {
            tableToCsv(*table, diagnostics);
        }
        ASSERT_TRUE(diagnostics.hasErrors()) << c.what;
        EXPECT_EQ(diagnostics.entries().front().format(), c.expected);
    }
}

// Runs the commands in process on a private copy of the fixture sources, so a test may change or
// delete files. dir must stay declared before root, which is initialised from it.
class TablecCommand : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::copy(fixtures::fixtureTableSources(), root / "csv"); }

    int run(const std::vector<std::string>& args) {
        // Emptied before each run, so a check sees the output of the latest command only.
        out.str("");
        err.str("");
        return runTablec(args, out, err);
    }

    test_support::TempDir dir{"brenmarch-tablec"};
    std::filesystem::path root = dir.path();
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(TablecCommand, BuildPrintAndCheck) {
    EXPECT_EQ(run({"--help"}), kTablecOk);
    for (const char* listed : {"build", "DIR_CSV", "DIR_BIN", "csv", "FILE.bin", "check", "--content-root DIR"}) {
        EXPECT_NE(out.str().find(listed), std::string::npos) << listed;
    }
    EXPECT_EQ(run({}), kTablecUsage);
    EXPECT_EQ(run({"build", "only-one-argument"}), kTablecUsage);
    // This is the text of the second wrong call; the output of the call without arguments is
    // already gone.
    EXPECT_EQ(err.str(), "tablec: DIR_BIN is required\nRun with --help for more information.\n");

    EXPECT_EQ(run({"check", (root / "csv").string()}), kTablecOk) << err.str();
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(out.str().rfind("ok: 19 tables, ", 0), 0u);
    EXPECT_NE(out.str().find("content checks skipped"), std::string::npos) << out.str();
    // In turn: the option without a value, with an empty value, an unknown option, and no CSV
    // directory at all. All of these are usage errors, not input errors.
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"check", (root / "csv").string(), "--content-root"},
                                               {"check", (root / "csv").string(), "--content-root", ""},
                                               {"check", (root / "csv").string(), "--root", BRENMARCH_SOURCE_DIR},
                                               {"check", "--content-root", BRENMARCH_SOURCE_DIR}}) {
        EXPECT_EQ(run(wrong), kTablecUsage) << wrong.back();
    }

    // The bin directory does not exist yet, so the command has to create it.
    ASSERT_EQ(run({"build", (root / "csv").string(), (root / "bin").string()}), kTablecOk) << err.str();
    for (const TableSchema& schema : tableSchemas()) {
        EXPECT_TRUE(std::filesystem::exists(root / "bin" / schema.fileName)) << schema.fileName;
    }
    ASSERT_EQ(run({"csv", (root / "bin/juqing.bin").string()}), kTablecOk) << err.str();
    EXPECT_EQ(out.str(), readText(root / "csv/juqing.csv"));
    // A CSV handed to the printing command is a well-formed call with bad contents, hence input
    // errors and not usage.
    EXPECT_EQ(run({"csv", (root / "csv/juqing.csv").string()}), kTablecInputErrors);
}

TEST_F(TablecCommand, NothingIsWrittenWhenATableHasErrors) {
    {
        // The inner block closes the stream, so the added row is on disk before the command reads
        // the file.
        std::ofstream append(root / "csv/item.csv", std::ios::app);
        append << "1,重复的金币,0,,0,0,0,0,0\n";
    }
    // A second fault of another kind, in another table. The count of 2 errors below shows that the
    // command goes on after the first and reports both.
    std::filesystem::remove(root / "csv/lead.csv");
    EXPECT_EQ(run({"build", (root / "csv").string(), (root / "bin").string()}), kTablecInputErrors);
    // Not even the directory may appear: all tables have to compile before the first file is
    // written.
    EXPECT_FALSE(std::filesystem::exists(root / "bin"));
    const std::string report = err.str();
    EXPECT_NE(report.find("item.csv:"), std::string::npos) << report;
    EXPECT_NE(report.find(":1: error: duplicate key 1 (first at line 2)"), std::string::npos) << report;
    EXPECT_NE(report.find("lead.csv: error: missing table source"), std::string::npos) << report;
    EXPECT_NE(report.find("2 error(s)"), std::string::npos) << report;
    EXPECT_EQ(run({"check", (root / "csv").string()}), kTablecInputErrors);
}

}  // namespace
