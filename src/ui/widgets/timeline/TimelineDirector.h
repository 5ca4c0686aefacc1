#pragma once

#include "engine/content/Node.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Codecs.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Timeline {

/// What resolves the names by which clips refer to objects of the scene: the director.
class IExposedPropertyTable {
public:
    virtual ~IExposedPropertyTable() = default;
    /// The object bound to `name`; null when none is.
    [[nodiscard]] virtual Engine::SceneObject* ResolveExposed(std::string_view name) const = 0;
};

/// A clip's reference to an object of the scene, by a name that the director binds to an object;
/// the reference resolves to that object, or to its component of class T.
template <typename T>
struct ExposedReference {
    std::string exposedName;

    [[nodiscard]] T* Resolve(const IExposedPropertyTable& table) const {
        Engine::SceneObject* object = exposedName.empty() ? nullptr : table.ResolveExposed(exposedName);
        if (!object)
            return nullptr;
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return object;
        else
            return object->GetComponent<T>();
    }
};

/// Written as the bound name.
template <typename T>
void ReadValue(ExposedReference<T>& value, const Engine::Content::Node& node, Engine::ReadContext&) {
    value.exposedName = node.IsNull() ? std::string() : node.Text();
}

/// One clip's run-time behaviour, made from its asset each time the director builds its graph and
/// dropped with the graph.
class Playable {
public:
    virtual ~Playable() = default;
    /// The timeline entered or resumed the clip.
    virtual void OnClipStart() {}
    /// Each frame while the clip is active, with the clip's local time and its duration.
    virtual void OnFrame(double localTime, double duration) {
        (void)localTime;
        (void)duration;
    }
    /// The timeline left, paused or stopped the clip; `seekedInEvaluation` after a seek outside
    /// playback.
    virtual void OnClipStop(bool seekedInEvaluation) { (void)seekedInEvaluation; }
};

class TimelineDirector;

/// A clip on the director's timeline: a component on an object below the director, with the
/// clip's start and duration in seconds and its authored settings.
class PlayableAsset : public Engine::Component {
    VANTREL_TYPE(PlayableAsset, Engine::Component)
public:
    /// The behaviour of this clip for the graph being built.
    [[nodiscard]] virtual std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) = 0;

    double start = 0;
    double duration = 1;

protected:
    static void Describe(Engine::TypeBuilder<PlayableAsset>& type);
};

/// Plays a cut-scene: the clips below its object, each active from its start for its duration.
/// Playing builds the graph (one behaviour per clip); every frame the timeline moves on by the
/// scaled frame time, starting, updating and stopping the clips it enters, crosses and leaves.
class TimelineDirector : public Engine::Component, public IExposedPropertyTable {
    VANTREL_TYPE(TimelineDirector, Engine::Component)
public:
    enum class WrapMode { None = 0, Hold = 1, Loop = 2 };

    struct Binding {
        std::string name;
        Engine::Ref<Engine::SceneObject> object;
        static void Describe(Engine::RecordBuilder<Binding>& record);
    };

    [[nodiscard]] Engine::SceneObject* ResolveExposed(std::string_view name) const override;
    void SetBinding(const std::string& name, Engine::SceneObject* object);

    /// Builds the graph afresh and plays from the start.
    void Play();
    /// Stops the active clips and drops the graph.
    void Stop();
    /// Stops the active clips where they are; `Resume` goes on.
    void Pause();
    void Resume();
    /// Seeks outside playback: the clips at `time` are started and shown there, the others stopped.
    void Evaluate(double time);

    [[nodiscard]] double Time() const { return time; }
    /// The end of the last clip.
    [[nodiscard]] double Duration() const;
    [[nodiscard]] bool IsPlaying() const { return playing; }

    void OnStarted() override;
    void Update() override;
    void OnDisabled() override;

    std::vector<Binding> exposedReferences;
    bool playOnStart = false;
    WrapMode wrapMode = WrapMode::None;

private:
    struct Clip {
        Engine::Ref<PlayableAsset> asset;
        std::unique_ptr<Playable> playable;
        bool active = false;
    };

    static void Describe(Engine::TypeBuilder<TimelineDirector>& type);
    void BuildGraph();
    void StepTo(double now, bool evaluating);
    void StopAll(bool evaluating);

    std::vector<Clip> clips;
    double time = 0;
    bool playing = false;
};

} // namespace Torvane::Timeline
