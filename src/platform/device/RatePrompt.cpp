/*
 * Decides whether a prompt may go ahead and, if so, passes the store page to the opener, counting
 * only the links it reports as opened.
 */
#include "platform/device/RatePrompt.h"

#include "platform/device/Opener.h"

namespace Platform {

bool DesktopRatePrompt::ConditionsMet() const {
    return settings.debug || (settings.minimumSessions <= 0 && settings.minimumCustomEvents <= 0 &&
                              settings.secondsAfterInstall <= 0 && settings.secondsAfterLaunch <= 0 &&
                              settings.secondsAfterPostpone <= 0);
}

void DesktopRatePrompt::Show(bool forced) {
    // An empty page stops even a forced prompt.
    if (settings.storePage.empty() || !(forced || ConditionsMet()))
        return;
    if (opener.Open(settings.storePage) == OpenResult::Opened)
        ++opened;
}

} // namespace Platform
