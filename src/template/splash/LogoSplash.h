#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class SceneObject;
class TextLabel;
} // namespace Engine

namespace Template {

/// The overlay shown from the first frame of start-up until the game has started: a loading text
/// in the player's language and the version. When start-up fails it turns into the boot-error view,
/// whose button composes the crash-report e-mail. Every element is optional.
class LogoSplash : public Engine::Component {
    VANTREL_TYPE(LogoSplash, Engine::Component)
public:
    /// One text in one language; the code is compared in lower case.
    struct Translation {
        std::string language;
        std::string text;
        static void Describe(Engine::RecordBuilder<Translation>& record);
    };

    /// The text of the first translation whose language is `language` (lower case), or null.
    [[nodiscard]] static const std::string* Translate(const std::vector<Translation>& translations,
                                                      const std::string& language);

    void SetVersionText(const std::string& value);
    /// Shows the boot-error view in the player's language; its button calls `onButtonPressed`.
    void BootError(std::function<void()> onButtonPressed);

    void OnCreated() override;

    Engine::Ref<Engine::TextLabel> loadingText;
    Engine::Ref<Engine::TextLabel> versionText;
    std::vector<Translation> loadingTextLocalisation;
    Engine::Ref<Engine::SceneObject> bootError;
    Engine::Ref<Engine::Button> bootErrorButton;
    Engine::Ref<Engine::TextLabel> bootErrorText;
    Engine::Ref<Engine::TextLabel> bootErrorButtonText;
    std::vector<Translation> bootErrorLocalisation;
    std::vector<Translation> bootErrorButtonLocalisation;

private:
    static void Describe(Engine::TypeBuilder<LogoSplash>& type);
    static void Localise(Engine::TextLabel* label, const std::vector<Translation>& translations);
};

} // namespace Template
