#pragma once

#include "blocks/projects/BlockyardProjectStore.h"
#include "blocks/protocol/ScratchRequest.h"

#include <QString>

#include <array>
#include <optional>

namespace Quor::Tumbo {

class BlockyardGame;
struct BlockyardProject;

namespace ExternalInterface {
class GameToGame;
}

/// What the block page and the app say to each other: the page's requests, and the scripts with which the app calls
/// the page's functions, answers its callbacks, opens projects and tells it the world's state. The same traffic can be
/// relayed to the engine for developers.
class BlockyardPageProtocol {
public:
    enum class UnreliableOrientationDetectionState { NoInformation, GyroSeeminglyNonpresent, GyroDetected };

    explicit BlockyardPageProtocol(BlockyardGame& game) : _game(game) {}

    void WebViewCallback(const QString& text);
    bool HandleNonBlockScratchRequest(const ScratchRequest& request);
    /// Puts the requested project on the workspace; the delay after which to show the page.
    float WebViewLoaded(const QString& url);
    /// Relays it when the relay is on.
    void Relay(const QString& script);
    void HandleGameToGame(const ExternalInterface::GameToGame& message);

    void SendWorldStateToWebView();
    /// Each of the three cubes' frames since its last tap.
    std::array<int, 3> framesSinceTapped{999999999, 999999999, 999999999};

    /// The hat blocks of that event, for cube `cube` and then for any cube.
    void StartHats(const QString& event);
    void StartCubeHats(const QString& event, int cube);

    static float Convert360AngleToMinus180To180(float angle);

private:
    void HandleBlockRequest(const ScratchRequest& request);
    /// Hands the file to the phone; false when it was not shared, which is logged.
    bool Share(const std::optional<BlockyardProjectStore::Exported>& exported);
    /// What the page waits for after a request that failed: a block's answer, or the end of a save.
    void AnswerFailed(const ScratchRequest& request, bool isBlock);
    /// "<callback>('<argument>',…);", or nothing for a callback that is no plain name.
    void Answer(const QString& callback, const QStringList& arguments);
    void OpenTumboProjectJSON(const QString& projectUUID, const QString& name, std::uint32_t versionNum,
                              const QString& projectJSON, bool isSample);
    void OpenTumboProjectXML(const QString& projectUUID, const QString& name, std::uint32_t versionNum,
                             const QString& xml, bool isSample);
    float OpenRequestedProject();
    float OpenUserProject();
    float OpenSampleProject();
    float OpenFeaturedProject();
    void AppendMessage(const ExternalInterface::GameToGame& message);
    void ClearPendingMessage();
    void HandleGameToGameContents(const QString& type, const QString& text);
    void RequestToOpen(int request, const ScratchRequest& scratch, bool isVertical);
    void StoreDeviceOrientation(class JsonValue& device);

    BlockyardGame& _game;

    struct {
        bool _Enabled = false;
        QString _PendingMessageType;
        QString _PendingMessage;
        int _PendingMessageNextIndex = -1;
        int _PendingMessageCount = -1;
    } _GameToGameConn;

    UnreliableOrientationDetectionState unreliableOrientationDetectionState =
        UnreliableOrientationDetectionState::NoInformation;
};

} // namespace Quor::Tumbo
