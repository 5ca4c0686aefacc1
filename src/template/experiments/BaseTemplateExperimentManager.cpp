/*
 * Builds the experiment variables, owns them in one ordered list by id and hands remote texts to
 * them. Initialise creates the template's variables, then the game's, and only then runs the base
 * class's own step; the typed creation methods all end in Create. After that the work goes by id:
 * SetExperimentVariant and ClearExperimentVariant look a variable up with FindVariable and leave
 * the parsing and storing to it. The variables call back into this manager for the saved game,
 * which is found by type among the initialiser's managers, as is analytics.
 */
#include "template/experiments/BaseTemplateExperimentManager.h"

#include "core/managers/Initialiser.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/analytics/TemplateAnalyticsManager.h"

VANTREL_REGISTER(Template::BaseTemplateExperimentManager)
VANTREL_REGISTER(Template::StandaloneExperimentManager)

namespace Template {

namespace {

/// The first manager of the initialiser that is a T; fails when there is none.
template <typename T>
T& ManagerOf(Torvane::Initialiser* initialiser, const char* what) {
    // A null initialiser ends in the same error as a missing manager. The cast also accepts
    // subclasses of T, and the search runs again on each call because nothing is cached.
    if (initialiser)
        for (Torvane::BaseManager* each : initialiser->AcquiredManagers())
            if (auto* match = dynamic_cast<T*>(each))
                return *match;
    throw Engine::InvalidOperationError(std::string("The experiment manager has no ") + what);
}

} // namespace

// Emptying the list destroys the variables it owns, so creating them again does not run into the
// duplicate check in Create. References returned by earlier creation calls end here too.
void BaseTemplateExperimentManager::OnInitialise() {
    ExperimentManager::OnInitialise();
    variableMap.clear();
}

void BaseTemplateExperimentManager::Initialise(const TemplateExperimentDefaults& defaults,
                                               const std::function<void()>& createCustomVariables) {
    CreateVariables(defaults);
    if (createCustomVariables)
        createCustomVariables();
    // This has to come last: SetExperimentVariant drops a text whose id is not registered, so a
    // variable created later would miss a text applied in this step.
    ExperimentManager::Initialise();
}

Torvane::Analytics::AnalyticsManager& BaseTemplateExperimentManager::GetAnalyticsManager() {
    return GetTemplateAnalyticsManager();
}

TemplateAnalyticsManager& BaseTemplateExperimentManager::GetTemplateAnalyticsManager() {
    return ManagerOf<TemplateAnalyticsManager>(GetInitialiser(), "analytics manager");
}

Torvane::SaveGameManager& BaseTemplateExperimentManager::GetSaveGameManager() {
    return ManagerOf<Torvane::SaveGameManager>(GetInitialiser(), "save-game manager");
}

// The accessors in the header dereference these pointers unchecked, so they can be used only after
// this has run; an override that does not call it leaves them null. Each variable is created with
// true and therefore starts at its default, not at a stored text.
void BaseTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    const TemplateExperimentDefaults::SegmentDefaults& segments = defaults.segmentDefaults;
    advertsDisabled = &CreateBooleanVariable("ads_disab", defaults.advertsDisabled, true);
    bannersEnabled = &CreateBooleanVariable("bann_enab", defaults.bannersEnabled, true);
    interstitialsEnabled = &CreateBooleanVariable("inter_enab", defaults.interstitialsEnabled, true);
    rewardedVideosEnabled = &CreateBooleanVariable("rvs_enab", defaults.rewardedVideosEnabled, true);
    // This id has exactly 12 characters, the most that the Variable constructor accepts; one more
    // would throw.
    bypassRewardedVideos = &CreateBooleanVariable("rvs_bypassed", defaults.bypassRewardedVideos, true);
    advertInterval = &CreateDoubleVariable("ad_interval", defaults.advertInterval, true);
    advertBlockTime = &CreateDoubleVariable("ad_blktme", defaults.advertBlockTime, true);
    firstSessionAdvertBlockTime =
        &CreateDoubleVariable("ad_blktme_1", defaults.firstSessionAdvertBlockTime, true);
    interstitalsDisabledSegment =
        &CreateWildcardVariable("no_inter_seg", segments.interstitialsDisabledSegment, true);
    bannersDisabledSegment = &CreateWildcardVariable("no_bann_seg", segments.bannersDisabledSegment, true);
    rewardedVideoDisabledSegment =
        &CreateWildcardVariable("no_rvs_seg", segments.rewardedVideosDisabledSegment, true);
    rewardedVideoBypassedSegment =
        &CreateWildcardVariable("byp_rvs_seg", segments.rewardedVideosBypassedSegment, true);
}

template <typename V, typename T>
V& BaseTemplateExperimentManager::Create(const std::string& key, T defaultValue, bool useStoredValue) {
    // Construction comes before the duplicate check, so an id that is too long fails with the
    // length error first. The unique_ptr frees the variable if a later step throws.
    auto variable = std::make_unique<V>(*this, key, std::move(defaultValue));
    if (FindVariable(key))
        throw Engine::DuplicateKeyError("An experiment variable with the id " + key +
                                        " is already registered");
    // This waits until the object is complete, because reading the stored text goes through V's
    // virtual SetValue and Assign.
    if (!useStoredValue)
        variable->UseStoredValue();
    // The list holds pointers, so the variables stay in place when it grows and the returned
    // references remain valid.
    V& made = *variable;
    variableMap.emplace_back(key, std::move(variable));
    return made;
}

IVariableOf<std::string>& BaseTemplateExperimentManager::CreateStringVariable(const std::string& key,
                                                                              const std::string& defaultValue,
                                                                              bool useStoredValue) {
    return Create<StringVariable>(key, defaultValue, useStoredValue);
}

IVariableOf<std::string>&
BaseTemplateExperimentManager::CreateWildcardVariable(const std::string& key, const std::string& defaultValue,
                                                      bool useStoredValue) {
    return Create<WildcardVariable>(key, defaultValue, useStoredValue);
}

IVariableOf<Torvane::VersionNumber>& BaseTemplateExperimentManager::CreateVersionNumberVariable(
    const std::string& key, const std::vector<std::int32_t>& defaultValue, bool useStoredValue) {
    std::string text;
    // The parts are joined with dots, so {1, 4, 2} becomes "1.4.2". An empty list leaves the text
    // empty, and "0" is used instead.
    for (const std::int32_t part : defaultValue)
        text += (text.empty() ? "" : ".") + std::to_string(part);
    return Create<VersionNumberVariable>(key, Torvane::VersionNumber(text.empty() ? "0" : text),
                                         useStoredValue);
}

IVariableOf<std::int32_t>& BaseTemplateExperimentManager::CreateIntegerVariable(const std::string& key,
                                                                                std::int32_t defaultValue,
                                                                                bool useStoredValue) {
    return Create<IntegerVariable>(key, defaultValue, useStoredValue);
}

IVariableOf<double>& BaseTemplateExperimentManager::CreateDoubleVariable(const std::string& key,
                                                                         double defaultValue,
                                                                         bool useStoredValue) {
    return Create<DoubleVariable>(key, defaultValue, useStoredValue);
}

IVariableOf<bool>& BaseTemplateExperimentManager::CreateBooleanVariable(const std::string& key,
                                                                        bool defaultValue,
                                                                        bool useStoredValue) {
    return Create<BooleanVariable>(key, defaultValue, useStoredValue);
}

IVariableOf<glm::vec2>& BaseTemplateExperimentManager::CreateVector2Variable(const std::string& key, float x,
                                                                             float y, bool useStoredValue) {
    return Create<Vector2Variable>(key, glm::vec2(x, y), useStoredValue);
}

// A linear search is enough for a unique result, since Create refuses an id that is already in the
// list.
IVariable* BaseTemplateExperimentManager::FindVariable(const std::string& id) const {
    for (const auto& [key, variable] : variableMap)
        if (key == id)
            return variable.get();
    return nullptr;
}

// The ids come out in the order of creation, because the list is only ever appended to or emptied.
std::vector<std::string> BaseTemplateExperimentManager::ExperimentSet() {
    std::vector<std::string> ids;
    for (const auto& entry : variableMap)
        ids.push_back(entry.first);
    return ids;
}

void BaseTemplateExperimentManager::SetExperimentVariant(const std::string& experiment,
                                                         const std::string& variant) {
    IVariable* variable = FindVariable(experiment);
    if (!variable)
        return;
    variable->Set(variant);
    // Analytics gets the text as it arrived, not the parsed value. An unknown id has already
    // returned above and is not reported.
    GetTemplateAnalyticsManager().LogExperiment(experiment, variant);
}

// An unknown id is ignored. Clearing sends nothing to analytics, unlike setting.
void BaseTemplateExperimentManager::ClearExperimentVariant(const std::string& experiment) {
    if (IVariable* variable = FindVariable(experiment))
        variable->Clear();
}

} // namespace Template
