/*
 * Copies a parsed libfyaml tree into engine nodes. ParseYaml starts from text and ReadYaml from a
 * file; both build a document, hand its root to the recursive Convert and destroy the document
 * before returning. Scalar text and mapping keys are copied into strings on the way, so the result
 * does not lean on the destroyed document.
 */
#pragma once

// Reads YAML into content nodes for these tests, until the engine's own content reader is at hand.

#include "engine/content/Node.h"

#include <filesystem>
#include <libfyaml.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace RenderTests {

inline Engine::Content::Node Convert(fy_node* node, const std::shared_ptr<const std::string>& file) {
    using Engine::Content::Node;
    if (!node)
        return Node();
    Engine::Content::Location location{file, 0, 0};
    switch (fy_node_get_type(node)) {
    case FYNT_SCALAR: {
        if (const fy_mark* mark = fy_token_start_mark(fy_node_get_scalar_token(node)))
            location = {file, mark->line + 1, mark->column + 1};
        std::size_t length = 0;
        const char* text = fy_node_get_scalar(node, &length);
        const auto style = fy_node_get_style(node);
        const bool quoted = style == FYNS_SINGLE_QUOTED || style == FYNS_DOUBLE_QUOTED;
        // Only unquoted text can mean null: a bare ~ gives an empty node, while a quoted one stays
        // a scalar of one character.
        if (!quoted &&
            (length == 0 || std::string(text, length) == "~" || std::string(text, length) == "null"))
            return Node();
        Node scalar = Node::MakeScalar(std::string(text, length), location);
        scalar.SetQuoted(quoted);
        return scalar;
    }
    case FYNT_SEQUENCE: {
        Node sequence = Node::MakeSequence(location);
        // Must start as null, which tells libfyaml to begin at the first item.
        void* iterator = nullptr;
        while (fy_node* item = fy_node_sequence_iterate(node, &iterator))
            sequence.Add(Convert(item, file));
        return sequence;
    }
    case FYNT_MAPPING: {
        Node mapping = Node::MakeMapping(location);
        void* iterator = nullptr;
        while (fy_node_pair* pair = fy_node_mapping_iterate(node, &iterator)) {
            std::size_t length = 0;
            const char* key = fy_node_get_scalar(fy_node_pair_key(pair), &length);
            mapping.Add(std::string(key, length), Convert(fy_node_pair_value(pair), file));
        }
        return mapping;
    }
    }
    return Node();
}

inline Engine::Content::Node ParseYaml(const std::string& text, const std::string& name = "test.yaml") {
    fy_document* document = fy_document_build_from_string(nullptr, text.data(), text.size());
    if (!document)
        throw std::runtime_error("bad YAML in " + name);
    Engine::Content::Node root =
        Convert(fy_document_root(document), std::make_shared<const std::string>(name));
    fy_document_destroy(document);
    return root;
}

inline Engine::Content::Node ReadYaml(const std::filesystem::path& file) {
    fy_document* document = fy_document_build_from_file(nullptr, file.string().c_str());
    if (!document)
        throw std::runtime_error("cannot read " + file.string());
    // Locations carry the bare file name, without its folders.
    Engine::Content::Node root =
        Convert(fy_document_root(document), std::make_shared<const std::string>(file.filename().string()));
    fy_document_destroy(document);
    return root;
}

inline std::filesystem::path ContentDir() {
    // The environment variable wins over the source path fixed at build time.
    const char* dir = std::getenv("VANTREL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
}

} // namespace RenderTests
