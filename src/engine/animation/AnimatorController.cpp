/*
 * Reads the parameters and conditions of animator controllers from content nodes and turns the
 * names in a controller into indices that Animator can use directly. ReadValue parses a condition
 * without knowing which parameters exist; Prepare later checks the whole controller, resolves
 * targets, default states, speed parameters and conditions, and records which parameters the
 * conditions read. FindState and FindParameter return the first match or -1, and the duplicate
 * checks in Prepare make that match the only one. Adding a parameter or a layer clears `prepared`,
 * and Prepare must run again before the indices are relied on.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Errors.h"
#include "engine/content/Node.h"
#include "engine/types/Register.h"

#include <cstring>
#include <fmt/format.h>

VANTREL_ENUM(Engine::ParameterType, Bool, Int, Float, Trigger)
VANTREL_ENUM(Engine::LayerBlending, Override, Additive)
VANTREL_REGISTER(Engine::AnimatorController)

namespace Engine {

namespace {

using Content::Node;
using Mode = AnimatorCondition::Mode;

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Triggers have names of their own: a Trigger and a Bool may both be called Jump, but a Bool and a
// Float may not.
bool SharesNamespace(ParameterType a, ParameterType b) {
    return (a == ParameterType::Trigger) == (b == ParameterType::Trigger);
}

} // namespace

void AnimatorTransition::Describe(RecordBuilder<AnimatorTransition>& record) {
    record.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("toSelf", &AnimatorTransition::toSelf);
}

// `speedIndex` is not registered because Prepare derives it from `speedParameter`; the same goes
// for a transition's `target` and a layer's `defaultIndex`.
void AnimatorState::Describe(RecordBuilder<AnimatorState>& record) {
    record.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("behaviours", &AnimatorState::behaviours)
        .Field("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(RecordBuilder<AnimatorLayer>& record) {
    record.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("blending", &AnimatorLayer::blending)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("anyState", &AnimatorLayer::anyState);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

void ReadValue(AnimatorParameter& value, const Node& node, ReadContext&) {
    if (!node.IsMapping())
        node.Fail("expected a parameter: {name: ..., type: bool, int, float or trigger, value: ...}");
    // Keys are checked first, so a misspelt one fails at its own entry instead of silently leaving
    // a default in place.
    for (const auto& [key, entry] : node.Entries())
        if (key != "name" && key != "type" && key != "value")
            entry.Fail(fmt::format("unknown key '{}' of a parameter", key));
    value.name = node.At("name").Text();
    value.type = static_cast<ParameterType>(ReadEnumValue(typeid(ParameterType), node.At("type")));
    value.value = 0;
    if (const Node* start = node.Find("value")) {
        const bool flag = value.type == ParameterType::Bool || value.type == ParameterType::Trigger;
        value.value = flag ? (start->AsBool() ? 1.0 : 0.0) : start->AsDouble();
        // The number is read both as a double and as an integer, and a start value for which the
        // two differ is refused.
        if (value.type == ParameterType::Int && value.value != static_cast<double>(start->AsInt()))
            start->Fail("expected a whole number");
    }
}

// The parameter's type is not known here, so a bare name is stored as True, and PrepareCondition
// makes it Trigger if a trigger has that name.
void ReadValue(AnimatorCondition& value, const Node& node, ReadContext&) {
    const std::string text = Trim(node.Text());
    value = AnimatorCondition{};
    for (const auto& [symbol, mode] : {std::pair{"==", Mode::Equal}, std::pair{"!=", Mode::NotEqual},
                                       std::pair{">", Mode::Greater}, std::pair{"<", Mode::Less}}) {
        const auto at = text.find(symbol);
        if (at == std::string::npos)
            continue;
        // `Speed > 1.5` gives the parameter `Speed`, mode Greater and threshold 1.5.
        value.parameter = Trim(std::string_view(text).substr(0, at));
        value.mode = mode;
        const Node number = Node::MakeScalar(Trim(std::string_view(text).substr(at + std::strlen(symbol))),
                                             node.GetLocation());
        // The words become 1 and 0, the numbers that Bool parameters hold, so `Grounded == true`
        // is an ordinary comparison.
        value.threshold = number.Text() == "true" || number.Text() == "false" ? (number.AsBool() ? 1 : 0)
                                                                              : number.AsDouble();
        break;
    }
    // Handles the forms without an operator: `!Grounded` becomes mode False on `Grounded`. An
    // empty text or a lone `!` leaves no name and fails below.
    if (value.parameter.empty()) {
        value.mode = !text.empty() && text[0] == '!' ? Mode::False : Mode::True;
        value.parameter = Trim(value.mode == Mode::False ? std::string_view(text).substr(1) : text);
    }
    if (value.parameter.empty())
        node.Fail(fmt::format("'{}' is no condition; write Name, !Name or Name > 1", text));
}

void AnimatorController::AddParameter(AnimatorParameter parameter) {
    parameters.push_back(std::move(parameter));
    prepared = false;
}

void AnimatorController::AddLayer(AnimatorLayer layer) {
    layers.push_back(std::move(layer));
    prepared = false;
}

// The name alone would not do, because a trigger may share it with a parameter of another type.
int AnimatorController::FindParameter(std::string_view name, ParameterType type) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].type == type && parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Can run again after changes, working out each index anew. `prepared` is set at the very end, so
// if the first run throws, it stays false and the next Animator::Start tries again.
void AnimatorController::Prepare() {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (parameters[i].name == parameters[j].name &&
                SharesNamespace(parameters[i].type, parameters[j].type))
                throw ArgumentError(fmt::format("animator '{}': parameter '{}' is declared twice", Name(),
                                                parameters[i].name));
    for (std::size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        const int layerIndex = static_cast<int>(l);
        // FindState returns the first match, so a different index means an earlier state has the
        // name: in [Idle, Run, Idle] the search for state 2 finds 0.
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            if (FindState(layerIndex, layer.states[s].name) != static_cast<int>(s))
                throw ArgumentError(fmt::format("animator '{}', layer '{}': state '{}' is declared twice",
                                                Name(), layer.name, layer.states[s].name));
        // An empty name picks the first state. A layer without states also gets 0 then, and
        // Animator::Start enters nothing there.
        layer.defaultIndex = layer.defaultState.empty() ? 0 : FindState(layerIndex, layer.defaultState);
        if (layer.defaultIndex < 0)
            throw ArgumentError(fmt::format("animator '{}', layer '{}': no state named '{}'", Name(),
                                            layer.name, layer.defaultState));
        for (AnimatorTransition& transition : layer.anyState)
            PrepareTransition(transition, layerIndex, "any state");
        for (AnimatorState& state : layer.states) {
            for (AnimatorTransition& transition : state.transitions)
                PrepareTransition(transition, layerIndex, state.name);
            // Cleared first so that an index from an earlier run does not outlive a name that is
            // now empty; with -1, StateSpeed uses a factor of 1.
            state.speedIndex = -1;
            if (!state.speedParameter.empty() &&
                (state.speedIndex = FindParameter(state.speedParameter, ParameterType::Float)) < 0)
                throw ArgumentError(fmt::format("animator '{}', state '{}': no float parameter '{}'", Name(),
                                                state.name, state.speedParameter));
        }
    }
    // This comes after all conditions have been resolved, as their indices are used as subscripts.
    // With parameters [Speed, Jump] and `Jump` as the only condition, `tested` becomes [0, 1]. A
    // parameter that only drives a state's speed stays 0.
    tested.assign(parameters.size(), 0);
    for (const AnimatorLayer& layer : layers) {
        const auto markTested = [&](const std::vector<AnimatorTransition>& transitions) {
            for (const AnimatorTransition& transition : transitions)
                for (const AnimatorCondition& condition : transition.conditions)
                    tested[static_cast<std::size_t>(condition.index)] = 1;
        };
        markTested(layer.anyState);
        for (const AnimatorState& state : layer.states)
            markTested(state.transitions);
    }
    prepared = true;
}

// An index beyond `tested`, as for a parameter added since the last Prepare, counts as not tested.
bool AnimatorController::IsTested(int parameter) const {
    return parameter >= 0 && static_cast<std::size_t>(parameter) < tested.size() &&
           tested[static_cast<std::size_t>(parameter)] != 0;
}

void AnimatorController::PrepareTransition(AnimatorTransition& transition, int layer,
                                           const std::string& from) {
    // The target is searched in the transition's own layer, so a transition cannot lead to another
    // layer.
    transition.target = FindState(layer, transition.to);
    const std::string where =
        fmt::format("animator '{}', transition from {} to '{}'", Name(), from, transition.to);
    if (transition.target < 0)
        throw ArgumentError(where + ": no such state");
    for (AnimatorCondition& condition : transition.conditions)
        PrepareCondition(condition, where);
}

void AnimatorController::PrepareCondition(AnimatorCondition& condition, const std::string& where) const {
    const std::string& name = condition.parameter;
    condition.index = -1;
    // A trigger wins over a Bool of the same name. Mode Trigger is taken as input too, since an
    // earlier run may have set it, and goes back to True if no trigger has the name any more.
    if (condition.mode == Mode::True || condition.mode == Mode::Trigger) {
        condition.index = FindParameter(name, ParameterType::Trigger);
        condition.mode = condition.index >= 0 ? Mode::Trigger : Mode::True;
    }
    // Does nothing once a trigger was found. Comparisons can read a Bool, Int or Float but not a
    // Trigger, and `!Name` looks among Bools only. These three types share one namespace, so their
    // order here does not decide the result.
    for (const ParameterType type : {ParameterType::Bool, ParameterType::Int, ParameterType::Float})
        if (condition.index < 0 && (condition.mode != Mode::False || type == ParameterType::Bool))
            condition.index = FindParameter(name, type);
    // A bare name can have found an Int or Float above; it is refused here because it gives no
    // number to compare with.
    if (condition.index < 0 ||
        ((condition.mode == Mode::True || condition.mode == Mode::False) &&
         parameters[static_cast<std::size_t>(condition.index)].type != ParameterType::Bool))
        throw ArgumentError(fmt::format("{}: no parameter '{}' that the condition can test", where, name));
}

} // namespace Engine
