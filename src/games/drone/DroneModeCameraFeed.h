#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/util/SimpleObjectPool.h"
#include "robot/model/RobotTypes.h"
#include "robot/world/IVisibleInCamera.h"
#include "robot/world/ObservableObject.h"

#include <QPointer>
#include <QVector2D>
#include <deque>

Q_MOC_INCLUDE("ui/images/RawImage.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class DroneModeCameraReticle;
class DroneModeColorSet;
class ImageReceiver;
class QuorTextLegacy;
class RawImage;
class TumboImage;

/// The robot's live camera picture with a reticle over every face, pet, cube and charger that it sees. Each frame the
/// nearest one is the focus: its reticle takes the focused colours and its name stands in the focus frame. Night vision
/// switches the reticles off and recolours the picture.
///
/// An object that the model forgets stays alive here for as long as it is shown or focused.
class DroneModeCameraFeed : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::RawImage* cameraFeedImage MEMBER _cameraFeedImage REQUIRED)
    Q_PROPERTY(QQuickItem* cameraFeedImageContainer MEMBER _cameraFeedImageContainer REQUIRED)
    Q_PROPERTY(QUrl droneModeReticlePrefab MEMBER _droneModeReticlePrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* focusedObjectFrameImage MEMBER _focusedObjectFrameImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* focusedObjectTextLabel MEMBER _focusedObjectTextLabel REQUIRED)
    Q_PROPERTY(QList<Quor::Tumbo::TumboImage*> topFrameImages MEMBER _topFrameImages)
    Q_PROPERTY(QList<Quor::Tumbo::TumboImage*> bottomFrameImages MEMBER _bottomFrameImages)
    Q_PROPERTY(QList<Quor::Tumbo::TumboImage*> gradientImages MEMBER _gradientImages)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* debugTextField MEMBER _debugTextField REQUIRED)
    /// Shown when night vision switches the reticles off.
    Q_PROPERTY(bool showReticles READ ShowReticles NOTIFY showReticlesChanged)
    /// Where the focused object's frame lies, in this item's coordinates, so that its name can stand beside it. Empty
    /// while nothing is in focus.
    Q_PROPERTY(QRectF focusedFrame READ FocusedFrame NOTIFY focusedFrameChanged)

public:
    using VisiblePtr = std::shared_ptr<IVisibleInCamera>;
    static constexpr int kReticleSmoothingCount = 5;
    static constexpr const char* kImageProcessorName = "DroneModeCameraFeedImageProcessor";

    DroneModeCameraFeed(QQuickItem* parent = nullptr);
    ~DroneModeCameraFeed() override;

    void Initialize(const RobotPtr& robot);
    void SetCameraFeedColor(const DroneModeColorSet& colorSet, bool showReticles);

    const VisiblePtr& CurrentlyFocusedObject() const { return _currentlyFocusedObject; }
    void SetCurrentlyFocusedObject(const VisiblePtr& object);
    bool AllowChangeFocus() const { return _allowChangeFocus; }
    void SetAllowChangeFocus(bool allow) { _allowChangeFocus = allow; }
    QuorTextLegacy* DebugTextField() const { return _debugTextField; }
    bool ShowReticles() const { return _showReticles; }
    QRectF FocusedFrame() const { return _focusedFrame; }

    /// A camera pixel as a position about the container's middle, y up.
    QPointF MapVizCoordToLocalCoord(float x, float y) const;

    /// For a test and the developer text: the reticle shown for that object, or null.
    DroneModeCameraReticle* ReticleOf(const IVisibleInCamera& object) const;
    int ReticleCount() const { return int(_objToReticle.size()); }
    ImageReceiver* Receiver() const { return _imageProcessor.get(); }
    QString FormatCurrentSeenObjects() const;

    Event<const VisiblePtr&> OnCurrentFocusChanged;

signals:
    void showReticlesChanged();
    void focusedFrameChanged();

protected:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    struct Shown {
        VisiblePtr object;
        QPointer<DroneModeCameraReticle> reticle;
        std::deque<QRectF> recentRects;
    };

    void HandleImageSizeChanged(float width, float height);
    void FitImageToContainer();
    void ListenToRobot(bool listen);

    void CreateReticlesIfVisible();
    void CreateFaceReticle(const FacePtr& face);
    void CreateObservableObjectReticle(const ObjectPtr& object);
    void CreateReticleIfVisible(const VisiblePtr& object);
    void RemoveReticle(const IVisibleInCamera& object);
    void RemoveAllReticles();
    void PositionReticle(DroneModeCameraReticle& reticle, const QRectF& rect) const;
    void HandleVizRectChanged(const IVisibleInCamera& object, QRectF rect);
    /// The mean of the object's last few rectangles, this one included, which damps the jitter of single sightings.
    static QRectF CalculateAverageVizRect(Shown& shown, const QRectF& rect);
    void ColorReticle(const IVisibleInCamera& object, DroneModeCameraReticle& reticle) const;

    void HandleFaceAdded(const FacePtr& face) { CreateFaceReticle(face); }
    void HandleFaceRemoved(const FacePtr& face);
    void HandleFaceInViewChanged(const FacePtr& face, bool isInView);
    void HandlePetFaceAdded(const PetFacePtr& pet);
    void HandlePetFaceRemoved(const PetFacePtr& pet);
    void HandleObjectAdded(const ObjectPtr& object) { CreateObservableObjectReticle(object); }
    void HandleObjectRemoved(const ObjectPtr& object);
    void HandleObjectInViewChanged(const ObjectPtr& object, ObservableObject::InFieldOfViewState oldState,
                                   ObservableObject::InFieldOfViewState newState);

    DroneModeCameraReticle* CreateReticle();
    void ResetReticle(DroneModeCameraReticle* reticle, bool taken);

    void ShowDataForClosestVisibleObject();
    void ShowTextForReticle(const IVisibleInCamera& object, DroneModeCameraReticle* reticle);
    void HideFocusFrame();
    void FollowFocusedFrame(const DroneModeCameraReticle* reticle);

    const Shown* Find(const IVisibleInCamera& object) const;
    Shown* Find(const IVisibleInCamera& object);

    RawImage* _cameraFeedImage = nullptr;
    QQuickItem* _cameraFeedImageContainer = nullptr;
    QUrl _droneModeReticlePrefab;
    TumboImage* _focusedObjectFrameImage = nullptr;
    QRectF _focusedFrame;
    QuorTextLegacy* _focusedObjectTextLabel = nullptr;
    QList<TumboImage*> _topFrameImages;
    QList<TumboImage*> _bottomFrameImages;
    QList<TumboImage*> _gradientImages;
    QuorTextLegacy* _debugTextField = nullptr;

    std::unique_ptr<ImageReceiver> _imageProcessor;
    RobotPtr _currentRobot;
    /// In the order in which the reticles were made, which decides between objects at the same distance.
    std::vector<Shown> _objToReticle;
    std::unique_ptr<SimpleObjectPool<DroneModeCameraReticle>> _reticlePool;
    QVector2D _cameraImageSize;
    float _cameraImageScale = 0;
    bool _showReticles = true;
    bool _allowChangeFocus = false;
    bool _isDestroyed = false;
    QPointer<const DroneModeColorSet> _currentColorSet;
    VisiblePtr _currentlyFocusedObject;
};

} // namespace Quor::Tumbo
