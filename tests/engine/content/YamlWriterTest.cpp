/*
 * Compares what YamlWriter produces with exact text, and with what YamlReader makes of it. The
 * round-trip tests parse or build a tree, write it, parse the result and compare the two trees, so
 * a fault on either side can fail them. ExpectSameTree does the deep comparison and carries a path
 * down, so that a failure names the node.
 */
#include "engine/content/YamlWriter.h"

#include "engine/content/YamlReader.h"

#include <gtest/gtest.h>

using Engine::Content::Node;
using Engine::Content::YamlReader;
using Engine::Content::YamlWriter;

namespace {

/// Trees are equal when kinds, texts, quoting, key order and items agree; locations may differ.
void ExpectSameTree(const Node& a, const Node& b, const std::string& path = "root") {
    // A fatal assertion returns from this call only, so after a mismatch in one child the caller
    // still goes on to its siblings.
    ASSERT_EQ(a.GetKind(), b.GetKind()) << path;
    if (a.IsScalar()) {
        EXPECT_EQ(a.Text(), b.Text()) << path;
        EXPECT_EQ(a.IsQuoted(), b.IsQuoted()) << path;
    }
    // The loops below index b by the counts of a, so the sizes must agree before they run.
    ASSERT_EQ(a.Size(), b.Size()) << path;
    for (std::size_t i = 0; i < a.Items().size(); ++i)
        ExpectSameTree(a.Items()[i], b.Items()[i], path + "[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < a.Entries().size(); ++i) {
        EXPECT_EQ(a.Entries()[i].first, b.Entries()[i].first) << path;
        ExpectSameTree(a.Entries()[i].second, b.Entries()[i].second, path + "." + a.Entries()[i].first);
    }
}

} // namespace

TEST(YamlWriter, WritesBlockStyleInKeyOrder) {
    Node root = Node::MakeMapping();
    root.Add("name", Node::MakeScalar("Gate"));
    Node parts = Node::MakeSequence();
    Node box = Node::MakeMapping();
    box.Add("size", Node::MakeScalar("2"));
    box.Add("colour", Node::MakeScalar("red"));
    parts.Add(std::move(box));
    // An empty sequence has no items to lay out as a block, so the flow form [] is expected.
    parts.Add(Node::MakeSequence());
    root.Add("parts", std::move(parts));
    // A default-made Node stands for null and is written as the word null, not as an empty value.
    root.Add("none", Node());
    EXPECT_EQ(YamlWriter::Write(root), "name: Gate\n"
                                       "parts:\n"
                                       "  - size: 2\n"
                                       "    colour: red\n"
                                       "  - []\n"
                                       "none: null\n");
}

TEST(YamlWriter, ContentReadsBackAsTheSameTree) {
    const Node original = YamlReader::Parse(
        "title: \"Vantrel: the game\"\n"
        "count: 5\n"
        "text: \"5\"\n"
        "negative: -5\n"
        "nothing:\n"
        "lines: |\n"
        "  first\n"
        "  second\n"
        "odd: ['#hash', '- dash', 'a: b', ' pad ', '', '~', \"tab\\tx\", 'it''s', \"\\\"q\\\"\"]\n"
        "'key: with colon': 1\n"
        "\"<<\": literal\n"
        "unicode: Zürich ✈\n"
        "nested:\n"
        "  - - 1\n"
        "    - 2\n"
        "  - {a: {b: [x, {c: d}]}}\n"
        "  - {}\n");
    const std::string written = YamlWriter::Write(original);
    ExpectSameTree(original, YamlReader::Parse(written));
    // Writing is stable: a second round gives the same text.
    EXPECT_EQ(YamlWriter::Write(YamlReader::Parse(written)), written);
}

TEST(YamlWriter, QuotesTextThatWouldReadDifferently) {
    for (const std::string text :
         {"",   "null", "~",  "- x",   "-",      "? q",        "a: b", "a #b", "end:",  "#c",
          "&a", "*a",   "!t", "|",     ">",      "'s",         "\"d",  "%p",   "@x",    "`x",
          "[x", "{x",   ",x", " lead", "trail ", "two\nlines", "---",  "...",  "bell\a"}) {
        Node root = Node::MakeMapping();
        // The text is tried as key and value at once; the empty text is tried only as a value,
        // under the key k.
        root.Add(text.empty() ? "k" : text, Node::MakeScalar(text));
        const Node back = YamlReader::Parse(YamlWriter::Write(root));
        // Written without quotes, null and ~ would come back as null nodes, which the kind check
        // catches before the text is compared.
        ASSERT_TRUE(back.Entries().front().second.IsScalar()) << text;
        EXPECT_EQ(back.Entries().front().second.Text(), text);
        EXPECT_EQ(back.Entries().front().first, text.empty() ? "k" : text);
    }
}
