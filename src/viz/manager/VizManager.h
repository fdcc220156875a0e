#pragma once

#include "engine/channels/VizDirectChannel.h"
#include "messages/shared/RobotInterface.h"
#include "messages/viz/VizCamera.h"
#include "messages/viz/VizRobot.h"
#include "robot/camera/ImageReceiver.h"
#include "viz/draw/CameraOverlay.h"
#include "viz/manager/VizWorld.h"

#include <variant>

namespace Quor::Tumbo::Viz {

/// The developer view of the engine's visualization stream. Once a frame it pulls the stream and turns it into a 3-D
/// scene, an overlay for the robot's camera image and the latest mood and behaviour data. It works only while a
/// developer screen has asked for it through `Enabled`; otherwise the stream is still read, and dropped.
class VizManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl vizLabelTemplate MEMBER _vizLabelTemplate REQUIRED)
    Q_PROPERTY(QUrl vizQuadTemplate MEMBER _vizQuadTemplate REQUIRED)
    Q_PROPERTY(QUrl vizPathTemplate MEMBER _vizPathTemplate REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Viz::VizCamera* camera MEMBER _camera REQUIRED)
    Q_PROPERTY(QQuickItem* labelCanvas MEMBER _labelCanvas REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Viz::VizNode* vizScene MEMBER _vizScene REQUIRED)
    Q_PROPERTY(QString cameraFont MEMBER _cameraFontFamily REQUIRED)
    Q_PROPERTY(int cameraFontSize MEMBER _cameraFontSize)
    Q_PROPERTY(bool renderMemoryMap READ RenderMemoryMap WRITE SetRenderMemoryMap NOTIFY renderMemoryMapChanged)

public:
    static constexpr int _UIDeviceID = 1;
    static constexpr int _UILocalPort = 5352;

    using SceneObject::SceneObject;
    ~VizManager() override;

    /// Null before the first view has been enabled, and after it has gone.
    static VizManager* Instance();
    /// Whether any screen holds the view. Each true adds a hold and each false takes one away, never below none.
    static bool Enabled();
    static void SetEnabled(bool isEnabled);

    /// Sending the setting to the engine decides whether it sends its memory map; whatever arrives is drawn.
    bool RenderMemoryMap() const { return _RenderMemoryMap; }
    void SetRenderMemoryMap(bool render);

    /// Both null until the first camera image; then the overlay keeps that image's size.
    std::shared_ptr<Texture> RobotCameraImage() const { return _ImageReceiver.Image(); }
    std::shared_ptr<Texture> RobotCameraOverlay() const { return _overlay ? _overlay->Image() : nullptr; }
    CameraOverlay* Overlay() const { return _overlay.get(); }
    ImageReceiver& CameraImages() { return _ImageReceiver; }
    VizCamera* Camera() const { return _camera; }
    VizNode* SceneRoot() const { return _vizScene; }
    QQuickItem* LabelCanvas() const { return _labelCanvas; }
    const VizWorld& World() const { return *_world; }
    /// Changes whenever what the scene shows may have changed.
    quint64 Revision() const { return _world ? _world->Revision() : 0; }

    const std::vector<float>& Emotions() const { return _Emotions; }
    void SetEmotions(std::vector<float> emotions) { _Emotions = std::move(emotions); }
    const std::vector<std::string>& RecentMoodEvents() const { return _RecentMoodEvents; }
    void SetRecentMoodEvents(std::vector<std::string> events) { _RecentMoodEvents = std::move(events); }
    const std::string& Reaction() const { return _Reaction; }
    void SetReaction(std::string reaction) { _Reaction = std::move(reaction); }
    BehaviorID GetBehaviorID() const { return _BehaviorID; }
    void SetBehaviorID(BehaviorID id) { _BehaviorID = id; }
    /// Null until the first scores arrive.
    const std::optional<std::vector<VizInterface::BehaviorScoreData>>& BehaviorScoreData() const {
        return _BehaviorScoreData;
    }
    void SetBehaviorScoreData(std::vector<VizInterface::BehaviorScoreData> scores) {
        _BehaviorScoreData = std::move(scores);
    }
    const std::optional<RobotInterface::AnimationState>& AnimationState() const { return _AnimationState; }
    void SetAnimationState(const RobotInterface::AnimationState& state) { _AnimationState = state; }

    /// Puts the view camera back where it was when the view was enabled.
    void ResetCamera();
    void Listen();
    void Disconnect();
    /// Gives the reason once; after that, `None`.
    DisconnectionReason GetLastDisconnectionReason() { return std::exchange(_LastDisconnectionReason, None); }

    Event<const QString&> ConnectedToClient;
    Event<DisconnectionReason> DisconnectedFromClient;

signals:
    void renderMemoryMapChanged();

protected:
    void OnEnable() override;

private:
    static constexpr DisconnectionReason None = DisconnectionReason::None;

    void Update() override;
    void ReceivedMessage(const MessageVizWrapper& wrapper);
    void HandleReceivedImage(const std::shared_ptr<Texture>& texture);
    void Connected(const QString& identifier);
    void Disconnected(DisconnectionReason reason);

    using OverlayDrawing =
        std::variant<VizInterface::CameraQuad, VizInterface::CameraLine, VizInterface::CameraOval,
                     VizInterface::CameraText, VizInterface::VisionMarker, VizInterface::FaceDetection>;
    /// What follows an image that is still decoding belongs on that image's overlay, so it waits for the image.
    void DrawOrHold(OverlayDrawing drawing);
    void DropHeldDrawings();
    void Draw(const OverlayDrawing& drawing);
    void Draw(const VizInterface::CameraQuad& quad);
    void Draw(const VizInterface::CameraLine& line);
    void Draw(const VizInterface::CameraOval& oval);
    void Draw(const VizInterface::CameraText& text);
    void Draw(const VizInterface::VisionMarker& marker);
    void Draw(const VizInterface::FaceDetection& face);
    void DrawOverlayLine(float x0, float y0, float x1, float y1, Color color);

    using Handler = void (*)(VizManager&, const VizInterface::MessageViz&);
    static const std::unordered_map<VizInterface::MessageViz::Tag, Handler>& Handlers();

    std::unique_ptr<VizDirectChannel> _Channel;
    DisconnectionReason _LastDisconnectionReason = None;
    ImageReceiver _ImageReceiver{"RobotCameraImage"};
    std::unique_ptr<CameraOverlay> _overlay;
    std::vector<OverlayDrawing> _heldDrawings;
    std::unique_ptr<VizWorld> _world;

    QUrl _vizLabelTemplate;
    QUrl _vizQuadTemplate;
    QUrl _vizPathTemplate;
    VizCamera* _camera = nullptr;
    QQuickItem* _labelCanvas = nullptr;
    VizNode* _vizScene = nullptr;
    QString _cameraFontFamily;
    int _cameraFontSize = 12;
    std::shared_ptr<const GlyphAtlasFont> _CameraFont;

    bool _RenderMemoryMap = true;
    std::vector<float> _Emotions;
    std::vector<std::string> _RecentMoodEvents;
    std::string _Reaction;
    BehaviorID _BehaviorID{};
    std::optional<std::vector<VizInterface::BehaviorScoreData>> _BehaviorScoreData;
    std::optional<RobotInterface::AnimationState> _AnimationState;
    QVector3D _InitialCameraPosition;
    QQuaternion _InitialCameraRotation;
};

} // namespace Quor::Tumbo::Viz
