/*
 * Checks what YamlReader makes of YAML text: the place of each node, the order of keys, quoting,
 * nulls, aliases, merges and the errors for malformed input. Most tests go through a local Parse
 * that names the text a.yaml, so places read a.yaml:line:column. ErrorOf gives the message of a
 * FormatError, and the last test reads a real file instead.
 */
#include "engine/content/YamlReader.h"

#include "engine/base/Errors.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using Engine::FormatError;
using Engine::Content::Node;
using Engine::Content::YamlReader;

namespace {

Node Parse(std::string_view text) {
    return YamlReader::Parse(text, std::make_shared<const std::string>("a.yaml"));
}

std::string ErrorOf(std::string_view text) {
    try {
        (void)Parse(text);
    } catch (const FormatError& error) {
        return error.what();
    }
    // Starts with no file name, so it fails the comparison when malformed text is accepted.
    return "no error";
}

} // namespace

TEST(YamlReader, NodesKnowFileLineAndColumn) {
    const Node root = Parse("name: Gate\n"
                            "parts:\n"
                            "  - box: [1, 2]\n"
                            "    colour: \"red\"\n"
                            "  - {cone: 3}\n");
    const Node& parts = root.At("parts");
    const Node& box = parts.Items()[0].At("box");
    EXPECT_EQ(root.At("name").GetLocation().ToString(), "a.yaml:1:7");
    // A block list is placed at its first dash, a bracketed one at its opening bracket: `[` in `
    // - box: [1, 2]` is at column 10.
    EXPECT_EQ(parts.GetLocation().ToString(), "a.yaml:3:3");
    EXPECT_EQ(box.GetLocation().ToString(), "a.yaml:3:10");
    EXPECT_EQ(box.Items()[1].GetLocation().ToString(), "a.yaml:3:14");
    // A quoted scalar is placed at its first character inside the quotes: the quote is at column
    // 13 and `red` at 14.
    EXPECT_EQ(parts.Items()[0].At("colour").GetLocation().ToString(), "a.yaml:4:14");
    EXPECT_EQ(parts.Items()[1].At("cone").GetLocation().ToString(), "a.yaml:5:12");
    EXPECT_EQ(parts.Items()[1].At("cone").AsInt(), 3);
}

TEST(YamlReader, KeepsKeyOrderQuotingAndNulls) {
    const Node root = Parse("z: 5\n"
                            "a: \"5\"\n"
                            "m: 'it''s'\n"
                            "empty:\n"
                            "tilde: ~\n"
                            "quotedNull: \"null\"\n"
                            "escaped: \"tab\\there\\n\"\n"
                            "block: |\n"
                            "  one\n"
                            "  two\n");
    std::vector<std::string> keys;
    for (const auto& [key, value] : root.Entries())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"z", "a", "m", "empty", "tilde", "quotedNull", "escaped", "block"}));
    EXPECT_FALSE(root.At("z").IsQuoted());
    EXPECT_TRUE(root.At("a").IsQuoted());
    EXPECT_EQ(root.At("m").Text(), "it's");
    // A key without a value and a plain ~ are both null, while the quoted "null" stays text. The
    // missing value still has a place, on the line of its key.
    EXPECT_TRUE(root.At("empty").IsNull());
    EXPECT_EQ(root.At("empty").GetLocation().line, 4);
    EXPECT_TRUE(root.At("tilde").IsNull());
    EXPECT_EQ(root.At("quotedNull").Text(), "null");
    EXPECT_EQ(root.At("escaped").Text(), "tab\there\n");
    EXPECT_EQ(root.At("block").Text(), "one\ntwo\n");
    // A block scalar counts as quoted, so its text is not taken for a plain value.
    EXPECT_TRUE(root.At("block").IsQuoted());
}

TEST(YamlReader, ResolvesAliasesAndMergeKeys) {
    // `speed` is 1 because base is listed before extra, which has 9. `colour` is blue because
    // plane sets it itself, even though that line comes after the merge. The quoted "<<" is an
    // ordinary key and merges nothing.
    const Node root = Parse("base: &base {speed: 1, colour: red}\n"
                            "extra: &extra {size: 2, speed: 9}\n"
                            "copy: *base\n"
                            "plane:\n"
                            "  name: first\n"
                            "  <<: [*base, *extra]\n"
                            "  colour: blue\n"
                            "literal: {\"<<\": kept}\n");
    EXPECT_EQ(root.At("copy").At("colour").Text(), "red");
    const Node& plane = root.At("plane");
    std::vector<std::string> keys;
    for (const auto& [key, value] : plane.Entries())
        keys.push_back(key);
    // Merged keys go where "<<" stood; explicit keys win, and earlier sources win over later ones.
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "speed", "size", "colour"}));
    EXPECT_EQ(plane.At("speed").Text(), "1");
    EXPECT_EQ(plane.At("colour").Text(), "blue");
    EXPECT_EQ(root.At("literal").At("<<").Text(), "kept");
}

TEST(YamlReader, MalformedTextIsAFormatErrorAtItsLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string where;
        std::string says;
    };
    // A place such as `a.yaml:2:` fixes only the line, while `a.yaml:3:1:` fixes the column too. A
    // repeated key is reported where it comes the second time, with the line of the first, and
    // nested mappings are checked as well. A file with nothing but a comment counts as empty.
    const std::vector<Case> cases = {
        {"unclosed quote", "a: 1\nb: \"open\nc: 2\n", "a.yaml:2:", "quote"},
        {"bad indentation", "a:\n  b: 1\n c: 2\n", "a.yaml:3:", "indentation"},
        {"tab indentation", "a:\n\tb: 1\n", "a.yaml:2:", "tab"},
        {"duplicate key", "a: 1\nb: 2\na: 3\n",
         "a.yaml:3:1:", "'a' is written twice in this mapping, first on line 1"},
        {"duplicate nested key", "top:\n  x: 1\n  y: 2\n  x: 3\n", "a.yaml:4:3:", "first on line 2"},
        {"invalid UTF-8", "a: ok\nb: \xff\xfe\n", "a.yaml:2:4:", "UTF-8"},
        {"truncated UTF-8", "a: \xc3", "a.yaml:1:4:", "UTF-8"},
        {"empty file", "", "a.yaml:1:1:", "empty"},
        {"only a comment", "# nothing yet\n", "a.yaml:1:1:", "empty"},
        {"second document", "a: 1\n---\nb: 2\n", "a.yaml:2:1:", "second document"},
        {"unknown alias", "a: 1\nb: *nowhere\n", "a.yaml:2:", "nowhere"},
        {"tag", "a: !thing 5\n", "a.yaml:1:", "tags"},
        {"mapping as a key", "? {a: 1}\n: 2\n", "a.yaml:1:", "key"},
        {"merge of a scalar", "a:\n  <<: 5\n", "a.yaml:2:7:", "merges"},
        {"unclosed flow list", "a: [1, 2\nb: 3\n", "a.yaml:", ""},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        EXPECT_TRUE(error.starts_with(c.where)) << c.name << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST(YamlReader, SyntaxErrorsAreNotPrintedToStandardError) {
    // Capturing must start before the parse. GetCapturedStderr ends it and returns what was
    // written, including output from C libraries, so a syntax error may reach the caller only as
    // the exception.
    testing::internal::CaptureStderr();
    EXPECT_THROW((void)Parse("a: [1,\n  b: \"\n"), FormatError);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(YamlReader, SkipsAByteOrderMark) {
    // The literal is split after the mark because `a` is a hex digit and would otherwise become
    // part of the \xBF escape. The mark takes up no column: the value is at 4, as it would be
    // without it.
    const Node root = Parse("\xEF\xBB\xBF"
                            "a: 1\n");
    EXPECT_EQ(root.At("a").GetLocation().ToString(), "a.yaml:1:4");
}

TEST(YamlReader, ReadsFilesUnderTheirName) {
    // The process id keeps test runs that go on at the same time from sharing the file.
    const auto path =
        std::filesystem::temp_directory_path() / ("yaml-reader-" + std::to_string(getpid()) + ".yaml");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Read opens the file.
    std::ofstream(path) << "list:\n  - 1\n  - two\n";
    const Node root = YamlReader::Read(path);
    EXPECT_EQ(root.At("list").Items()[1].GetLocation().ToString(), path.string() + ":3:5");
    std::filesystem::remove(path);
    // With the file gone the error is an IoError, unlike the FormatError for bad text.
    EXPECT_THROW((void)YamlReader::Read(path), Engine::IoError);
}
