/*
 * Sends page scripts out in parts over a game-to-game connection and carries out the commands that
 * come in over it. Both directions stay shut until an "EnableGameToGame" message has set _Enabled.
 * Incoming parts go from HandleGameToGame to AppendMessage, which joins them in _GameToGameConn
 * and passes the whole text to HandleGameToGameContents. Parts must arrive in order with an
 * unchanged type and count, as one that does not fit discards what was gathered so far. The
 * commands then act on the game's grammar mode, load path, web view or projects.
 */
#include "blocks/protocol/BlockyardPageProtocol.h"

#include "blocks/game/BlockyardGame.h"
#include "messages/commands/TwoWayMessages.h"
#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr int kRelayPartSize = 2024 - 10; // Less the length of "EvaluateJS".

} // namespace

// The relay.

void BlockyardPageProtocol::Relay(const QString& script) {
    if (!_GameToGameConn._Enabled || !RobotEngineManager::Instance())
        return;
    // Rounds up, with at least one part: 2014 characters give 1, 2015 give 2, and an empty script
    // still goes out as one empty part.
    const int parts = std::max<int>(1, int((script.size() + kRelayPartSize - 1) / kRelayPartSize));
    // Part number and part count travel as std::uint8_t, so a larger count would wrap. A script
    // longer than 255 * 2014 = 513570 characters is dropped whole, before its first part is sent.
    if (parts > 255)
        return;
    RobotEngineManager* link = RobotEngineManager::Instance();
    for (int part = 0; part < parts; ++part) {
        // For the last part mid() returns just what is left: of 3000 characters, part 0 takes 2014
        // and part 1 the other 986.
        link->Message().SetGameToGame(GameToGame(std::uint8_t(part), std::uint8_t(parts), "EvaluateJS",
                                                 script.mid(part * kRelayPartSize, kRelayPartSize).toStdString()));
        link->SendMessage();
    }
}

// The index of -1 is what lets AppendMessage accept a part 0 next, as it starts a message only
// while the next index is below 1.
void BlockyardPageProtocol::ClearPendingMessage() {
    _GameToGameConn._PendingMessageType.clear();
    _GameToGameConn._PendingMessage.clear();
    _GameToGameConn._PendingMessageNextIndex = -1;
    _GameToGameConn._PendingMessageCount = -1;
}

void BlockyardPageProtocol::HandleGameToGame(const GameToGame& message) {
    const QString type = QString::fromStdString(std::string(message.messageType()));
    // Read straight from the single message, without joining parts, because AppendMessage is
    // reached only once _Enabled is set.
    if (type == "EnableGameToGame") {
        _GameToGameConn._Enabled = true;
        return;
    }
    if (_GameToGameConn._Enabled)
        AppendMessage(message);
}

void BlockyardPageProtocol::AppendMessage(const GameToGame& message) {
    auto& conn = _GameToGameConn;
    const int index = message.messagePartIndex();
    const int count = message.messagePartCount();
    const QString type = QString::fromStdString(std::string(message.messageType()));
    // Either nothing is pending and this is part 0, or it is exactly the awaited part of the same
    // message. After part 0 of 3, only part 1 of 3 with the same type passes; part 2 of 3 or part
    // 1 of 4 does not.
    const bool expected = (conn._PendingMessageNextIndex < 1 && index == 0) ||
                          (index == conn._PendingMessageNextIndex && count == conn._PendingMessageCount &&
                           type == conn._PendingMessageType);
    if (!expected) {
        Lum::Error("AppendMessage.UnexpectedPart", QString("Expected %1/%2 '%3', got %4/%5 '%6'")
                                                       .arg(conn._PendingMessageNextIndex)
                                                       .arg(conn._PendingMessageCount)
                                                       .arg(conn._PendingMessageType)
                                                       .arg(index)
                                                       .arg(count)
                                                       .arg(type));
        ClearPendingMessage();
        return;
    }
    const QString payload = QString::fromStdString(std::string(message.payload()));
    if (index == 0) {
        conn._PendingMessageType = type;
        conn._PendingMessage = payload;
        conn._PendingMessageCount = count;
    } else {
        conn._PendingMessage += payload;
    }
    conn._PendingMessageNextIndex = index + 1;
    if (conn._PendingMessageCount == conn._PendingMessageNextIndex) {
        // Copied out first, since ClearPendingMessage empties both fields. Clearing before the
        // command runs leaves the connection ready for a new message whatever the command does.
        const QString completeType = conn._PendingMessageType;
        const QString text = conn._PendingMessage;
        ClearPendingMessage();
        HandleGameToGameContents(completeType, text);
    }
}

void BlockyardPageProtocol::HandleGameToGameContents(const QString& type, const QString& text) {
    using Grammar = SessionState::GrammarMode;
    BlockyardGame& game = _game;
    if (type == "UseVerticalGrammar") {
        game._SessionState.SetGrammarMode(Grammar::Vertical);
        // The page is swapped only when the other grammar's index is showing; on another page just
        // the mode changes.
        if (game._CurrentURLFilename == BlockyardGame::kHorizontalIndexFilename)
            game.LoadURL(BlockyardGame::kVerticalIndexFilename);
    } else if (type == "UseHorizontalGrammar") {
        game._SessionState.SetGrammarMode(Grammar::Horizontal);
        if (game._CurrentURLFilename == BlockyardGame::kVerticalIndexFilename)
            game.LoadURL(BlockyardGame::kHorizontalIndexFilename);
    } else if (type == "SetAppPath") {
        game._DevLoadPath.reset();
        Lum::Info("Blockyard.SetAppPath", "_DevLoadPath = null");
    } else if (type == "SetCachePath") {
        // The text is appended as it is, so a separator has to come from the folder or from the
        // text itself.
        game._DevLoadPath = Phone::Instance().Device().cacheFolder + text;
        Lum::Info("Blockyard.SetCachePath", "_DevLoadPath = '" + *game._DevLoadPath + "'");
    } else if (type == "ReInit") {
        if (game._WebView) {
            // The current filename is held by the game and not by the view, so the new view can be
            // sent to the page that the old one showed. Without an existing view the command does
            // nothing.
            Destroy(game._WebView);
            game._WebView = nullptr;
            game.CreateWebView();
            if (!game._CurrentURLFilename.isEmpty())
                game.LoadURL(game._CurrentURLFilename);
        }
    } else if (type == "ReloadURL") {
        if (!game._CurrentURLFilename.isEmpty())
            game.LoadURL(game._CurrentURLFilename);
    } else if (type == "LoadURL") {
        game.LoadURL(text);
    } else if (type == "WebViewCallback") {
        WebViewCallback(text);
    } else if (type == "EnsureProjectExists") {
        const QStringList pieces = text.split(',');
        // A comma inside a piece counts as a separator too, so such a text yields more than three
        // pieces and is refused.
        if (pieces.size() != 3) {
            Lum::Error("Blockyard.EnsureProjectExists.WrongArgLength", QString("Length: %1").arg(pieces.size()));
            return;
        }
        // Only an exact "0" means horizontal; "1", "false" or an empty piece all mean vertical.
        const bool isVertical = pieces[2] != "0";
        game._SessionState.SetGrammarMode(isVertical ? Grammar::Vertical : Grammar::Horizontal);
        Lum::Info("Blockyard.EnsureProjectExists.Adding",
                  QString("uuid='%1' isVertical=%2").arg(pieces[0], isVertical ? "True" : "False"));
        game._projects.EnsureProjectExists(pieces[0], pieces[1], isVertical);
    } else {
        Lum::Error("HandleGameToGameContents.BadType", "Unhandled type: " + type);
    }
}

} // namespace Quor::Tumbo
