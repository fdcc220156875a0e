#pragma once

#include "blocks/projects/BlockyardProjectStore.h"
#include "blocks/protocol/ScratchRequest.h"

#include <QHash>
#include <QQuaternion>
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
/// relayed to the engine for developers. `BlockyardPageProtocol.cpp` takes the page's messages and runs its requests,
/// `BlockyardProjectOpening.cpp` opens a project once the page has loaded, `BlockyardPageRelay.cpp` is the developers'
/// relay, and `BlockyardWorldState.cpp` tells the page the world's state and starts its hat blocks.
class BlockyardPageProtocol {
public:
    enum class UnreliableOrientationDetectionState { NoInformation, GyroSeeminglyNonpresent, GyroDetected };

    explicit BlockyardPageProtocol(BlockyardGame& game);

    void WebViewCallback(const QString& text);
    bool HandleNonBlockScratchRequest(const ScratchRequest& request);
    /// Puts the requested project on the workspace; the delay after which to show the page.
    float WebViewLoaded(const QString& url);
    /// Relays it when the relay is on.
    void Relay(const QString& script);
    void HandleGameToGame(const ExternalInterface::GameToGame& message);

    void SendWorldStateToWebView();
    /// Each of the three cubes' frames since its last tap; `BlockyardGame::kMaxFramesSinceCubeTapped` until the first.
    std::array<int, 3> framesSinceTapped{};

    /// The hat blocks of that event, for cube `cube` and then for any cube.
    void StartHats(const QString& event);
    void StartCubeHats(const QString& event, int cube);

    static float Convert360AngleToMinus180To180(float angle);

private:
    using PageHandler = void (*)(BlockyardPageProtocol& protocol, const ScratchRequest& request);
    /// What the app does for each of the page's requests that is no block.
    static const QHash<QString, PageHandler>& PageHandlers();
    bool IsVerticalGrammar() const;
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
    /// The id of the project to open; none, which is logged with that source and text, when no id was given.
    std::optional<QString> ProjectIdToOpen(const char* source, const char* text) const;
    float OpenUserProject();
    float OpenSampleProject();
    float OpenFeaturedProject();
    void AppendMessage(const ExternalInterface::GameToGame& message);
    void ClearPendingMessage();
    void HandleGameToGameContents(const QString& type, const QString& text);
    void RequestToOpen(int request, const ScratchRequest& scratch, bool isVertical);
    void StoreDeviceOrientation(class JsonValue& device);
    /// Whether the gyroscope's attitude is to be read, where the phone may report one that it does not have.
    bool UsesGyro(bool gyro, const QQuaternion& attitude);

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
