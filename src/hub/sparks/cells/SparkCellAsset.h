#pragma once

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>
#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/effects/QuorGrayscaleIcon.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class QuorGrayscaleIcon;
class TumboButton;
class TumboImage;
class TumboText;

/// The look of one card of a list of tricks: its parts, which a `SparkCell` fills in.
class SparkCellAsset : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* trickIcon MEMBER TrickIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* trickTitleText MEMBER TrickTitleText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* sparksButton MEMBER SparksButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sparkCountText MEMBER SparkCountText REQUIRED)
    Q_PROPERTY(QQuickItem* sparkCostContainer MEMBER SparkCostContainer REQUIRED)
    Q_PROPERTY(QQuickItem* unlockableAlertIcon MEMBER UnlockableAlertIcon)
    Q_PROPERTY(Quor::Tumbo::QuorGrayscaleIcon* grayScaleMaterial MEMBER GrayScaleMaterial REQUIRED)
    Q_PROPERTY(QQuickItem* lockedIcon MEMBER LockedIcon REQUIRED)
    /// Its first child holds the image that the tutorial fades over the price. Unless a template gives it, it is made
    /// from `sparkDimmerTemplate` when it is first asked for, beside the price: only the tutorial's cards use it.
    Q_PROPERTY(QQuickItem* sparkDimmerOptional MEMBER SparkDimmerOptional)
    Q_PROPERTY(QQmlComponent* sparkDimmerTemplate MEMBER SparkDimmerTemplate)
    /// The badge on the first of the tricks to come, when that is the next to be learnt.
    Q_PROPERTY(QQuickItem* lockedComingSoonTextOptional MEMBER LockedComingSoonTextOptional)
    /// A `ToastModal`.
    Q_PROPERTY(QUrl toastPrefab MEMBER ToastPrefab REQUIRED)

public:
    /// Null without one.
    QQuickItem* SparkDimmer();

    TumboImage* TrickIcon = nullptr;
    TumboText* TrickTitleText = nullptr;
    TumboButton* SparksButton = nullptr;
    TumboText* SparkCountText = nullptr;
    QQuickItem* SparkCostContainer = nullptr;
    QQuickItem* UnlockableAlertIcon = nullptr;
    QuorGrayscaleIcon* GrayScaleMaterial = nullptr;
    QQuickItem* LockedIcon = nullptr;
    QQuickItem* SparkDimmerOptional = nullptr;
    QQmlComponent* SparkDimmerTemplate = nullptr;
    QQuickItem* LockedComingSoonTextOptional = nullptr;
    QUrl ToastPrefab;
};

} // namespace Quor::Tumbo
