// Performances: the child builds a show of talents and sentences, previews each on the robot, and plays it.

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "games/performances/TumboPerformsGame.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsTumboManager.h"
#include "games/performances/TumboPerformsUI.h"
#include "games/screen/SharedMinigameScreen.h"
#include "platform/scene/PhoneScreen.h"
#include "support/games/GameTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using Ui = TumboPerformsUI;

constexpr const char* kPerformances = R"({"_ChallengeID": "TumboPerforms", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.TumboPerforms.Title", "_UnlockId": {"Value": "TumboPerforms"},
    "GetInAnimTrigger": {"Value": "GameSetupGetIn"}})";

class Performances : public GameTest {
protected:
    void SetUpUi(const QString& locale) override {
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        Scene::Create<BadWordsFilterManager>();
    }

    static PlayerProfile& Profile() { return DataPersistenceManager::Instance().Profile(); }

    /// Opens the activity; without `walkthrough`, as on a later visit.
    TumboPerformsUI& Start(bool walkthrough = false) {
        Profile().TumboPerformsInstructionsSeen = !walkthrough;
        game = Scene::Instantiate<TumboPerformsGame>(Bundled("minigame_data_prefabs", "TumboPerformsGame"));
        game->InitializeChallenge(Challenge(kPerformances));
        WaitForStart();
        if (!WaitUntil([this] { return game->Screen() && game->Screen()->HasToolbox(); }, 10))
            throw std::runtime_error("The toolbox was not built.");
        Settle();
        Wait(1);
        return *game->Screen();
    }
    TumboPerformsUI& Screen() const { return *game->Screen(); }
    InputField& Field() const { return *Screen().SayTextInputField(); }

    void Write(const QString& text) {
        Tap(&Field());
        Type(text);
        PressKey(Qt::Key_Return);
        Step();
    }
    /// Waits until the robot has finished whatever plays.
    void WaitForIdle(double seconds = 20) {
        ASSERT_TRUE(WaitUntil([this] { return Screen().GetStatePlay() == Ui::StatePlay::None; }, seconds));
    }
    void Add() {
        Tap("add_to_list");
        Wait(1);
    }
    QList<TalentType> Entries() const {
        QList<TalentType> talents;
        for (const auto& entry : Screen().Playlist())
            talents << entry->Payload()->Talent();
        return talents;
    }

    QPointer<TumboPerformsGame> game;
};

TEST_F(Performances, OpensWithTheCatalogueAndTheStoredShow) {
    Profile().TumboPerformsPlaylist = {{TalentType::dance, {}, PayloadOrigin::Toolbox},
                                       {TalentType::say, "Hello", PayloadOrigin::Say}};
    TumboPerformsUI& screen = Start();
    EXPECT_EQ(screen.TalentButtons().size(), 45u);
    EXPECT_EQ(Entries(), (QList<TalentType>{TalentType::dance, TalentType::say}));
    CheckedScreenshot("performances-opened");
}

} // namespace
} // namespace Quor::Tumbo::Testing
