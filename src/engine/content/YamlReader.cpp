/*
 * Turns YAML text into a Node tree by feeding libfyaml's events one at a time to TreeBuilder. Take
 * sends each event to its handler, and collections that are still open wait as frames on a stack.
 * A finished node goes through Place, which records its anchor and hands it to the innermost frame
 * or makes it the root. Merges are held back until their mapping closes, since explicit keys win
 * wherever they stand. Finish moves the tree out, so it comes last, after the check for syntax
 * errors.
 */
#include "engine/content/YamlReader.h"

#include "engine/base/Errors.h"
#include "engine/content/SourceFile.h"

#include <fmt/format.h>
#include <libfyaml.h>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine::Content {

namespace {

using FileName = std::shared_ptr<const std::string>;

/// Mappings this large find duplicate keys through a hash index instead of a scan.
constexpr std::size_t IndexedMappingSize = 16;

// In `{a: 1, <<: *base, c: 3}` the position is 1, because one entry was written before the merge;
// the merged entries end up between `a` and `c`.
struct PendingMerge {
    std::size_t position; // index of the explicit entry the merged ones go before
    Node source;
};

/// A sequence or mapping whose end has not been read yet.
struct Frame {
    Node node;
    std::string anchor;
    std::optional<Node> key; // a key waiting for its value
    std::vector<PendingMerge> merges;
    // Runs parallel to the entries of `node`, so both must grow together; a merge key is in
    // neither.
    std::vector<int> keyLines;                          // line of each entry's key
    std::unordered_map<std::string, std::size_t> index; // key to entry, once the mapping is large

    [[nodiscard]] std::optional<std::size_t> FindEntry(const std::string& name);
};

std::optional<std::size_t> Frame::FindEntry(const std::string& name) {
    const auto& entries = node.Entries();
    if (entries.size() < IndexedMappingSize) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == name)
                return i;
        return std::nullopt;
    }
    // Built by the first lookup that finds 16 entries. From then on AddEntry adds each new key, so
    // the index keeps up with the entries.
    if (index.empty())
        for (std::size_t i = 0; i < entries.size(); ++i)
            index.emplace(entries[i].first, i);
    const auto found = index.find(name);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

// A missing token, such as an absent anchor, gives empty text. The view points at the token's
// text, so whatever outlives the event must be copied.
std::string_view TokenText(fy_token* token) {
    std::size_t length = 0;
    const char* text = token ? fy_token_get_text(token, &length) : nullptr;
    return text ? std::string_view(text, length) : std::string_view();
}

bool IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Builds the tree from the parser's events, resolving anchors and merges as it goes.
class TreeBuilder {
public:
    explicit TreeBuilder(FileName file) : file(std::move(file)), last{this->file, 1, 1} {}

    void Take(fy_event& event);
    Node Finish();

private:
    Location At(const fy_mark* mark);
    void CheckTag(fy_token* tag, const Location& location) const;
    void Open(Node node, fy_token* anchor);
    void Close();
    void Scalar(fy_event& event);
    void Alias(fy_event& event);
    void Place(Node node, std::string_view anchor);
    void AddEntry(Frame& frame, Node key, Node value);
    [[nodiscard]] static Node Merged(Frame& frame);
    static void MergeFrom(Node& result, const Node& explicitEntries, const Node& source);

    FileName file;
    Location last; // the latest known position, for values that have none of their own
    std::vector<Frame> stack;
    std::unordered_map<std::string, Node> anchors;
    std::optional<Node> root;
    int documents = 0;
};

void TreeBuilder::Take(fy_event& event) {
    switch (event.type) {
    case FYET_DOCUMENT_START: {
        const Location location = At(fy_event_start_mark(&event));
        if (++documents > 1)
            location.Fail("a second document; a content file holds one");
        break;
    }
    case FYET_MAPPING_START:
        // The call to At also moves `last` to this event, and MakeMapping reads `last` below, so
        // this line must stay ahead of Open.
        CheckTag(event.mapping_start.tag, At(fy_event_start_mark(&event)));
        Open(Node::MakeMapping(last), event.mapping_start.anchor);
        break;
    case FYET_SEQUENCE_START:
        CheckTag(event.sequence_start.tag, At(fy_event_start_mark(&event)));
        Open(Node::MakeSequence(last), event.sequence_start.anchor);
        break;
    case FYET_MAPPING_END:
    case FYET_SEQUENCE_END:
        Close();
        break;
    case FYET_SCALAR:
        Scalar(event);
        break;
    case FYET_ALIAS:
        Alias(event);
        break;
    default:
        break;
    }
}

Node TreeBuilder::Finish() {
    // Without a document `root` is never set, and a file holding just `~` has a null root; both
    // are reported as empty.
    if (!root || root->IsNull())
        Location{file, 1, 1}.Fail("the file is empty");
    return std::move(*root);
}

Location TreeBuilder::At(const fy_mark* mark) {
    // The parser counts lines and columns from 0, locations count from 1. With no usable mark the
    // previous position stands in.
    if (mark && mark->line >= 0)
        last = Location{file, mark->line + 1, mark->column + 1};
    return last;
}

void TreeBuilder::CheckTag(fy_token* tag, const Location& location) const {
    if (tag)
        location.Fail(fmt::format("tags such as '{}' are not used in content files", TokenText(tag)));
}

void TreeBuilder::Open(Node node, fy_token* anchor) {
    // The new node is not linked to its parent yet. Close does that, and until then the parent's
    // key keeps waiting.
    stack.push_back(Frame{std::move(node), std::string(TokenText(anchor)), {}, {}, {}, {}});
}

void TreeBuilder::Close() {
    // The frame must leave the stack first, because Place gives the node to the frame on top,
    // which now has to be the parent. The anchor is recorded only at this point, after merging, so
    // aliases get the merged mapping and cannot refer to a collection that is still open.
    Frame frame = std::move(stack.back());
    stack.pop_back();
    Place(Merged(frame), frame.anchor);
}

void TreeBuilder::Scalar(fy_event& event) {
    const Location location = At(fy_event_start_mark(&event));
    CheckTag(event.scalar.tag, location);
    fy_token* token = event.scalar.value;
    const std::string_view text = TokenText(token);
    // Every style but plain counts as quoted, block scalars included. Such text is never null: `a:
    // ""` holds empty text, `a:` holds null.
    const bool quoted = token && fy_token_scalar_style(token) != FYSS_PLAIN;
    // A scalar is a key when the innermost mapping has none waiting. Keys stay text even if they
    // look like null, so `null: 1` has the key "null".
    const bool isKey = !stack.empty() && stack.back().node.IsMapping() && !stack.back().key;
    Node node = !quoted && !isKey && IsNullWord(text) ? Node::MakeNull(location)
                                                      : Node::MakeScalar(std::string(text), location);
    node.SetQuoted(quoted);
    Place(std::move(node), TokenText(event.scalar.anchor));
}

void TreeBuilder::Alias(fy_event& event) {
    const Location location = At(fy_event_start_mark(&event));
    const std::string name(TokenText(event.alias.anchor));
    const auto found = anchors.find(name);
    if (found == anchors.end())
        location.Fail(fmt::format("no anchor '&{}' before this alias", name));
    // The anchor argument is empty, since an alias defines no name of its own.
    Place(found->second, {});
}

void TreeBuilder::Place(Node node, std::string_view anchor) {
    // An anchor name used again replaces the earlier node, so an alias gets the latest one before
    // it.
    if (!anchor.empty())
        anchors.insert_or_assign(std::string(anchor), node);
    if (stack.empty()) {
        root = std::move(node);
        return;
    }
    Frame& top = stack.back();
    // For `a: [1]`, the scalar `a` becomes the mapping's waiting key, `1` joins the sequence on
    // top, and the closed sequence then arrives as the value of `a`.
    if (top.node.IsSequence()) {
        top.node.Add(std::move(node));
    } else if (!top.key) {
        if (!node.IsScalar())
            node.Fail("a key must be a single name");
        top.key = std::move(node);
    } else {
        Node key = std::move(*top.key);
        top.key.reset();
        AddEntry(top, std::move(key), std::move(node));
    }
}

void TreeBuilder::AddEntry(Frame& frame, Node key, Node value) {
    const std::string& name = key.Text();
    // A quoted "<<" is an ordinary key. Returning here keeps merges out of the duplicate check, so
    // one mapping may hold several.
    if (!key.IsQuoted() && name == "<<") {
        frame.merges.push_back({frame.node.Size(), std::move(value)});
        return;
    }
    if (const auto existing = frame.FindEntry(name))
        key.Fail(fmt::format("'{}' is written twice in this mapping, first on line {}", name,
                             frame.keyLines[*existing]));
    // An empty index means FindEntry still scans. Otherwise the key is stored with the slot it is
    // about to take, so this must happen before the entry is added.
    if (!frame.index.empty())
        frame.index.emplace(name, frame.node.Size());
    frame.keyLines.push_back(key.GetLocation().line);
    frame.node.Add(name, std::move(value));
}

Node TreeBuilder::Merged(Frame& frame) {
    if (frame.merges.empty())
        return std::move(frame.node);
    Node result = Node::MakeMapping(frame.node.GetLocation());
    std::size_t next = 0;
    // Applies, in file order, the merges written before entry `position`. `next` only moves
    // forward, so none is applied twice.
    const auto mergeUpTo = [&](std::size_t position) {
        for (; next < frame.merges.size() && frame.merges[next].position <= position; ++next)
            MergeFrom(result, frame.node, frame.merges[next].source);
    };
    for (std::size_t i = 0; i < frame.node.Entries().size(); ++i) {
        mergeUpTo(i);
        result.Add(frame.node.Entries()[i].first, frame.node.Entries()[i].second);
    }
    // Merges written after the last entry have the entry count as their position, which the loop
    // does not reach.
    mergeUpTo(frame.node.Entries().size());
    return result;
}

void TreeBuilder::MergeFrom(Node& result, const Node& explicitEntries, const Node& source) {
    if (source.IsSequence()) {
        for (const Node& item : source.Items())
            MergeFrom(result, explicitEntries, item);
        return;
    }
    if (!source.IsMapping())
        source.Fail("'<<' merges a mapping or a list of mappings");
    // Explicit keys win even when written later, and among merges the first to bring a key wins.
    // With an explicit `a: 1` and the sources `{a: 9, b: 2}` and `{b: 5}`, the result has `a` as 1
    // and `b` as 2.
    for (const auto& [key, value] : source.Entries())
        if (!explicitEntries.Find(key) && !result.Find(key))
            result.Add(key, value);
}

struct ParserDeleter {
    void operator()(fy_parser* parser) const { fy_parser_destroy(parser); }
};

struct DiagnosticsDeleter {
    void operator()(fy_diag* diagnostics) const { fy_diag_destroy(diagnostics); }
};

void DiscardOutput(fy_diag*, void*, const char*, std::size_t) {}

/// Diagnostics that are collected for the error message instead of being printed.
std::unique_ptr<fy_diag, DiagnosticsDeleter> MakeDiagnostics() {
    fy_diag_cfg config;
    fy_diag_cfg_default(&config);
    config.fp = nullptr;
    config.output_fn = DiscardOutput;
    config.level = FYET_ERROR;
    config.colorize = false;
    std::unique_ptr<fy_diag, DiagnosticsDeleter> diagnostics(fy_diag_create(&config));
    if (!diagnostics)
        throw IoError("cannot set up the YAML reader");
    // FailSyntax depends on this: with nothing collected it could give only its fallback message
    // and location.
    fy_diag_set_collect_errors(diagnostics.get(), true);
    return diagnostics;
}

[[noreturn]] void FailSyntax(fy_diag* diagnostics, const Location& fallback) {
    void* iterator = nullptr;
    if (const fy_diag_error* error = fy_diag_errors_iterate(diagnostics, &iterator))
        Location{fallback.file, error->line, error->column}.Fail(error->msg ? error->msg : "malformed YAML");
    fallback.Fail("malformed YAML");
}

} // namespace

Node YamlReader::Parse(std::string_view text, std::shared_ptr<const std::string> file) {
    // The mark is dropped before anything counts columns, so the first line starts at column 1 of
    // the real text.
    text = WithoutByteOrderMark(text);
    CheckUtf8(text, file);
    // Declared before the parser, whose configuration points to it, and therefore destroyed after
    // it.
    const auto diagnostics = MakeDiagnostics();
    fy_parse_cfg config{};
    config.flags = static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | FYPCF_JSON_NONE);
    config.diag = diagnostics.get();
    const std::unique_ptr<fy_parser, ParserDeleter> parser(fy_parser_create(&config));
    if (!parser || fy_parser_set_string(parser.get(), text.data(), text.size()) != 0)
        throw IoError("cannot set up the YAML reader");

    TreeBuilder builder(file);
    const auto freeEvent = [&parser](fy_event* event) { fy_parser_event_free(parser.get(), event); };
    while (true) {
        const std::unique_ptr<fy_event, decltype(freeEvent)> event(fy_parser_parse(parser.get()), freeEvent);
        // No event means either the end of the stream or a syntax error; the check after the loop
        // tells them apart.
        if (!event)
            break;
        builder.Take(*event);
    }
    // Must come before Finish, which would otherwise report broken text as empty or return the
    // part of the tree built so far.
    if (fy_parser_get_stream_error(parser.get()))
        FailSyntax(diagnostics.get(), Location{file, 1, 1});
    return builder.Finish();
}

Node YamlReader::Read(const std::filesystem::path& path) {
    const SourceFile source = ReadSourceFile(path);
    return Parse(source.text, source.name);
}

} // namespace Engine::Content
