// The busy, overlay and changelog panels of the template game manager.
#include "template/manager/BasicTemplateGameManager.h"

namespace Template {

void BasicTemplateGameManager::SkipChangelog() {}

void BasicTemplateGameManager::LoadTemplatePanels(Torvane::IAssetHandle& parentHandle) { (void)parentHandle; }

void BasicTemplateGameManager::ShowBusyForRestart() {}

} // namespace Template
