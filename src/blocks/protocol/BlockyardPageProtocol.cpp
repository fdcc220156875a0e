/*
 * Takes the JSON text that the page posts, reads a list of requests from it and runs them in their
 * order. A table keyed by command name holds the requests that are no blocks; a command missing
 * from it counts as a block and goes to the game, at once or by way of the game's queue. Whatever
 * the page is to hear goes back as a line of script through the game's `EvaluateJS`. Projects,
 * grammar, bookmark and queue belong to the game and its session, so the handlers work on that
 * shared state.
 */
#include "blocks/protocol/BlockyardPageProtocol.h"

#include "blocks/game/BlockyardGame.h"
#include "blocks/protocol/ScriptText.h"
#include "engine/localization/PrivacyGuard.h"
#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"
#include "platform/text/Guid.h"

namespace Quor::Tumbo {

using Request = BlockyardGame::RequestToOpenProjectOnWorkspace;

namespace {

/// The text of one of the page's log lines: masked always, or where it may hold what a child typed.
QString LoggedText(QString text, bool always) {
    // With `always` set the text is masked without being tested; otherwise a text in which no risk
    // is found is logged as it came.
    if (always || ScriptText::DoesStringContainPIIRisk(text))
        text = PrivacyGuard::HidePersonallyIdentifiableInfo(text);
    return text;
}

} // namespace

BlockyardPageProtocol::BlockyardPageProtocol(BlockyardGame& game) : _game(game) {
    // The header's initializer leaves zeros, which would read as a tap in this very frame.
    framesSinceTapped.fill(BlockyardGame::kMaxFramesSinceCubeTapped);
}

// Asks the session at each call. Saving and exporting go by this mode, whereas the requests that
// list, create or open user and sample projects carry their grammar in `argBool`.
bool BlockyardPageProtocol::IsVerticalGrammar() const {
    return _game._SessionState.GetGrammarMode() == SessionState::GrammarMode::Vertical;
}

// Page messages.

void BlockyardPageProtocol::WebViewCallback(const QString& text) {
    ScratchRequests requests;
    try {
        // The whole text is parsed before the first request runs, so malformed JSON leaves nothing
        // half done.
        requests = FromJsonText<ScratchRequests>(text.toUtf8());
    } catch (const JsonError& error) {
        // Whatever the message carried may be what a child typed: only its size and the reason reach the log.
        Lum::Error("BlockyardGame.WebViewCallback.Fail",
                   QString("JSON exception with text of %1 characters: %2").arg(text.size()).arg(error.what()));
        return;
    }
    // Only a missing list is an error; an empty one passes and does nothing.
    if (!requests.messages) {
        Lum::Error("BlockyardGame.WebViewCallback.NullMessages", "");
        return;
    }
    for (const ScratchRequest& request : *requests.messages) {
        // Declared outside the `try` because the `catch` needs it. When a page handler throws, the
        // assignment never happens and it stays false; when the block's handling throws, it is
        // already true.
        bool isBlock = false;
        try {
            isBlock = !HandleNonBlockScratchRequest(request);
            if (isBlock)
                HandleBlockRequest(request);
        } catch (const std::exception& error) {
            // It ends this message. The page hears that the request is done, as it would after any other failure.
            Lum::Error(
                "BlockyardGame.WebViewCallback.Exception",
                QString("command = '%1', id = %2: %3").arg(request.command).arg(request.requestId).arg(error.what()));
            // The requests after the failed one are dropped with it: if the second of three
            // throws, the first has taken effect and the third never runs.
            AnswerFailed(request, isBlock);
            return;
        }
    }
}

void BlockyardPageProtocol::HandleBlockRequest(const ScratchRequest& request) {
    // The second call is made only when no reset to the home pose is under way.
    const bool waits = _game.IsResettingToHomePose() || _game.UpdateIsGettingOffCharger(request);
    if (waits) {
        Lum::Info("Blockyard.QueueScratchReq",
                  QString("command = '%1', id = %2, argString = <PII>").arg(request.command).arg(request.requestId));
        // A queued request gets no answer here, so the page goes on waiting for that block. The
        // log line above names the command and id but leaves out the argument.
        _game._queuedScratchRequests.push_back(request);
    } else {
        _game.HandleBlockScratchRequest(request);
    }
}

// Only these two kinds are answered; after any other failed request the page hears nothing. A
// block with id 7 gives `window.resolveCommands[7]();`.
void BlockyardPageProtocol::AnswerFailed(const ScratchRequest& request, bool isBlock) {
    if (isBlock)
        _game.EvaluateJS(QString("window.resolveCommands[%1]();").arg(request.requestId));
    else if (request.command == "tumboSaveUserProject")
        _game.EvaluateJS("window.saveProjectCompleted();");
}

void BlockyardPageProtocol::Answer(const QString& callback, const QStringList& arguments) {
    // The name comes from the page and goes into the script unquoted, so it has to be a plain
    // name; the arguments are quoted and escaped instead.
    if (!ScriptText::IsCallbackName(callback)) {
        Lum::Error("Blockyard.BadCallbackName", "The page named no function to call back");
        return;
    }
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << "'" + ScriptText::Escape(argument) + "'";
    // Callback `f` with the arguments `a` and `b` becomes `f('a','b');`.
    _game.EvaluateJS(callback + "(" + quoted.join(',') + ");");
}

// The request kind travels as an int because the header only forward-declares `BlockyardGame` and
// cannot name its nested enum. The handler for featured projects passes true for `isVertical`,
// whatever the page sent.
void BlockyardPageProtocol::RequestToOpen(int request, const ScratchRequest& scratch, bool isVertical) {
    _game.OpenBlockyardProject(static_cast<Request>(request), scratch.ArgString(), isVertical);
}

const QHash<QString, BlockyardPageProtocol::PageHandler>& BlockyardPageProtocol::PageHandlers() {
    using Self = BlockyardPageProtocol;
    using Scratch = const ScratchRequest&;
    // Built at the first call and kept. The lambdas must capture nothing, or they would not
    // convert to the plain function pointer `PageHandler`; all they work on comes in through their
    // parameters.
    static const QHash<QString, PageHandler> kHandlers{
        {"tumboScriptStarted", [](Self& p, Scratch) { p._game.OnScriptStart(); }},
        {"tumboScriptStopped", [](Self& p, Scratch) { p._game.OnScriptStopped(); }},
        {"tumboStopAll", [](Self& p, Scratch) { p._game.OnStopAll(); }},
        {"tumboGreenFlag", [](Self& p, Scratch) { p._game.OnGreenFlagClicked(); }},
        {"tumboRequestToCreateProject",
         [](Self& p, Scratch request) {
             SessionState::Lum_Event("robot.blockyard.create_project", "",
                                     SessionState::Lum_Format_IsVertical(request.argBool));
             p._game.OpenBlockyardProject(Request::CreateNewProject, {}, request.argBool);
         }},
        {"tumboRequestToOpenUserProject",
         [](Self& p, Scratch request) {
             SessionState::Lum_Event("robot.blockyard.open_user_project", "",
                                     SessionState::Lum_Format_IsVertical(request.argBool));
             p.RequestToOpen(int(Request::DisplayUserProject), request, request.argBool);
         }},
        {"tumboRequestToOpenSampleProject",
         [](Self& p, Scratch request) {
             p.RequestToOpen(int(Request::DisplaySampleProject), request, request.argBool);
         }},
        {"tumboRequestToOpenFeaturedProject",
         [](Self& p, Scratch request) { p.RequestToOpen(int(Request::DisplayFeaturedProject), request, true); }},
        {"tumboWorkspaceLoaded",
         [](Self& p, Scratch) {
             Lum::Info("Blockyard.WorkspaceLoaded", "");
             p._game.OnWorkspaceLoaded();
         }},
        {"tumboLoadProjectPage",
         [](Self& p, Scratch) {
             Lum::Info("Blockyard.OnTumboLoadProjectPage", "");
             p._game.OnExitWorkspace();
             // Returns to the tab last stored, either by `tumboSwitchProjectTab` or by the remix
             // of a shipped project.
             p._game.LoadProjectsURL(BlockyardGame::LastOpenedTab());
         }},
        {"tumboSwitchProjectTab",
         [](Self&, Scratch request) {
             SessionState::Lum_Event("robot.blockyard.switch_project_tab", request.ArgString());
             BlockyardGame::LastOpenedTab() = request.ArgString();
         }},
        {"getTumboUserAndSampleProjectLists",
         [](Self& p, Scratch request) {
             Lum::Info("Blockyard.OnGetTumboUserAndSampleProjectLists", "");
             // Both lists reach the callback as quoted text, the user's first, so the page has to
             // parse them.
             const auto [users, samples] = p._game._projects.OnGetTumboUserAndSampleProjectLists(request.argBool);
             p.Answer(request.ArgString(), {users, samples});
         }},
        {"getTumboFeaturedProjectList",
         [](Self& p, Scratch request) {
             Lum::Info("Blockyard.OnGetTumboFeaturedProjectList", "");
             p.Answer(request.ArgString(), {p._game._projects.OnGetTumboFeaturedProjectList()});
         }},
        {"tumboSaveUserProject",
         [](Self& p, Scratch request) {
             const BlockyardProjectStore::Saved saved =
                 p._game._projects.OnTumboSaveUserProject(request, p.IsVerticalGrammar());
             // Only a save that made a new project reports an id and name, and it does so before
             // the page hears that the save is complete. If the save throws, `AnswerFailed` sends
             // that completion instead.
             if (saved.created)
                 p._game.EvaluateJS(
                     QString("window.newProjectCreated('%1','%2'); ")
                         .arg(GuidText(saved.created->first), ScriptText::Escape(saved.created->second)));
             p._game.EvaluateJS("window.saveProjectCompleted();");
         }},
        {"tumboDeleteUserProject",
         [](Self& p, Scratch request) { p._game._projects.OnTumboDeleteUserProject(request); }},
        {"tumboRequestToRenameProject",
         [](Self& p, Scratch request) {
             // `ArgString()` is the callback's name here, not the project's. For an unknown
             // project the callback is not called.
             if (const std::optional<QString> name = p._game._projects.OnTumboRenameBlockyardProject(request))
                 p.Answer(request.ArgString(), {*name});
         }},
        {"tumboRequestToRemixProject",
         [](Self& p, Scratch request) {
             if (const auto remixed = p._game._projects.OnTumboRemixBlockyardProject(request)) {
                 // A remix of the user's own project sets no tab, and the last one stays.
                 if (remixed->tabToOpen)
                     BlockyardGame::LastOpenedTab() = *remixed->tabToOpen;
                 // The flag is sent as text, and in script the string 'False' counts as true, so
                 // the page must compare the word. All three values go into one `arg` call, so a
                 // "%1" inside a name is not taken for a place marker.
                 p._game.EvaluateJS(QString("window.onRemixedProject('%1','%2','%3');")
                                        .arg(GuidText(remixed->id), ScriptText::Escape(remixed->name),
                                             remixed->isFirstRemix ? "True" : "False"));
             }
         }},
        {"tumboExportProject",
         [](Self& p, Scratch request) {
             const bool isShared = p.Share(p._game._projects.OnTumboExportProject(request, p.IsVerticalGrammar()));
             // The callback is optional: without a third argument the export still runs, but its
             // outcome is not reported.
             if (request.argString3)
                 p.Answer(*request.argString3, {isShared ? "True" : "False"});
         }},
        {"tumboGetChallengeBookmark",
         [](Self& p, Scratch request) {
             Lum::Info("Blockyard.OnGetChallengeBookmark", "");
             p.Answer(request.ArgString(), {QString::number(p._game._ChallengeBookmark)});
         }},
        {"tumboSetChallengeBookmark",
         [](Self& p, Scratch request) {
             Lum::Info("Blockyard.OnSetChallengeBookmark", "");
             // The number is kept twice, in the session and in the game.
             // `tumboGetChallengeBookmark` answers from the game's copy, so both must be set
             // together.
             p._game._SessionState.OnChallengesSetSlideNumber(request.argUInt);
             p._game._ChallengeBookmark = request.argUInt;
         }},
        {"tumboChallengesOpen", [](Self& p, Scratch) { p._game._SessionState.OnChallengesOpen(); }},
        {"tumboChallengesClose", [](Self& p, Scratch) { p._game._SessionState.OnChallengesClose(); }},
        {"tumboTutorialOpen", [](Self& p, Scratch) { p._game._SessionState.OnTutorialOpen(); }},
        {"tumboTutorialClose", [](Self& p, Scratch) { p._game._SessionState.OnTutorialClose(); }},
        {"tumboCloseBlockyard",
         [](Self& p, Scratch) {
             Lum::Info("Blockyard.tumboCloseBlockyard", "");
             p._game.RaiseChallengeQuit();
         }},
        {"tumboSaveOnQuitCompleted", [](Self& p, Scratch) { p._game.RaiseChallengeQuit(); }},
        {"tumboLumLog",
         [](Self&, Scratch request) {
             // Info lines are masked whatever they hold, while warnings and errors are masked only
             // when a risk is found. A missing text is logged as an empty one.
             Lum::Info(request.ArgString(), LoggedText(request.argString2.value_or(QString()), true));
         }},
        {"tumboLumWarn",
         [](Self&, Scratch request) {
             Lum::Warn(request.ArgString(), LoggedText(request.argString2.value_or(QString()), false));
         }},
        {"tumboLumError",
         [](Self&, Scratch request) {
             Lum::Error(request.ArgString(), LoggedText(request.argString2.value_or(QString()), false));
         }},
    };
    return kHandlers;
}

bool BlockyardPageProtocol::HandleNonBlockScratchRequest(const ScratchRequest& request) {
    // An unknown command yields a null pointer, and the false returned for it is what makes
    // `WebViewCallback` treat the request as a block. Names must match exactly, including case.
    const PageHandler handler = PageHandlers().value(request.command);
    if (!handler)
        return false;
    handler(*this, request);
    return true;
}

bool BlockyardPageProtocol::Share(const std::optional<BlockyardProjectStore::Exported>& exported) {
    if (!exported)
        return false; // Told already.
    bool isShared = false;
    try {
        // A Java exception is caught here and turned into false, so the export can still answer
        // 'False' and the requests after it still run.
        isShared =
            Phone::Instance().CurrentActivity().Call<bool>("exportBlockyardFile", exported->fileName, exported->text);
    } catch (const JavaException& error) {
        Lum::Error("Blockyard.OnTumboExportProject.Fail", QString::fromUtf8(error.what()));
        return false;
    }
    if (!isShared)
        Lum::Error("Blockyard.OnTumboExportProject.Fail", "The phone could not share the project's file");
    return isShared;
}

} // namespace Quor::Tumbo
