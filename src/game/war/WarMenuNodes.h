/*
 * Gives the war screen short ways to read and write its UI nodes. The setters take a plain pointer
 * and do nothing when it is null, whereas Find throws when a cell lacks the node asked for. The
 * rest prepares text for those nodes or gives the haptic answer to a press.
 */
#pragma once

#include "data/device/HapticFeedback.h"
#include "engine/base/Errors.h"
#include "game/war/UiDataPanelWarMenu.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <string>

/// The war screen's writes to its nodes: a node the screen lacks is passed over, so that a page
/// missing a control still works.
namespace Game::WarMenuNodes {

using Torvane::Ui::UiDataStorageNodeButton;
using Torvane::Ui::UiDataStorageNodeCell;
using Torvane::Ui::UiDataStorageNodeRawText;
using Torvane::Ui::UiDataStorageNodeSelectorToggle;
using Torvane::Ui::UiDataStorageNodeText;

inline std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Takes a node of the template cell and returns its counterpart in a cloned cell. T has to be
// named by the caller, while Node is deduced. The result is never null, so callers chain on it
// without a check.
template <typename T, typename Node>
T& Find(const UiDataStorageNodeCell& cell, const Node& templateNode) {
    T* found = cell.FindNode<T>(templateNode.Get());
    if (!found)
        throw Engine::InvalidOperationError("A cell of the war screen lacks a node");
    return *found;
}

inline void SetText(UiDataStorageNodeRawText* node, const std::string& text) {
    if (node)
        node->text.SetValue(text);
}

inline void SetPressable(UiDataStorageNodeButton* node, bool on) {
    if (node)
        node->pressEnabled.SetValue(on);
}

inline void SetToggle(UiDataStorageNodeSelectorToggle* node, bool on) {
    if (node)
        node->SetCurrentBooleanState(on);
}

inline void SetSprite(Torvane::Ui::UiDataStorageNodeImage* node, const std::string& sprite) {
    if (node)
        node->sprite.SetValue(sprite);
}

inline void AnimatorTrigger(Torvane::Ui::UiDataStorageNodeAnimator* node, const std::string& name) {
    if (node)
        node->triggerValue.SetValue(name);
}

inline void AnimatorBool(Torvane::Ui::UiDataStorageNodeAnimator* node, const std::string& name, bool value) {
    // Name and value go out in a single write, so one assignment tells the animator both which
    // flag is meant and its state.
    if (node)
        node->stringBoolValue.SetValue({name, value});
}

inline void SetAlpha(Torvane::Ui::UiDataStorageNodeCanvasGroup* node, float alpha) {
    if (node)
        node->alpha.SetValue(alpha);
}

inline void SetProgress(Torvane::Ui::UiDataStorageNodeProgress* node, float value) {
    if (node)
        node->SetProgress(value);
}

// Takes a fraction, not a percentage: 0.25 gives "+25%" and 0 gives "+0%". The plus sign is fixed
// text, so the input is expected not to be negative.
inline std::string Percent(float fraction) { return fmt::format("+{:.0f}%", fraction * 100.0f); }

// The light touch that answers a control of the war screen.
inline void Tap() { Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light); }

} // namespace Game::WarMenuNodes
