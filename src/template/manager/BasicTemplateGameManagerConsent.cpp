// Consent of the template game manager.
#include "data/save/SaveGameManager.h"
#include "template/manager/BasicTemplateGameManager.h"

namespace Template {

bool BasicTemplateGameManager::CompletedGdpr() {
    // The key joins GameManagerKey() and GdprConfirmedKey with an underscore; a save without that
    // entry reads as not completed.
    return SaveGameManager().GetBoolean(GameManagerKey() + "_" + GdprConfirmedKey, false);
}

bool BasicTemplateGameManager::AcceptedAllGdpr() { return false; }

void BasicTemplateGameManager::UpdateGdpr() {}

void BasicTemplateGameManager::ShowGdpr(GdprMode mode, std::function<void()> onComplete) {
    (void)mode;
    // The completion runs before this returns, so a caller that waits for consent goes on at once
    // whatever the mode; an empty function is skipped.
    if (onComplete)
        onComplete();
}

bool BasicTemplateGameManager::ShowingGdpr() const { return gdprPanel != nullptr; }

void BasicTemplateGameManager::OnAdvertIdentifierReady() {}

void BasicTemplateGameManager::LoadGdprBanner(std::function<void()> completionAction) {
    if (completionAction)
        completionAction();
}

} // namespace Template
