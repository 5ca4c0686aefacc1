/*
 * Checks the text block that the save manager exports for support by undoing its layers and
 * reading the JSON inside. Unpack reverses the layers in order: markers and line breaks, Base64,
 * byte substitution, gzip. Record parses the result, and the tests then look at the members of
 * that record. Base64 and gzip are undone with OpenSSL and zlib, so a mistake that the game's
 * encoder and decoder had in common would still show. The checks in both helpers are EXPECTs, so a
 * malformed block is reported and the unpacking goes on.
 */
#include "data/files/Base64String.h"
#include "data/json/JsonText.h"
#include "template/TemplateTest.h"

#include <algorithm>
#include <array>
#include <openssl/evp.h>
#include <set>
#include <stdexcept>
#include <zlib.h>

namespace {

using Template::TemplateSaveGameManager;
using Torvane::JsonValue;

/// What support does with a block: strip the markers, Base64, undo the table, gunzip.
std::string Unpack(const std::string& block) {
    const std::string header = std::string(TemplateSaveGameManager::ExportHeader) + "\n";
    const std::string footer = std::string("\n") + TemplateSaveGameManager::ExportFooter + "\n";
    // With position 0, rfind can match only at the start, which makes this a prefix test.
    EXPECT_EQ(block.rfind(header, 0), 0u);
    EXPECT_EQ(block.substr(block.size() - footer.size()), footer);
    std::string base64;
    const std::string body = block.substr(header.size(), block.size() - header.size() - footer.size());
    std::size_t start = 0;
    // The bound is <= so that a body ending in a line break gives one more, empty line, which the
    // length check then reports. With start equal to body.size(), find returns npos and min turns
    // that into body.size(), so length is 0.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('\n', start), body.size());
        const std::size_t length = end - start;
        if (end < body.size()) {
            EXPECT_EQ(length, TemplateSaveGameManager::ExportLineLength); // only the last line is shorter
        }
        EXPECT_GE(length, 1u);
        base64 += body.substr(start, length);
        // Steps over the line break. After the last line this is body.size() + 1, which ends the
        // loop.
        start = end + 1;
    }
    // Decoded by the standard's own reading, not the game's decoder.
    Torvane::Bytes bytes(base64.size() / 4 * 3);
    // EVP_DecodeBlock writes three bytes for every four characters and counts padding as zero
    // bytes: 8 characters ending in "==" give 6, although only 4 are data.
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                        static_cast<int>(base64.size()));
    EXPECT_GE(decoded, 0) << "not Base64";
    EXPECT_EQ(base64.size() % 4, 0u);
    // A failed decode returns -1, which max turns into an empty vector; bytes.at(0) further down
    // then throws.
    bytes.resize(static_cast<std::size_t>(std::max(decoded, 0)));
    // Drops one byte for each trailing '=', so the 6 decoded bytes of a text ending in "==" become
    // 4.
    for (auto pad = base64.rbegin(); pad != base64.rend() && *pad == '=' && !bytes.empty(); ++pad)
        bytes.pop_back();
    // Indexed by the exported byte: if table[5] is 9, inverse[9] is 5. This restores the data only
    // while no two table entries are equal.
    std::array<std::uint8_t, 256> inverse{};
    const auto& table = TemplateSaveGameManager::ObfuscationTable();
    for (unsigned i = 0; i < 256; ++i)
        inverse[table[i]] = static_cast<std::uint8_t>(i);
    for (std::uint8_t& byte : bytes)
        byte = inverse[byte];
    EXPECT_EQ(bytes.at(0), 0x1F); // a gzip stream
    EXPECT_EQ(bytes.at(1), 0x8B);
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer; 15 is the largest
    // window.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    // The buffer does not grow. Z_FINISH has to complete in one call, so a record above 1 MiB
    // would fail the Z_STREAM_END check.
    std::string out(1 << 20, '\0');
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    // Without this cut the parser would meet the buffer's unused zero bytes after the record.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

JsonValue Record(const std::string& block) {
    Torvane::JsonText::ParseResult parsed = Torvane::JsonText::Parse(Unpack(block));
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

class DiagnosticExportTest : public TemplateTest::Installation {};

TEST_F(DiagnosticExportTest, TheTableIsAPermutation) {
    const auto& table = TemplateSaveGameManager::ObfuscationTable();
    // A set drops repeats, so a size of 256 means that every byte value occurs in the table.
    EXPECT_EQ(std::set<std::uint8_t>(table.begin(), table.end()).size(), 256u);
}

TEST_F(DiagnosticExportTest, TextIsCutIntoLinesOfSixty) {
    // 120 divides evenly and must not give an empty third line; 121 leaves one character for a
    // line of its own.
    EXPECT_EQ(TemplateSaveGameManager::Split(std::string(120, 'a'), 60).size(), 2u);
    const auto lines = TemplateSaveGameManager::Split(std::string(121, 'a'), 60);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "a");
}

TEST_F(DiagnosticExportTest, TheSupportBlockUnpacksToTheRecordWithBothDocumentTexts) {
    TemplateSaveGameManager& save = StartSave(true);
    for (int i = 0; i < 50; ++i) // long enough for several lines
        save.SetInt("Level" + std::to_string(i), i * 7919);
    const JsonValue record = Record(save.Export("Save Game Support"));
    ASSERT_TRUE(record.IsObject());
    std::vector<std::string> members;
    for (const auto& member : record.AsObject())
        members.push_back(member.first);
    EXPECT_EQ(members, (std::vector<std::string>{"i", "v", "p", "c", "d"}));
    EXPECT_EQ(record.Find("c")->AsText(), "Save Game Support");
    const JsonValue& d = *record.Find("d");
    EXPECT_EQ(d.Find("Memory Contents")->AsText(), save.CurrentGame()->Contents());
    // Nothing was saved after the start, so the store still has the empty document while the
    // memory text has the fifty levels.
    EXPECT_EQ(d.Find("Stored Contents")->AsText(), "{}");
}

TEST_F(DiagnosticExportTest, WithoutADocumentTheCommentCarriesTheEncodeError) {
    TemplateSaveGameManager& save = StartSave(false);
    // This start leaves no current document, so "Memory Contents" is left out and only the stored
    // text, here empty, is recorded.
    const JsonValue record = Record(save.Export("Save Game Support"));
    EXPECT_EQ(record.Find("c")->AsText().rfind("Save Game Support\nEncode Exception:\n", 0), 0u);
    const JsonValue& d = *record.Find("d");
    ASSERT_EQ(d.AsObject().size(), 1u);
    EXPECT_EQ(d.Find("Stored Contents")->AsText(), "");
}

TEST_F(DiagnosticExportTest, TheCrashBlockCarriesTheStoredValuesAndTheMarkerOnlyWhenGiven) {
    // No save manager is started in this test. The static Export takes the values from the
    // preference store, and the stored text's state decides "d": readable gives its values, absent
    // gives null, damaged gives an empty object with the reason and the raw text in the comment.
    store->Set(TemplateSaveGameManager::ContentsKey,
               R"({"Coins":2.5,"Seen":{"$type":"HashSet<String>","$values":["a"]}})");
    const std::runtime_error error("boom");
    const JsonValue plain = Record(TemplateSaveGameManager::Export(error, ""));
    const std::string comment = plain.Find("c")->AsText();
    EXPECT_EQ(comment.rfind("An exception was thrown\nException:\n", 0), 0u);
    EXPECT_NE(comment.find("boom"), std::string::npos);
    EXPECT_EQ(comment.find("\nMarker: "), std::string::npos);
    EXPECT_EQ(plain.Find("d")->Find("Coins")->AsReal(), 2.5);
    const JsonValue marked = Record(TemplateSaveGameManager::Export(error, "SetupScene"));
    EXPECT_NE(marked.Find("c")->AsText().find("\nMarker: SetupScene"), std::string::npos);

    store->Delete(TemplateSaveGameManager::ContentsKey);
    EXPECT_TRUE(Record(TemplateSaveGameManager::Export(error, "")).Find("d")->IsNull());

    store->Set(TemplateSaveGameManager::ContentsKey, "{\"Coins\":");
    const JsonValue damaged = Record(TemplateSaveGameManager::Export(error, ""));
    EXPECT_EQ(damaged.Find("d")->AsObject().size(), 0u);
    const std::string why = damaged.Find("c")->AsText();
    EXPECT_NE(why.find("\nDecode Exception:\n"), std::string::npos);
    EXPECT_NE(why.find("\nContents:\n{\"Coins\":"), std::string::npos);
}

TEST_F(DiagnosticExportTest, CharactersAbove255KeepOnlyTheirLowByte) {
    const JsonValue empty(JsonValue::Object{});
    // Searched as raw bytes instead of going through Record, since E9 followed by 08 is not valid
    // UTF-8.
    const std::string text = Unpack(TemplateSaveGameManager::Export(&empty, "é✈"));
    // é is U+00E9, kept as E9; ✈ is U+2708, reduced to 08.
    EXPECT_NE(text.find("\"c\":\"\xE9\x08\""), std::string::npos);
}

} // namespace
