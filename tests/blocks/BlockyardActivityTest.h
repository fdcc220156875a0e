#pragma once

// The fixture of the block activity's tests: the activity as the page uses it, on a recording web view that
// speaks for the page, against the stand-in robot.

#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/game/BlockyardGame.h"
#include "data/links/PendingLinks.h"
#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/PlatformUtil.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/scene/Scene.h"
#include "support/blocks/RecordingWebView.h"
#include "support/engine/ShippedContent.h"
#include "support/games/GameTest.h"

#include <QDir>
#include <QFile>

#include <set>

namespace Quor::Tumbo::Testing {

class BlockyardActivity : public GameTest {
protected:
    BlockyardActivity() {
        ExtractResources();
        BlockyardGame::RegisterConfig();
        qmlRegisterType<RecordingWebView>("Tumbo.Fakes", 1, 0, "RecordingWebView");
    }

    void Open() {
        game =
            StartGame<BlockyardGame>(Challenge(R"({"_ChallengeID": "BlockyardGame", "_ChallengeType": "Activity",)"
                                               R"( "ChallengeConfig": {"$type": "Quor.Tumbo.BlockyardGameConfig"}})"));
        game->setProperty("webViewTemplate",
                          QVariant::fromValue(TemplateFrom("import Tumbo.Fakes; RecordingWebView {}").Component()));
        WaitForStart();
        page = qobject_cast<RecordingWebView*>(game->WebView());
        ASSERT_TRUE(page);
        page->FinishLoading();
    }

    /// The page posts its requests and waits a frame.
    void Post(const QString& requests) {
        page->Post(R"({"messages":[)" + requests + "]}");
        Step();
    }

    int Answers(int requestId) const {
        return int(page->scripts.filter(QString("window.resolveCommands[%1]();").arg(requestId)).size());
    }

    /// Opens a new project of that grammar, and has the page load.
    void CreateProject(bool vertical) {
        Post(QString(R"({"requestId":1,"command":"tumboRequestToCreateProject","argBool":%1})")
                 .arg(vertical ? "true" : "false"));
        page->FinishLoading();
        Step();
    }

    /// Starts a program and waits until the robot is home.
    void StartProgram() {
        Post(R"({"requestId":2,"command":"tumboGreenFlag"},{"requestId":3,"command":"tumboScriptStarted"})");
        ASSERT_TRUE(WaitUntil([&] { return !game->IsResettingToHomePose(); }, 10));
    }

    static RobotPtr Robot() { return RobotEngineManager::Instance()->CurrentRobot(); }
    BlockyardGame* game = nullptr;
    RecordingWebView* page = nullptr;
};

} // namespace Quor::Tumbo::Testing
