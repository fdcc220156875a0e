#pragma once

#include "hub/home/cards/AnimatedCardBase.h"
#include "platform/tween/Tween.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboImage;

/// The performance card's cartoon: a grid of talent icons drifts diagonally behind the robot and a spotlight. While
/// the card has the focus the drift speeds up, the spotlight opens and the icons bounce in a checkerboard rhythm.
class TumboPerformsScrollingCardBackground : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    /// The first icon of the grid, the model of the others. Its parent is the grid, whose parent is what drifts.
    Q_PROPERTY(Quor::Tumbo::TumboImage* iconInitialInstance MEMBER _iconInitialInstance REQUIRED)
    /// What the other icons are made from; it should look like the first.
    Q_PROPERTY(QQmlComponent* iconPrefab MEMBER _iconPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* spotlightAsset MEMBER _spotlightAsset REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* tumboAsset MEMBER _tumboAsset REQUIRED)
    Q_PROPERTY(int iconColumnCount MEMBER _iconColumnCount)
    Q_PROPERTY(int iconRowCount MEMBER _iconRowCount)
    /// Names of icons of the talents' sprite bundle, row by row.
    Q_PROPERTY(QStringList iconArray MEMBER _iconArray REQUIRED)

public:
    static constexpr const char* kScrollTimerId = "scroll_timer";
    static constexpr float kActiveScrollRate = 25;

    using AnimatedCardBase::AnimatedCardBase;

    const std::vector<QPointer<TumboImage>>& IconCells() const { return _iconCells; }
    QSizeF ScrollCutoff() const { return {_xScrollCutoff, _yScrollCutoff}; }
    float ScrollRate() const { return _scrollRate; }
    int TweenIndex() const { return _tweenIndex; }
    int Beats() const { return _beats; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartInactiveState() override;
    void StartActiveState() override;

private:
    void CreateCells();
    void BuildSequences(TumboImage* cell, int column, int row);
    void HandleSpritesLoaded(bool success);
    void StartRhythm();
    void Beat();

    TumboImage* _iconInitialInstance = nullptr;
    QQmlComponent* _iconPrefab = nullptr;
    QQuickItem* _spotlightAsset = nullptr;
    TumboImage* _tumboAsset = nullptr;
    int _iconColumnCount = 3;
    int _iconRowCount = 2;
    QStringList _iconArray;

    QQuickItem* _rect = nullptr;
    QQuickItem* _layout = nullptr;
    float _xScrollCutoff = 0, _yScrollCutoff = 0;
    std::vector<QPointer<TumboImage>> _iconCells;
    std::vector<Tween> _iconSequences, _iconRotationSequences;
    int _tweenIndex = 0;
    float _scrollRate = 0;
    int _fullColumnCount = 0;
    int _beats = 0;
    bool _holdsSprites = false;
    Tween _rateTween;
};

} // namespace Quor::Tumbo
