/*
 * Checks that the idle manager is the single implementer the initialiser finds for feature
 * questions, and that a selector fed with it builds its state from the answers.
 */
#include "core/managers/Initialiser.h"
#include "engine/object/DataAsset.h"
#include "idle/IdleEconomyTest.h"
#include "template/bounce/UiDataStorageNodeSelectorSupport.h"

#include <gtest/gtest.h>

namespace {

using IdleTest::Economy;

TEST_F(Economy, TheIdleManagerAnswersTheScreensFeatureQuestionsFromItsSupportsMembers) {
    Start();
    const auto found =
        economy->GetInitialiser()->GetManagerImplementerList<Template::ITemplateFeatureSupport>();
    ASSERT_EQ(found.size(), 1u) << "the initialiser finds the idle manager as the one that answers";
    EXPECT_EQ(found.front(), economy);

    auto& selector = Engine::DataAsset::Create<Template::UiDataStorageNodeSelectorSupport>();
    selector.SetSupport(found.front());
    // The template's answers: the game's own manager turns cross-promotion off and campaigns on.
    EXPECT_EQ(selector.CurrentStateString(),
              "CrossPromotion|GenericMenu1|GenericMenu2|GenericMenu3|EarnEffect|HardCurrency");
    // A value outside the known features throws instead of answering false, so a feature without
    // an answer does not go unnoticed.
    EXPECT_THROW((void)economy->IsTemplateFeatureSupported(static_cast<Template::SupportFeature>(10)),
                 Engine::NotSupportedError);
}

} // namespace
