/*
 * Shows the robot's camera image and lays a reticle over each face, pet, cube or charger in view.
 * Initialize starts the stream; the first image size then sets the scale, subscribes to the robot
 * and makes reticles for what is already visible. From there the robot's events add and remove
 * entries of _objToReticle, rectangle changes move them, and Update gives the focus to the nearest
 * object. SetCameraFeedColor recolors the feed and switches the reticles on or off, and OnDestroy
 * takes back the subscriptions.
 */
#include "games/drone/DroneModeCameraFeed.h"

#include "engine/localization/Localization.h"
#include "games/drone/DroneModeCameraReticle.h"
#include "games/drone/DroneModeColorSet.h"
#include "platform/core/Lum.h"
#include "platform/scene/Coordinates.h"
#include "robot/IRobot.h"
#include "robot/camera/ImageReceiver.h"
#include "robot/faces/Face.h"
#include "robot/faces/PetFace.h"
#include "robot/world/LightCube.h"
#include "ui/images/RawImage.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {
namespace {

using InViewState = ObservableObject::InFieldOfViewState;

// Two decimals for each number, for the debug text: a rectangle at 1, 2 of size 3 by 4 gives
// "(x:1.00, y:2.00, width:3.00, height:4.00)".
QString RectText(const QRectF& rect) {
    const auto number = [](qreal value) { return QString::number(value, 'f', 2); };
    return "(x:" + number(rect.x()) + ", y:" + number(rect.y()) + ", width:" + number(rect.width()) +
           ", height:" + number(rect.height()) + ")";
}

} // namespace

DroneModeCameraFeed::DroneModeCameraFeed(QQuickItem* parent) : SceneObject(parent) {}

DroneModeCameraFeed::~DroneModeCameraFeed() = default;

// Makes no reticle itself. Their places depend on the image scale, which is unknown until
// HandleImageSizeChanged has run.
void DroneModeCameraFeed::Initialize(const RobotPtr& robot) {
    _imageProcessor = std::make_unique<ImageReceiver>(kImageProcessorName);
    _imageProcessor->CaptureStream();
    _imageProcessor->OnImageSizeChanged += {this, &DroneModeCameraFeed::HandleImageSizeChanged};
    _currentRobot = robot;
    _reticlePool = std::make_unique<SimpleObjectPool<DroneModeCameraReticle>>(
        Callback<DroneModeCameraReticle*()>{this, &DroneModeCameraFeed::CreateReticle},
        Callback<void(DroneModeCameraReticle*, bool)>{this, &DroneModeCameraFeed::ResetReticle}, 0);
    HideFocusFrame();
    _allowChangeFocus = true;
}

// May run again whenever the image size changes, so each step bears repeating: the connection is
// unique, ListenToRobot drops its old handlers, and objects that have a reticle are skipped. The
// fit comes before the reticles because PositionReticle multiplies by the scale it sets.
void DroneModeCameraFeed::HandleImageSizeChanged(float width, float height) {
    _cameraImageSize = {width, height};
    _cameraFeedImage->setSize({width, height});
    FitImageToContainer();
    // The window of a desktop can change its shape; a phone's screen never does, and costs nothing here.
    connect(_cameraFeedImageContainer, &QQuickItem::widthChanged, this, &DroneModeCameraFeed::FitImageToContainer,
            Qt::UniqueConnection);
    _cameraFeedImage->SetTexture(_imageProcessor->Image().get());
    ListenToRobot(true);
    CreateReticlesIfVisible();
}

// The width alone decides the scale: a container 640 wide and an image 320 wide give 2 on both
// axes. A width of 0, as before the first image, gives scale 0 and avoids the division.
void DroneModeCameraFeed::FitImageToContainer() {
    const float width = _cameraImageSize.x();
    _cameraImageScale = width > 0 ? float(_cameraFeedImageContainer->width()) / width : 0;
    SetLocalScale(_cameraFeedImage, {_cameraImageScale, _cameraImageScale});
}

void DroneModeCameraFeed::ListenToRobot(bool listen) {
    if (!_currentRobot)
        return;
    IRobot& robot = *_currentRobot;
    // Dropping first means that no handler is ever added twice.
    robot.OnFaceAdded.RemoveAll(this);
    robot.OnFaceRemoved.RemoveAll(this);
    robot.OnPetFaceAdded.RemoveAll(this);
    robot.OnPetFaceRemoved.RemoveAll(this);
    robot.OnLightCubeAdded.RemoveAll(this);
    robot.OnLightCubeRemoved.RemoveAll(this);
    robot.OnChargerAdded.RemoveAll(this);
    robot.OnChargerRemoved.RemoveAll(this);
    if (!listen)
        return;
    robot.OnFaceAdded += {this, &DroneModeCameraFeed::HandleFaceAdded};
    robot.OnFaceRemoved += {this, &DroneModeCameraFeed::HandleFaceRemoved};
    robot.OnPetFaceAdded += {this, &DroneModeCameraFeed::HandlePetFaceAdded};
    robot.OnPetFaceRemoved += {this, &DroneModeCameraFeed::HandlePetFaceRemoved};
    // The lambdas let cubes and the charger share one pair of handlers although their events carry
    // different pointer types. They are registered under `this`, so RemoveAll(this) finds them
    // too.
    robot.OnLightCubeAdded += {this, [this](const LightCubePtr& cube) { HandleObjectAdded(cube); }};
    robot.OnLightCubeRemoved += {this, [this](const LightCubePtr& cube) { HandleObjectRemoved(cube); }};
    robot.OnChargerAdded += {this, [this](const ActiveObjectPtr& charger) { HandleObjectAdded(charger); }};
    robot.OnChargerRemoved += {this, [this](const ActiveObjectPtr& charger) { HandleObjectRemoved(charger); }};
}

// Faces, cubes and the charger are also subscribed to here, even while reticles are off or the
// object is out of view, so that a later change of view can bring the reticle. Pets get no such
// subscription: theirs goes when the pet is removed or the reticles are switched off.
void DroneModeCameraFeed::CreateReticlesIfVisible() {
    if (!_currentRobot)
        return;
    for (const FacePtr& face : _currentRobot->Faces())
        CreateFaceReticle(face);
    for (const PetFacePtr& pet : _currentRobot->PetFaces())
        CreateReticleIfVisible(pet);
    for (const auto& [id, cube] : _currentRobot->LightCubes())
        CreateObservableObjectReticle(cube);
    if (const ActiveObjectPtr charger = _currentRobot->Charger())
        CreateObservableObjectReticle(charger);
}

void DroneModeCameraFeed::CreateFaceReticle(const FacePtr& face) {
    // Removing before adding leaves exactly one handler, however often the same face passes
    // through here.
    face->InFieldOfViewStateChanged -= {this, &DroneModeCameraFeed::HandleFaceInViewChanged};
    face->InFieldOfViewStateChanged += {this, &DroneModeCameraFeed::HandleFaceInViewChanged};
    CreateReticleIfVisible(face);
}

void DroneModeCameraFeed::CreateObservableObjectReticle(const ObjectPtr& object) {
    object->InFieldOfViewStateChanged -= {this, &DroneModeCameraFeed::HandleObjectInViewChanged};
    object->InFieldOfViewStateChanged += {this, &DroneModeCameraFeed::HandleObjectInViewChanged};
    CreateReticleIfVisible(object);
}

// The single way into _objToReticle. Several paths can report the same object, and Find keeps it
// from getting a second reticle. Without a pool, as before Initialize, nothing is made.
void DroneModeCameraFeed::CreateReticleIfVisible(const VisiblePtr& object) {
    if (!_showReticles || !object || !object->IsInFieldOfView() || Find(*object) || !_reticlePool)
        return;
    DroneModeCameraReticle* reticle = _reticlePool->GetObjectFromPool();
    if (!reticle)
        return;
    _objToReticle.push_back({object, reticle, {}});
    object->OnVizRectChanged -= {this, &DroneModeCameraFeed::HandleVizRectChanged};
    object->OnVizRectChanged += {this, &DroneModeCameraFeed::HandleVizRectChanged};
    // The first placement uses the raw rectangle; the history for smoothing starts empty and fills
    // with the changes that follow.
    PositionReticle(*reticle, object->VizRect());
    ColorReticle(*object, *reticle);
}

// Focus is decided by identity, comparing addresses. Until SetCameraFeedColor has supplied a color
// set, the reticle is left as it is.
void DroneModeCameraFeed::ColorReticle(const IVisibleInCamera& object, DroneModeCameraReticle& reticle) const {
    if (!_currentColorSet)
        return;
    const bool isFocused = _currentlyFocusedObject.get() == &object;
    reticle.SetColor(
        isFocused ? _currentColorSet->FocusedReticleFillColor() : _currentColorSet->UnfocusedReticleFillColor(),
        isFocused ? _currentColorSet->FocusedReticleStrokeColor() : _currentColorSet->UnfocusedReticleStrokeColor());
}

void DroneModeCameraFeed::PositionReticle(DroneModeCameraReticle& reticle, const QRectF& rect) const {
    const float scale = _cameraImageScale;
    reticle.SetImageSize(float(rect.width()) * scale, float(rect.height()) * scale);
    SetLocalPosition(&reticle, MapVizCoordToLocalCoord(float(rect.x()), float(rect.y())));
    reticle.setVisible(true);
}

// Turns image pixels, counted from the top left with y downwards, into local units counted from
// the center with y upwards. For a 320 by 240 image at scale 2, the corner (0, 0) becomes (-320,
// 240) and the middle (160, 120) becomes (0, 0).
QPointF DroneModeCameraFeed::MapVizCoordToLocalCoord(float x, float y) const {
    const float scale = _cameraImageScale;
    return {scale * (x - _cameraImageSize.x() / 2), -scale * (y - _cameraImageSize.y() / 2)};
}

void DroneModeCameraFeed::HandleVizRectChanged(const IVisibleInCamera& object, QRectF rect) {
    Shown* shown = Find(object);
    if (!shown || !shown->reticle)
        return;
    // The reticle follows the smoothed rectangle. If its object has the focus and the frame is
    // showing, the frame has to move along with it.
    PositionReticle(*shown->reticle, CalculateAverageVizRect(*shown, rect));
    if (shown->object == _currentlyFocusedObject && _focusedObjectFrameImage->isVisible())
        FollowFocusedFrame(shown->reticle);
}

// A moving average over the last kReticleSmoothingCount rectangles, which calms a jittering
// detection at the price of some lag. With room for three, x values of 10, 20 and 30 give 10, 15
// and 20 in turn. The new rectangle is stored first, so the first call already has one to divide
// by.
QRectF DroneModeCameraFeed::CalculateAverageVizRect(Shown& shown, const QRectF& rect) {
    std::deque<QRectF>& recent = shown.recentRects;
    recent.push_back(rect);
    if (recent.size() > kReticleSmoothingCount)
        recent.pop_front();
    qreal x = 0, y = 0, width = 0, height = 0;
    for (const QRectF& each : recent) {
        x += each.x();
        y += each.y();
        width += each.width();
        height += each.height();
    }
    const auto count = qreal(recent.size());
    return {x / count, y / count, width / count, height / count};
}

void DroneModeCameraFeed::RemoveReticle(const IVisibleInCamera& object) {
    if (_isDestroyed) {
        Lum::Error("DroneModeCameraFeed.RemoveReticle", "This is null");
        return;
    }
    const auto found = std::ranges::find(_objToReticle, &object, [](const Shown& shown) { return shown.object.get(); });
    if (found == _objToReticle.end())
        return;
    // The entry is moved out before the erase because the object and the reticle are still needed
    // below, to unsubscribe and to hand the reticle back.
    const Shown removed = std::move(*found);
    _objToReticle.erase(found);
    removed.object->OnVizRectChanged -= {this, &DroneModeCameraFeed::HandleVizRectChanged};
    if (removed.reticle && _reticlePool) {
        _reticlePool->ReturnToPool(removed.reticle);
        Lum::Info("DroneModeCameraFeed.RemoveReticle", removed.reticle->objectName());
    }
}

void DroneModeCameraFeed::RemoveAllReticles() {
    // RemoveReticle erases from _objToReticle, so the objects are collected first; removing them
    // while looping over that list would invalidate the loop.
    std::vector<VisiblePtr> objects;
    for (const Shown& shown : _objToReticle)
        objects.push_back(shown.object);
    for (const VisiblePtr& object : objects)
        RemoveReticle(*object);
}

void DroneModeCameraFeed::HandleFaceRemoved(const FacePtr& face) {
    // Without this, a face the robot has dropped could still report a change of view and get its
    // reticle back.
    face->InFieldOfViewStateChanged -= {this, &DroneModeCameraFeed::HandleFaceInViewChanged};
    RemoveReticle(*face);
}

void DroneModeCameraFeed::HandleFaceInViewChanged(const FacePtr& face, bool isInView) {
    if (_isDestroyed)
        return;
    if (isInView)
        CreateReticleIfVisible(face);
    else
        RemoveReticle(*face);
}

void DroneModeCameraFeed::HandlePetFaceAdded(const PetFacePtr& pet) {
    CreateReticleIfVisible(pet);
}

void DroneModeCameraFeed::HandlePetFaceRemoved(const PetFacePtr& pet) {
    RemoveReticle(*pet);
}

void DroneModeCameraFeed::HandleObjectRemoved(const ObjectPtr& object) {
    object->InFieldOfViewStateChanged -= {this, &DroneModeCameraFeed::HandleObjectInViewChanged};
    RemoveReticle(*object);
}

void DroneModeCameraFeed::HandleObjectInViewChanged(const ObjectPtr& object, InViewState /*oldState*/,
                                                    InViewState newState) {
    // Any state other than Visible takes the reticle away.
    if (newState == InViewState::Visible)
        CreateReticleIfVisible(object);
    else
        RemoveReticle(*object);
}

// The pool's factory. The result can be null, which CreateReticleIfVisible checks for, and a new
// reticle stays hidden until PositionReticle has given it a place.
DroneModeCameraReticle* DroneModeCameraFeed::CreateReticle() {
    if (!_cameraFeedImageContainer)
        return nullptr;
    auto* reticle =
        UIManager::CreateUIElement<DroneModeCameraReticle>(_droneModeReticlePrefab, _cameraFeedImageContainer);
    if (!reticle)
        return nullptr;
    reticle->setVisible(false);
    reticle->SetReticleLabel({});
    reticle->ShowReticleLabelText(false);
    return reticle;
}

// Hides a reticle on its return to the pool. One being taken is not shown here, since it would
// appear at its old place before PositionReticle moves it.
void DroneModeCameraFeed::ResetReticle(DroneModeCameraReticle* reticle, bool taken) {
    if (!taken)
        reticle->setVisible(false);
}

void DroneModeCameraFeed::Update() {
    if (_showReticles && _allowChangeFocus)
        ShowDataForClosestVisibleObject();
}

// Gives the focus to the visible object nearest to the robot. Squared lengths are enough for
// comparing. An object without a world position counts as distance 0 and so beats one 100 units
// away, whose value is 10000; on a tie the earlier entry stays.
void DroneModeCameraFeed::ShowDataForClosestVisibleObject() {
    const QVector3D robotPosition = _currentRobot ? _currentRobot->WorldPosition() : QVector3D();
    const Shown* closest = nullptr;
    float smallest = std::numeric_limits<float>::max();
    for (const Shown& shown : _objToReticle) {
        if (shown.reticle)
            shown.reticle->ShowReticleLabelText(false);
        if (!shown.object->IsInFieldOfView())
            continue;
        const std::optional<QVector3D> position = shown.object->VizWorldPosition();
        const float distance = position ? (*position - robotPosition).lengthSquared() : 0;
        if (distance < smallest) {
            smallest = distance;
            closest = &shown;
        }
        if (dynamic_cast<const PetFace*>(shown.object.get()))
            ShowTextForReticle(*shown.object, shown.reticle);
    }

    // `closest` points into _objToReticle, so the list must not change before its last use below.
    const VisiblePtr focus = closest ? closest->object : nullptr;
    if (focus != _currentlyFocusedObject) {
        SetCurrentlyFocusedObject(focus);
        if (focus)
            ShowTextForReticle(*focus, closest->reticle);
        else
            HideFocusFrame();
        // All reticles are colored anew, because the object that lost the focus has to change back
        // as well as the new one changing.
        for (const Shown& shown : _objToReticle) {
            if (shown.reticle)
                ColorReticle(*shown.object, *shown.reticle);
        }
    }
    if (_debugTextField->isVisible())
        _debugTextField->SetText(FormatCurrentSeenObjects());
}

// Reports a change of focus once; null is reported too, when nothing is in view any more.
void DroneModeCameraFeed::SetCurrentlyFocusedObject(const VisiblePtr& object) {
    if (object == _currentlyFocusedObject)
        return;
    _currentlyFocusedObject = object;
    OnCurrentFocusChanged(object);
}

// The text goes into the one shared label and frame, not onto the reticle, whose own label is
// switched off. An object without a label key hides the frame instead.
void DroneModeCameraFeed::ShowTextForReticle(const IVisibleInCamera& object, DroneModeCameraReticle* reticle) {
    const QString key = object.ReticleLabelLocKey();
    if (!reticle || key.isEmpty()) {
        HideFocusFrame();
        return;
    }
    reticle->ShowReticleLabelText(false);
    const QString argument = object.ReticleLabelStringArg();
    const QString text =
        argument.isEmpty() ? Localization::Get(key) : Localization::GetWithArgs(key, {FormatArg(argument)});
    _focusedObjectFrameImage->setVisible(true);
    _focusedObjectTextLabel->SetText(text);
    FollowFocusedFrame(reticle);
}

void DroneModeCameraFeed::HideFocusFrame() {
    _focusedObjectFrameImage->setVisible(false);
    FollowFocusedFrame(nullptr);
}

// Keeps the frame in this item's coordinates, with an empty rectangle for no focus. An unchanged
// rectangle emits nothing, which matters because this can run at every update.
void DroneModeCameraFeed::FollowFocusedFrame(const DroneModeCameraReticle* reticle) {
    const QRectF frame = reticle ? reticle->FrameIn(this) : QRectF();
    if (frame == _focusedFrame)
        return;
    _focusedFrame = frame;
    emit focusedFrameChanged();
}

// Lists what has a reticle at the moment; entries that are neither an ObservableObject nor a Face
// are left out.
QString DroneModeCameraFeed::FormatCurrentSeenObjects() const {
    QString text;
    for (const Shown& shown : _objToReticle) {
        if (const auto* object = dynamic_cast<const ObservableObject*>(shown.object.get()))
            text += EnumName(object->ObjectType()) + " " + RectText(object->VizRect()) + "       ";
        else if (const auto* face = dynamic_cast<const Face*>(shown.object.get()))
            text += "Face ID " + QString::number(face->ID()) + " " + RectText(face->VizRect()) + "       ";
    }
    return text;
}

void DroneModeCameraFeed::SetCameraFeedColor(const DroneModeColorSet& colorSet, bool showReticles) {
    // Only the address is kept, so the color set must outlive its use here.
    _currentColorSet = &colorSet;
    if (Material* material = _cameraFeedImage->GetMaterial()) {
        material->SetColor("_TopColor", colorSet.TopCameraColor());
        material->SetColor("_BottomColor", colorSet.BottomCameraColor());
    }
    for (TumboImage* image : _topFrameImages)
        image->SetColor(colorSet.TopCameraColor());
    for (TumboImage* image : _bottomFrameImages)
        image->SetColor(colorSet.BottomCameraColor());
    for (TumboImage* image : _gradientImages) {
        if (Material* material = image->GetMaterial()) {
            material->SetColor("_TopColor", colorSet.TopGradientColor());
            material->SetColor("_BottomColor", colorSet.BottomGradientColor());
        }
    }
    // The flag has to be stored before reticles are made, since CreateReticleIfVisible refuses
    // while it is false.
    if (std::exchange(_showReticles, showReticles) != showReticles)
        emit showReticlesChanged();
    if (showReticles) {
        CreateReticlesIfVisible();
        return;
    }
    HideFocusFrame();
    RemoveAllReticles();
    _currentlyFocusedObject = nullptr;
}

// Stops the capture while the application is paused and resumes it afterwards. A pause before
// Initialize has no processor to act on.
void DroneModeCameraFeed::OnApplicationPause(bool isPaused) {
    if (!_imageProcessor)
        return;
    if (isPaused)
        _imageProcessor->StopCapture();
    else
        _imageProcessor->CaptureStream();
}

// Null when the object has no entry, as when it is out of view or reticles are off.
DroneModeCameraReticle* DroneModeCameraFeed::ReticleOf(const IVisibleInCamera& object) const {
    const Shown* shown = Find(object);
    return shown ? shown->reticle.data() : nullptr;
}

const DroneModeCameraFeed::Shown* DroneModeCameraFeed::Find(const IVisibleInCamera& object) const {
    const auto found = std::ranges::find(_objToReticle, &object, [](const Shown& shown) { return shown.object.get(); });
    return found != _objToReticle.end() ? &*found : nullptr;
}

DroneModeCameraFeed::Shown* DroneModeCameraFeed::Find(const IVisibleInCamera& object) {
    // Casting const away is sound because this overload is called on a non-const feed, whose
    // entries may be changed.
    return const_cast<Shown*>(std::as_const(*this).Find(object));
}

void DroneModeCameraFeed::OnDestroy() {
    if (_imageProcessor) {
        _imageProcessor->OnImageSizeChanged.RemoveAll(this);
        _imageProcessor->Dispose();
        _imageProcessor->DestroyTexture();
    }
    _cameraFeedImage->SetTexture(nullptr);
    if (_currentRobot) {
        ListenToRobot(false);
        // Goes through all the robot's objects, not just those with a reticle, because the view
        // subscriptions exist without one.
        for (const FacePtr& face : _currentRobot->Faces()) {
            face->InFieldOfViewStateChanged.RemoveAll(this);
            face->OnVizRectChanged.RemoveAll(this);
        }
        for (const PetFacePtr& pet : _currentRobot->PetFaces())
            pet->OnVizRectChanged.RemoveAll(this);
        for (const auto& [id, cube] : _currentRobot->LightCubes()) {
            cube->InFieldOfViewStateChanged.RemoveAll(this);
            cube->OnVizRectChanged.RemoveAll(this);
        }
        if (const ActiveObjectPtr charger = _currentRobot->Charger()) {
            charger->InFieldOfViewStateChanged.RemoveAll(this);
            charger->OnVizRectChanged.RemoveAll(this);
        }
    }
    // Covers objects that still have a reticle here but are no longer in the robot's lists.
    for (const Shown& shown : _objToReticle)
        shown.object->OnVizRectChanged.RemoveAll(this);
    _objToReticle.clear();
    if (_reticlePool) {
        _reticlePool->ReturnAllObjectsToPool();
        _reticlePool->DestroyPool();
    }
    // Set last; from here on RemoveReticle and HandleFaceInViewChanged turn away late calls.
    _isDestroyed = true;
}

} // namespace Quor::Tumbo
