/*
 * Fills the labels of a splash view in the current language and switches it to an error view when
 * asked. Translations are matched by language name without regard to case, and a label keeps its
 * existing text when nothing matches. The error view is hidden on creation and shown again by the
 * boot error call, which also connects its button to the caller's callback.
 */
#include "template/splash/LogoSplash.h"

#include "data/localisation/Locale.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/TextLabel.h"

#include <algorithm>
#include <cctype>

VANTREL_REGISTER(Template::LogoSplash)

namespace Template {

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because `tolower` is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void LogoSplash::Translation::Describe(Engine::RecordBuilder<Translation>& record) {
    record.Field("language", &Translation::language).Field("text", &Translation::text);
}

void LogoSplash::Describe(Engine::TypeBuilder<LogoSplash>& type) {
    type.Field("loadingText", &LogoSplash::loadingText)
        .Field("versionText", &LogoSplash::versionText)
        .Field("loadingTextLocalisation", &LogoSplash::loadingTextLocalisation)
        .Field("bootError", &LogoSplash::bootError)
        .Field("bootErrorButton", &LogoSplash::bootErrorButton)
        .Field("bootErrorText", &LogoSplash::bootErrorText)
        .Field("bootErrorButtonText", &LogoSplash::bootErrorButtonText)
        .Field("bootErrorLocalisation", &LogoSplash::bootErrorLocalisation)
        .Field("bootErrorButtonLocalisation", &LogoSplash::bootErrorButtonLocalisation);
}

// `language` must already be in lower case, since only the entries are lowered here. The first
// match wins, and the result points into `translations`, so it is valid only while that list is
// unchanged.
const std::string* LogoSplash::Translate(const std::vector<Translation>& translations,
                                         const std::string& language) {
    for (const Translation& each : translations)
        if (Lower(each.language) == language)
            return &each.text;
    return nullptr;
}

void LogoSplash::Localise(Engine::TextLabel* label, const std::vector<Translation>& translations) {
    if (!label || translations.empty())
        return;
    if (const std::string* text = Translate(translations, Lower(Torvane::Locale::Language())))
        label->SetText(*text);
}

void LogoSplash::OnCreated() {
    Localise(loadingText.Get(), loadingTextLocalisation);
    if (Engine::SceneObject* view = bootError.Get())
        view->SetActive(false);
}

void LogoSplash::SetVersionText(const std::string& value) {
    if (Engine::TextLabel* label = versionText.Get())
        label->SetText(value);
}

void LogoSplash::BootError(std::function<void()> onButtonPressed) {
    if (Engine::SceneObject* view = bootError.Get())
        view->SetActive(true);
    Localise(bootErrorText.Get(), bootErrorLocalisation);
    Engine::Button* button = bootErrorButton.Get();
    // Without a button the view still appears with its text, but the callback is dropped.
    if (!button)
        return;
    Localise(bootErrorButtonText.Get(), bootErrorButtonLocalisation);
    // The callback is moved into the handler because the press comes after this call has returned.
    // It is tested at the press, as calling an empty function would throw.
    button->onClick.Subscribe(Token(), [pressed = std::move(onButtonPressed)] {
        if (pressed)
            pressed();
    });
}

} // namespace Template
