/*
 * Turns YAML text into the engine's content nodes through libfyaml. Load reads a file and hands
 * its text to Parse, which builds the library's document and lets Convert walk it from the root.
 * Convert calls itself for list items and mapping values, and asks Where for the place of the node
 * at hand. The place of the parent or key travels down as the fallback. Keys and texts are copied
 * into std::string, so the nodes outlive the document.
 */
#pragma once

// A small reader from YAML text to content nodes, enough for the sound tests.
#include "engine/base/Errors.h"
#include "engine/content/Node.h"

#include <fstream>
#include <libfyaml.h>
#include <memory>
#include <sstream>
#include <string>

namespace YamlForTests {

/// Where a scalar starts; a list or mapping is placed at its first scalar, or at `fallback` when empty.
inline Engine::Content::Location Where(fy_node* node, const Engine::Content::Location& fallback) {
    void* iterator = nullptr;
    if (fy_node_is_mapping(node)) {
        fy_node_pair* pair = fy_node_mapping_iterate(node, &iterator);
        return pair ? Where(fy_node_pair_key(pair), fallback) : fallback;
    }
    if (fy_node_is_sequence(node)) {
        fy_node* item = fy_node_sequence_iterate(node, &iterator);
        return item ? Where(item, fallback) : fallback;
    }
    // libfyaml counts lines and columns from 0 and Location counts from 1, so a scalar at the very
    // start of the text is at 1:1.
    const fy_mark* mark = fy_token_start_mark(fy_node_get_scalar_token(node));
    return mark ? Engine::Content::Location{fallback.file, mark->line + 1, mark->column + 1} : fallback;
}

inline Engine::Content::Node Convert(fy_node* node, const Engine::Content::Location& fallback) {
    using Engine::Content::Node;
    const Engine::Content::Location location = Where(node, fallback);
    if (fy_node_is_mapping(node)) {
        Node mapping = Node::MakeMapping(location);
        void* iterator = nullptr;
        while (fy_node_pair* pair = fy_node_mapping_iterate(node, &iterator)) {
            std::size_t length = 0;
            const char* key = fy_node_get_scalar(fy_node_pair_key(pair), &length);
            mapping.Add(std::string(key, length),
                        Convert(fy_node_pair_value(pair), Where(fy_node_pair_key(pair), location)));
        }
        return mapping;
    }
    if (fy_node_is_sequence(node)) {
        Node sequence = Node::MakeSequence(location);
        void* iterator = nullptr;
        while (fy_node* item = fy_node_sequence_iterate(node, &iterator))
            sequence.Add(Convert(item, location));
        return sequence;
    }
    std::size_t length = 0;
    // Only text and place are kept, so a quoted "5" and a plain 5 give the same node.
    const char* text = fy_node_get_scalar(node, &length);
    return Node::MakeScalar(std::string(text ? text : "", length), location);
}

inline Engine::Content::Node Parse(const std::string& text, const std::string& fileName = "test.yaml") {
    std::unique_ptr<fy_document, decltype(&fy_document_destroy)> document(
        fy_document_build_from_string(nullptr, text.data(), text.size()), fy_document_destroy);
    if (!document)
        throw Engine::FormatError(fileName + ": not valid YAML");
    return Convert(fy_document_root(document.get()), {std::make_shared<const std::string>(fileName), 1, 1});
}

inline Engine::Content::Node Load(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

} // namespace YamlForTests
