/*
 * Receives the engine's visualization messages and sends each to its place: scene messages to the
 * VizWorld, camera drawings to the overlay, mood and behaviour data to plain members. OnEnable
 * builds the world and the channel, subscribes to both the channel and the image receiver, then
 * listens. Update runs the channel each frame while some screen holds the view. Camera drawings
 * that arrive while an image is decoding wait in a list until that image is received, so that they
 * land on the right picture.
 */
#include "viz/manager/VizManager.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/FaceCommands.h"
#include "messages/shared/RobotInterface.h"
#include "messages/shared/SensorData.h"
#include "messages/viz/VizCamera.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneInstance.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo::Viz {
namespace {

using namespace VizInterface;
using Tag = MessageViz::Tag;

/// Outstanding holds on the view, for the whole run.
struct EnabledReferenceCount {
    int count = 0;
};

// The count lives in a runtime service and not in a VizManager, so a hold taken while no view
// exists still counts. It is returned by reference for SetEnabled to write through.
int& Holds() {
    return Runtime::Service<EnabledReferenceCount>().count;
}

// VisionMarker and FaceDetection drawings take no colour from their messages, so these two are
// fixed.
constexpr Color kMarkerColor{1, 0, 0, 1};
constexpr Color kFaceColor{0, 0, 1, 1};

} // namespace

VizManager::~VizManager() = default;

VizManager* VizManager::Instance() {
    return SceneInstance<VizManager>::Find();
}

bool VizManager::Enabled() {
    return Holds() > 0;
}

// Only the step from one hold to none clears the scene: with two screens open, the first false
// goes from 2 to 1 and leaves it alone. The clamp at zero matters because a surplus false would
// otherwise cancel the next true.
void VizManager::SetEnabled(bool isEnabled) {
    const bool wasEnabled = Enabled();
    Holds() = std::max(0, Holds() + (isEnabled ? 1 : -1));
    // From now on the stream is dumped, so what was drawn would only go stale, and outlive its screen.
    if (VizManager* view = Instance(); view && view->_world && wasEnabled && !Enabled())
        view->_world->ClearAllVizObjects();
}

void VizManager::SetRenderMemoryMap(bool render) {
    _RenderMemoryMap = render;
    emit renderMemoryMapChanged();
    // Without a link the value is still stored and signalled, but nothing is sent.
    if (EngineLink* link = EngineLink::Find()) {
        link->Message().SetSetMemoryMapRenderEnabled(ExternalInterface::SetMemoryMapRenderEnabled(render));
        link->SendMessage();
    }
}

void VizManager::OnEnable() {
    Lum::Info("VizManager.OnEnable", "");
    // A second view removes itself and must return here, before it registers itself or opens a
    // channel on the port that the first one uses. Finding this same object is no conflict, so
    // enabling it again goes on.
    if (VizManager* other = Instance(); other && other != this) {
        Destroy(this);
        return;
    }
    SceneInstance<VizManager>::Set(this);
    // The world is kept when the view is enabled again, and the font likewise once it has been
    // loaded; the channel below is made anew.
    if (!_world)
        _world = std::make_unique<VizWorld>(
            VizParts{_vizLabelTemplate, _vizQuadTemplate, _vizPathTemplate, _vizScene, _labelCanvas, _camera});
    if (!_CameraFont)
        _CameraFont = GlyphAtlasFont::FromFamily(_cameraFontFamily, _cameraFontSize);

    _Channel = std::make_unique<VizDirectChannel>();
    _Channel->ConnectedToClient += {this, &VizManager::Connected};
    _Channel->DisconnectedFromClient += {this, &VizManager::Disconnected};
    _Channel->MessageReceived += {this, &VizManager::ReceivedMessage};
    // Taken at each enable, so ResetCamera goes back to the pose of the latest one.
    _InitialCameraPosition = _camera->LocalPosition();
    _InitialCameraRotation = _camera->LocalRotation();
    // The image receiver is a member and outlives an enable, unlike the channel, so each handler
    // is removed before it is added. Otherwise a second enable would have every image handled
    // twice.
    _ImageReceiver.OnImageReceived -= {this, &VizManager::HandleReceivedImage};
    _ImageReceiver.OnImageReceived += {this, &VizManager::HandleReceivedImage};
    _ImageReceiver.OnImageDecoding -= {this, &VizManager::DropHeldDrawings};
    _ImageReceiver.OnImageDecoding += {this, &VizManager::DropHeldDrawings};
    // Comes last, when every handler is in place, so that no connection or message can precede its
    // subscriber.
    Listen();
}

// The order counts: leftover drawings are dropped before the channel runs, since the messages of
// this frame may hold new ones. EndPull has to follow the channel's update, because until then a
// path erased in this frame may still be drawn again and reused.
void VizManager::Update() {
    if (!_Channel)
        return;
    // The image, if any, has shown at the frame's start; what is held now belongs to one that was dropped unseen.
    if (!_ImageReceiver.IsDecoding())
        _heldDrawings.clear();
    // The buffer is emptied even when nobody watches, so old messages do not pile up and appear
    // all at once when a screen takes a hold.
    if (!Enabled()) {
        _Channel->DumpReceiveBuffer();
        return;
    }
    _Channel->Update();
    _world->EndPull();
    if (_overlay)
        _overlay->UploadIfDirty();
}

void VizManager::ResetCamera() {
    _camera->SetLocalPosition(_InitialCameraPosition);
    _camera->SetLocalRotation(_InitialCameraRotation);
}

void VizManager::Listen() {
    _Channel->Connect(_UIDeviceID, _UILocalPort);
}

void VizManager::Disconnect() {
    _Channel->Disconnect();
}

void VizManager::Connected(const QString& identifier) {
    ConnectedToClient(identifier);
}

// Subscribers hear of the loss before the scene is cleared. The reason is also stored, for a
// caller that asks later through GetLastDisconnectionReason. Listening again at the end lets an
// engine reconnect without the view being enabled anew.
void VizManager::Disconnected(DisconnectionReason reason) {
    Lum::Debug("VizManager.Disconnected", EnumName(reason));
    _LastDisconnectionReason = reason;
    DisconnectedFromClient(reason);
    _world->ClearAllVizObjects();
    Listen();
}

void VizManager::ReceivedMessage(const MessageVizWrapper& wrapper) {
    const MessageViz& message = wrapper.message;
    // A message whose tag has no entry in the table is ignored.
    if (const auto handler = Handlers().find(message.GetTag()); handler != Handlers().end())
        handler->second(*this, message);
}

// Built once, on the first call, and shared by all instances. The lambdas capture nothing, which
// is what lets them convert to plain function pointers; the view they act on comes in as an
// argument. A new message kind needs only an entry here.
const std::unordered_map<Tag, VizManager::Handler>& VizManager::Handlers() {
    static const std::unordered_map<Tag, Handler> handlers{
        {Tag::AnimationState, [](VizManager& v, const MessageViz& m) { v.SetAnimationState(m.AnimationState()); }},
        {Tag::ImageChunk,
         [](VizManager& v, const MessageViz& m) { v._ImageReceiver.ProcessImageChunk(m.ImageChunk()); }},
        {Tag::Object, [](VizManager& v, const MessageViz& m) { v._world->DrawObject(m.Object()); }},
        {Tag::SegmentPrimitive,
         [](VizManager& v, const MessageViz& m) { v._world->DrawSegmentPrimative(m.SegmentPrimitive()); }},
        {Tag::Quad, [](VizManager& v, const MessageViz& m) { v._world->DrawQuad(m.Quad()); }},
        {Tag::SimpleQuadVectorMessageBegin,
         [](VizManager& v, const MessageViz& m) { v._world->BeginSimpleQuadVector(m.SimpleQuadVectorMessageBegin()); }},
        {Tag::SimpleQuadVectorMessage,
         [](VizManager& v, const MessageViz& m) { v._world->SimpleQuadVector(m.SimpleQuadVectorMessage()); }},
        {Tag::SimpleQuadVectorMessageEnd,
         [](VizManager& v, const MessageViz& m) { v._world->EndSimpleQuadVector(m.SimpleQuadVectorMessageEnd()); }},
        {Tag::MemoryMapMessageDebugVizBegin,
         [](VizManager& v, const MessageViz& m) {
             v._world->BeginMemoryMapMessageDebugViz(m.MemoryMapMessageDebugVizBegin());
         }},
        {Tag::MemoryMapMessageDebugViz,
         [](VizManager& v, const MessageViz& m) { v._world->MemoryMapMessageDebugViz(m.MemoryMapMessageDebugViz()); }},
        {Tag::MemoryMapMessageDebugVizEnd,
         [](VizManager& v, const MessageViz& m) {
             v._world->EndMemoryMapMessageDebugViz(m.MemoryMapMessageDebugVizEnd());
         }},
        {Tag::CameraQuad, [](VizManager& v, const MessageViz& m) { v.DrawOrHold(m.CameraQuad()); }},
        {Tag::CameraLine, [](VizManager& v, const MessageViz& m) { v.DrawOrHold(m.CameraLine()); }},
        {Tag::CameraOval, [](VizManager& v, const MessageViz& m) { v.DrawOrHold(m.CameraOval()); }},
        {Tag::CameraText, [](VizManager& v, const MessageViz& m) { v.DrawOrHold(m.CameraText()); }},
        {Tag::EraseObject, [](VizManager& v, const MessageViz& m) { v._world->EraseObject(m.EraseObject()); }},
        {Tag::EraseSegmentPrimitives,
         [](VizManager& v, const MessageViz& m) { v._world->EraseSegmentPrimitives(m.EraseSegmentPrimitives()); }},
        {Tag::EraseQuad, [](VizManager& v, const MessageViz& m) { v._world->EraseQuad(m.EraseQuad()); }},
        {Tag::AppendPathSegmentLine,
         [](VizManager& v, const MessageViz& m) { v._world->AppendPathSegmentLine(m.AppendPathSegmentLine()); }},
        {Tag::AppendPathSegmentArc,
         [](VizManager& v, const MessageViz& m) { v._world->AppendPathSegmentArc(m.AppendPathSegmentArc()); }},
        {Tag::SetPathColor, [](VizManager& v, const MessageViz& m) { v._world->SetPathColor(m.SetPathColor()); }},
        {Tag::ErasePath, [](VizManager& v, const MessageViz& m) { v._world->ErasePath(m.ErasePath()); }},
        {Tag::VisionMarker, [](VizManager& v, const MessageViz& m) { v.DrawOrHold(m.VisionMarker()); }},
        {Tag::ShowObjects, [](VizManager& v, const MessageViz& m) { v._world->ShowObjects(m.ShowObjects()); }},
        {Tag::FaceDetection, [](VizManager& v, const MessageViz& m) { v.DrawOrHold(m.FaceDetection()); }},
        {Tag::RobotMood,
         [](VizManager& v, const MessageViz& m) {
             v.SetEmotions(m.RobotMood().emotion());
             v.SetRecentMoodEvents(m.RobotMood().recentEvents());
         }},
        {Tag::RobotBehaviorSelectData,
         [](VizManager& v, const MessageViz& m) { v.SetBehaviorScoreData(m.RobotBehaviorSelectData().scoreData()); }},
        {Tag::NewBehaviorSelected,
         [](VizManager& v, const MessageViz& m) { v.SetBehaviorID(m.NewBehaviorSelected().newCurrentBehavior()); }},
        {Tag::NewReactionTriggered,
         [](VizManager& v, const MessageViz& m) {
             v.SetReaction(m.NewReactionTriggered().reactionStrategyTriggered());
         }},
    };
    return handlers;
}

// The overlay is wiped before the held drawings go on, since what it shows belongs to the previous
// image. For example, a quad that arrives while image B is decoding is held, and is drawn here
// once A's drawings are gone.
void VizManager::HandleReceivedImage(const std::shared_ptr<Texture>& texture) {
    if (!_overlay)
        _overlay = std::make_unique<CameraOverlay>(texture->Width(), texture->Height());
    _overlay->ClearOverlay();
    for (const OverlayDrawing& drawing : _heldDrawings)
        Draw(drawing);
    _heldDrawings.clear();
}

void VizManager::DropHeldDrawings() {
    // Only the newest image is shown, so the drawings of an older one that has not shown yet go with it.
    _heldDrawings.clear();
}

// With no image decoding, the drawing belongs to the one already showing and goes straight onto
// its overlay.
void VizManager::DrawOrHold(OverlayDrawing drawing) {
    if (_ImageReceiver.IsDecoding())
        _heldDrawings.push_back(std::move(drawing));
    else
        Draw(drawing);
}

// The visit picks the overload for the type held. Each type in OverlayDrawing needs its own Draw:
// without one, the shape would convert back to the variant and this function would call itself
// without end.
void VizManager::Draw(const OverlayDrawing& drawing) {
    std::visit([this](const auto& shape) { Draw(shape); }, drawing);
}

// Until the first image has made the overlay there is nothing to draw on, and the line is dropped.
void VizManager::DrawOverlayLine(float x0, float y0, float x1, float y1, Color color) {
    if (_overlay)
        _overlay->DrawLine(x0, y0, x1, y1, color);
}

void VizManager::Draw(const CameraLine& line) {
    DrawOverlayLine(line.xStart(), line.yStart(), line.xEnd(), line.yEnd(), TumboPalette::ToColor(line.color()));
}

// Lower, left, right and upper edge; each line joins neighbouring corners, so none is a diagonal.
void VizManager::Draw(const CameraQuad& quad) {
    const Color color = TumboPalette::ToColor(quad.color());
    DrawOverlayLine(quad.xLowerLeft(), quad.yLowerLeft(), quad.xLowerRight(), quad.yLowerRight(), color);
    DrawOverlayLine(quad.xLowerLeft(), quad.yLowerLeft(), quad.xUpperLeft(), quad.yUpperLeft(), color);
    DrawOverlayLine(quad.xUpperRight(), quad.yUpperRight(), quad.xLowerRight(), quad.yLowerRight(), color);
    DrawOverlayLine(quad.xUpperRight(), quad.yUpperRight(), quad.xUpperLeft(), quad.yUpperLeft(), color);
}

void VizManager::Draw(const VisionMarker& marker) {
    DrawOverlayLine(marker.bottomLeft_x(), marker.bottomLeft_y(), marker.bottomRight_x(), marker.bottomRight_y(),
                    kMarkerColor);
    DrawOverlayLine(marker.bottomLeft_x(), marker.bottomLeft_y(), marker.topLeft_x(), marker.topLeft_y(), kMarkerColor);
    DrawOverlayLine(marker.topRight_x(), marker.topRight_y(), marker.bottomRight_x(), marker.bottomRight_y(),
                    kMarkerColor);
    DrawOverlayLine(marker.topRight_x(), marker.topRight_y(), marker.topLeft_x(), marker.topLeft_y(), kMarkerColor);
}

void VizManager::Draw(const CameraOval& oval) {
    if (_overlay)
        _overlay->DrawOverlayOval(oval.xCen(), oval.yCen(), oval.xRad(), oval.yRad(),
                                  TumboPalette::ToColor(oval.color()));
}

void VizManager::Draw(const FaceDetection& face) {
    if (_overlay)
        _overlay->DrawOverlayOval(face.x_upperLeft() + face.width() / 2.f, face.y_upperLeft() + face.height() / 2.f,
                                  face.width() / 2.f, face.height() / 2.f, kFaceColor);
}

// Text needs the font as well as the overlay, and is dropped while either is absent.
void VizManager::Draw(const CameraText& text) {
    if (_overlay && _CameraFont)
        _overlay->DrawText(text.x(), text.y(), QString::fromStdString(text.text()), TumboPalette::ToColor(text.color()),
                           *_CameraFont);
}

} // namespace Quor::Tumbo::Viz
