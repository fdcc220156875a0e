#pragma once

// The fixtures of the performance tests: the activity started on its screen, and the same with its walkthrough.

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "games/performances/TumboPerformsGame.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsTalentButton.h"
#include "games/performances/TumboPerformsTumboManager.h"
#include "games/performances/TumboPerformsUI.h"
#include "games/screen/SharedMinigameScreen.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/scene/PhoneScreen.h"
#include "support/games/GameTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"
#include "ui/text/TextLabel.h"

#include <QQuickWindow>
#include <functional>

namespace Quor::Tumbo::Testing {

using Ui = TumboPerformsUI;

inline constexpr const char* kPerformances = R"({"_ChallengeID": "TumboPerforms", "_ChallengeType": "Activity",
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
    /// The robot stands on the table, where it can perform.
    TumboPerformsUI& Start(bool walkthrough = false) {
        engine.PutOnTable(0, 0);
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
    /// Scrolls the toolbox to the talent first, as a child would.
    void TapTalent(TalentType talent) {
        Screen().ScrollToBoxToRow(Screen().GetTalentRowInToolbox(talent));
        Wait(0.4);
        Tap("toolbox_button_" + EnumName(talent));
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
    QStringList PlaylistEvents() const { return log.Values("tumboperforms.playlist"); }

    QPointer<TumboPerformsGame> game;
};

class PerformancesWalkthrough : public Performances {
protected:
    Ui::StateOnboarding Step() const { return Screen().GetStateOnboarding(); }
    void Continue() {
        Wait(3.5);
        Tap("Onboarding.tumbo_performs_onboarding");
    }
    /// The walkthrough's parts of that name that are in sight, in the scene's coordinates.
    static QList<QRectF> AllInSight(const QString& name) {
        QList<QRectF> parts;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == name)
                parts << item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            for (QQuickItem* child : item->childItems())
                find(child);
        };
        find(PhoneScreen::Get().Window()->contentItem());
        return parts;
    }
    static QRectF InSight(const QString& name) {
        const QList<QRectF> parts = AllInSight(name);
        return parts.isEmpty() ? QRectF() : parts.front();
    }
    /// Whether a balloon lies over the preview of what the child chose.
    bool CoversThePreview() const {
        const QQuickItem* tray = Screen().TalentPreviewTray();
        const QRectF preview = tray->mapRectToScene(QRectF(0, 0, tray->width(), tray->height()));
        return std::ranges::any_of(AllInSight("balloon_bubble"),
                                   [&](const QRectF& bubble) { return bubble.intersects(preview); });
    }
    /// Whether the balloon's pointer points up at that talent's tile: its tip touches the tile's lower half, or the
    /// gap just below it.
    bool PointsAt(TalentType talent) const {
        const QQuickItem* tile = Screen().TalentButton(talent);
        const QRectF caret = InSight("balloon_caret");
        const QPointF tip(caret.center().x(), caret.top());
        const QRectF lowerHalf(0, tile->height() / 2, tile->width(), tile->height() / 2 + 48);
        return !caret.isEmpty() && tile->mapRectToScene(lowerHalf).contains(tip);
    }
    /// Whether the name on that talent's tile lies clear of the balloon and its pointer.
    bool LeavesTheNameInSight(TalentType talent) const {
        const auto* name = FindInChildren<TextLabel>(Screen().TalentButton(talent));
        const QRectF letters = name->mapRectToScene(name->DrawnRect());
        const auto covers = [&](const QRectF& part) { return part.intersects(letters); };
        return std::ranges::none_of(AllInSight("balloon_bubble"), covers) &&
               std::ranges::none_of(AllInSight("balloon_caret"), covers);
    }
    void WaitForStep(Ui::StateOnboarding step) {
        ASSERT_TRUE(WaitUntil([&] { return Step() == step; }, 30)) << EnumName(step).toStdString();
        Wait(0.5);
    }
};

} // namespace Quor::Tumbo::Testing
