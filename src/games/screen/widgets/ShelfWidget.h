/*
 * Declares the shelf as a widget whose parts, distances and durations are set from QML, with
 * defaults for the numbers. Grow and shrink move the background, the carat methods move the
 * pointer, and the content methods swap one item in and out. The shelf keeps one content object at
 * a time and destroys it itself. All items except the round text are required, and the code uses
 * them without a check.
 */
#pragma once

#include "games/screen/widgets/MinigameWidget.h"
#include "platform/graphics/Color.h"
#include "platform/scene/Template.h"

// Lets moc see the whole types behind the pointer properties, which are only declared below.
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboImage;
class TumboText;

/// The band along the bottom of the screen. It grows to carry content such as the difficulty buttons, points at a
/// choice with its carat, and shows a line of text. Background offsets are counted from its authored, grown place.
class ShelfWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backgroundContainer MEMBER _backgroundContainer REQUIRED)
    Q_PROPERTY(float startYLocalPos MEMBER _startYLocalPos)
    Q_PROPERTY(float growTweenDurationSeconds MEMBER _growTweenDurationSeconds)
    Q_PROPERTY(QQuickItem* caratContainer MEMBER _caratContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* caratImage MEMBER _caratImage REQUIRED)
    Q_PROPERTY(float caratTweenDurationSeconds MEMBER _caratTweenDurationSeconds)
    Q_PROPERTY(float caratLeftOffscreenLocalXPos MEMBER _caratLeftOffscreenLocalXPos)
    Q_PROPERTY(float caratRightOffscreenLocalXPos MEMBER _caratRightOffscreenLocalXPos)
    Q_PROPERTY(QQuickItem* contentContainer MEMBER _contentContainer REQUIRED)
    Q_PROPERTY(float contentFadeTweenDurationSeconds MEMBER _contentFadeTweenDurationSeconds)
    Q_PROPERTY(float contentTweenXOffset MEMBER _contentTweenXOffset)
    Q_PROPERTY(Quor::Tumbo::TumboText* shelfText MEMBER _shelfText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* roundText MEMBER _roundText)
    Q_PROPERTY(bool isBackgroundGrown READ IsBackgroundGrown NOTIFY grownChanged)

public:
    void GrowShelfBackground();
    // Returns to the start offset. It has no effect unless the background has been grown before.
    void ShrinkShelfBackground();
    bool IsBackgroundGrown() const { return _isBackgroundGrown; }
    void HideBackground();
    // Makes the background visible again wherever it now stands, grown or not.
    void ShowBackground();

    Color CaratColor() const;
    void SetCaratColor(Color color);
    // In world coordinates, unlike the offscreen positions, which are local to the carat's parent.
    void MoveCarat(float xWorldPos);
    void HideCaratOffscreenLeft();
    void HideCaratOffscreenRight();

    /// Replaces the content at once and fades the new one in; the callback comes when it may be touched.
    QQuickItem* SetShelfContent(const Template& contentPrefab, Callback<void()> endInTweenCallback = {});
    // Returns at once and blocks touches at once, but the object stays until the fade ends.
    // Without content it does nothing.
    void HideContent();
    // Null when nothing is shown. While content fades out this still gives the old object, so a
    // caller should not keep the pointer.
    QQuickItem* ContentObject() const { return _contentObject; }

    // An empty text hides the line. Setting this text hides the round text, and SetMinigameText
    // hides this one.
    void SetWidgetText(const QString& widgetText);
    void SetMinigameText(const QString& widgetText);

    void DestroyWidgetImmediately() override { MinigameWidget::DestroyWidgetImmediately(); }
    Tween CreateOpenAnimSequence() override {
        // Vertical only. Closing passes the same offset, so the shelf leaves the way it came.
        return MinigameWidget::CreateOpenAnimSequence(0, -476, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, -476, kAnimationSeconds);
    }

signals:
    void grownChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MoveBackgroundTo(float y, Ease::Type ease);
    void PlayCaratMove(const Tween& move);

    QQuickItem* _backgroundContainer = nullptr;
    // The grown place is 0, so with -300 the background travels 300 units when it grows or
    // shrinks.
    float _startYLocalPos = -300;
    float _growTweenDurationSeconds = 0.2f;
    Tween _backgroundTween;
    bool _isBackgroundGrown = false;
    QQuickItem* _caratContainer = nullptr;
    TumboImage* _caratImage = nullptr;
    float _caratTweenDurationSeconds = 0.4f;
    float _caratLeftOffscreenLocalXPos = 2900;
    float _caratRightOffscreenLocalXPos = -200;
    Tween _caratTween;
    QQuickItem* _contentContainer = nullptr;
    float _contentFadeTweenDurationSeconds = 0.2f;
    float _contentTweenXOffset = 100;
    Tween _contentTween;
    // Becomes null by itself if the content is deleted elsewhere, so the checks before a replace
    // or a hide stay valid.
    QPointer<QQuickItem> _contentObject;
    TumboText* _shelfText = nullptr;
    // May stay null, as its property is not required; both text setters check it.
    TumboText* _roundText = nullptr;
};

} // namespace Quor::Tumbo
