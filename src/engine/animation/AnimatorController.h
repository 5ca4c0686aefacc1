#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <string>
#include <vector>

namespace Engine {

enum class ParameterType : std::uint8_t { Bool, Int, Float, Trigger };

/// A value an animator's transitions read. A bool and a trigger may share a name; other names are
/// unique among the parameters.
struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    double value = 0; // the starting value: 0 or 1 for bools and triggers
};

/// A test of one parameter. Content writes it as text: `Open` (a trigger or a true bool), `!Battle`
/// (a false bool), or `Number > 2` with one of `>`, `<`, `==`, `!=`.
struct AnimatorCondition {
    enum class Mode : std::uint8_t { Trigger, True, False, Greater, Less, Equal, NotEqual };
    std::string parameter;
    Mode mode = Mode::True;
    double threshold = 0;
    int index = -1; // of the parameter, once the controller is prepared
};

/// A way out of a state: to `to` when every condition holds and, with an exit time, once the state's
/// normalised time has reached it (from that fraction to the end of each loop, for exit times below 1).
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1; // normalised; none when negative
    float duration = 0;  // seconds of cross-fade
    bool toSelf = false; // for transitions from any state: may restart the state it leads to
    int target = -1;     // once prepared

    static void Describe(RecordBuilder<AnimatorTransition>& record);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip; // none for a state that only waits
    float speed = 1;
    std::string speedParameter;             // a float that multiplies the speed
    std::vector<Ref<DataAsset>> behaviours; // told when the state is entered
    std::vector<AnimatorTransition> transitions;
    int speedIndex = -1; // once prepared

    static void Describe(RecordBuilder<AnimatorState>& record);
};

/// How a layer lays its pose over the layers before it.
enum class LayerBlending : std::uint8_t {
    Override, // replaces what it writes, by its weight
    Additive  // adds its clips' changes from their first frame, by its weight
};

struct AnimatorLayer {
    std::string name;
    float weight = 1; // the first layer always counts fully
    LayerBlending blending = LayerBlending::Override;
    std::string defaultState; // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState; // checked before the current state's own
    int defaultIndex = 0;                     // once prepared

    static void Describe(RecordBuilder<AnimatorLayer>& record);
};

/// The states, transitions and parameters of an animator: a data asset, shared by every animator
/// that uses it.
class AnimatorController : public DataAsset {
    VANTREL_TYPE(AnimatorController, DataAsset)
public:
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    [[nodiscard]] const std::vector<AnimatorLayer>& Layers() const { return layers; }
    void AddParameter(AnimatorParameter parameter);
    void AddLayer(AnimatorLayer layer);

    /// The parameter of that name and type, or -1.
    [[nodiscard]] int FindParameter(std::string_view name, ParameterType type) const;
    /// The state of that name on a layer, or -1.
    [[nodiscard]] int FindState(int layer, std::string_view name) const;

    /// Links names to indices; throws ArgumentError naming what is missing. Done after loading and
    /// again after any change.
    void Prepare();
    [[nodiscard]] bool IsPrepared() const { return prepared; }
    /// Whether a transition's condition reads the parameter, once prepared.
    [[nodiscard]] bool IsTested(int parameter) const;

    void OnLoaded() override { Prepare(); }

private:
    static void Describe(TypeBuilder<AnimatorController>& type);
    void PrepareTransition(AnimatorTransition& transition, int layer, const std::string& from);
    void PrepareCondition(AnimatorCondition& condition, const std::string& where) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::uint8_t> tested; // one for each parameter
    bool prepared = false;
};

void ReadValue(AnimatorParameter& value, const Content::Node& node, ReadContext& context);
void ReadValue(AnimatorCondition& value, const Content::Node& node, ReadContext& context);

} // namespace Engine
