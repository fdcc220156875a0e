/*
 * Scrolls a grid of icons without end by showing the same block of icons twice in each direction
 * and jumping back by one block whenever the grid has moved that far. Start builds the cells and
 * their tweens, then asks for the sprite bundle, whose handler fills in the pictures later. The
 * state hooks ease the scroll rate up or down, and a timer alternates between Beat and StartRhythm
 * to bounce one half of the checkerboard at a time. Cells and both lists of sequences share one
 * index, row by row.
 */
#include "hub/home/cards/TumboPerformsScrollingCardBackground.h"

#include "engine/assets/AssetBundleManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kSprites = "tumbo_performs_sprites.uhd";
const Color kDimmedTumboColor{0.7f, 0.7f, 0.7f, 1};
constexpr QPointF kStartPosition{100, 30};

} // namespace

void TumboPerformsScrollingCardBackground::Start() {
    AnimatedCardBase::Start();
    _layout = _iconInitialInstance->parentItem();
    _rect = _layout->parentItem();
    SetAnchoredPosition(_rect, kStartPosition);
    _tweenIndex = 0;
    _scrollRate = 0;
    // The defaults of 3 columns and 2 rows make a grid of 6 by 4, so that a shift by 3 columns or
    // 2 rows shows the same picture again.
    _fullColumnCount = 2 * _iconColumnCount;
    const qreal spacing = _layout->property("spacing").toReal();
    const qreal cellWidth = _iconInitialInstance->width() + spacing;
    const qreal cellHeight = _iconInitialInstance->height() + spacing;
    _layout->setProperty("columns", _fullColumnCount);
    _rect->setSize({2 * cellWidth * _iconColumnCount, 2 * cellHeight * _iconRowCount});
    // The size of one block, the distance after which the grid repeats. Cells 100 wide with a
    // spacing of 10 give 330 for 3 columns. The spacing has to be counted, or each jump would
    // show.
    _xScrollCutoff = float(cellWidth * _iconColumnCount);
    _yScrollCutoff = float(cellHeight * _iconRowCount);
    CreateCells();
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->LoadAssetBundleAsync(kSprites, {this, &TumboPerformsScrollingCardBackground::HandleSpritesLoaded});
}

void TumboPerformsScrollingCardBackground::CreateCells() {
    const int count = 4 * _iconColumnCount * _iconRowCount;
    _iconCells.clear();
    for (int i = 0; i < count; ++i) {
        // The first cell is the one that already stands in the QML; only the others are created.
        TumboImage* cell = i == 0 ? _iconInitialInstance : Scene::Instantiate<TumboImage>(_iconPrefab, _layout);
        if (!cell)
            return;
        // The cell and its two sequences are added together, so the three lists stay equally long
        // even when a later cell cannot be created.
        _iconCells.emplace_back(cell);
        BuildSequences(cell, i % _fullColumnCount, i / _fullColumnCount);
    }
}

void TumboPerformsScrollingCardBackground::BuildSequences(TumboImage* cell, int column, int row) {
    // Kept after their end, to be played again on every beat.
    Tween bounce = Tween::Sequence(cell)
                       .Append(Tween::Scale(cell, QPointF(0.8, 1.2), 0.2f).SetEase(Ease::OutQuad))
                       .Append(Tween::Scale(cell, QPointF(1.2, 0.8), 0.2f).SetEase(Ease::InOutQuad))
                       .Append(Tween::Scale(cell, 1, 0.2f).SetEase(Ease::InQuad))
                       .SetAutoKill(false);
    // Neighbours tilt in opposite directions: column 0 of row 0 goes to -15 and column 1 to 15.
    const float wiggle = (row + column) % 2 == 1 ? 15 : -15;
    Tween rotation = Tween::Sequence(cell)
                         .Append(Tween::Rotate(cell, wiggle, 0.05f))
                         .Append(Tween::Rotate(cell, 0, 0.5f))
                         .SetAutoKill(false);
    bounce.Rewind();
    rotation.Rewind();
    _iconSequences.push_back(bounce);
    _iconRotationSequences.push_back(rotation);
}

void TumboPerformsScrollingCardBackground::HandleSpritesLoaded(bool success) {
    _holdsSprites = true;
    // A list with too few names leaves the cells as they are, since the index below may reach any
    // name of a full block.
    if (!success || _iconArray.size() < _iconColumnCount * _iconRowCount)
        return;
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    const QString bundle = bundles->RemapVariantName(kSprites);
    for (std::size_t i = 0; i < _iconCells.size(); ++i) {
        const int column = int(i) % _fullColumnCount;
        const int row = int(i) / _fullColumnCount;
        // Folds the doubled grid back onto one block. With 3 columns and 2 rows, cell 10 is column
        // 4 of row 1 and takes 1 + 3 * 1 = 4, as does cell 22, two rows below it.
        const int sprite = column % _iconColumnCount + _iconColumnCount * (row % _iconRowCount);
        if (_iconCells[i])
            _iconCells[i]->SetSprite(bundles->LoadAsset<QUrl>(bundle, _iconArray[sprite]));
    }
}

void TumboPerformsScrollingCardBackground::OnDestroy() {
    if (AssetBundleManager* bundles = AssetBundleManager::Instance(); bundles && _holdsSprites)
        bundles->UnloadAssetBundle(kSprites);
}

void TumboPerformsScrollingCardBackground::Update() {
    AnimatedCardBase::Update();
    if (!_rect)
        return;
    const float step = _scrollRate * Time::Delta();
    // The same step on both axes makes the drift diagonal. The axes wrap at different ends: x is
    // brought back once it passes 0, y once it passes the cutoff. With an x cutoff of 330, the
    // starting x of 100 becomes about -230 on the first update.
    QPointF position = AnchoredPosition(_rect) + QPointF(step, step);
    if (position.x() > 0)
        position.rx() -= _xScrollCutoff;
    if (position.y() > _yScrollCutoff)
        position.ry() -= _yScrollCutoff;
    SetAnchoredPosition(_rect, position);
}

void TumboPerformsScrollingCardBackground::StartInactiveState() {
    _rateTween.Kill();
    _rateTween =
        Tween::To({this, [this] { return _scrollRate; }}, {this, [this](float rate) { _scrollRate = rate; }}, 0, 1);
    // The fades of StartActiveState are delayed and may still be waiting; left alone, they would
    // light the card up after it lost the focus.
    Tween::KillAll(_spotlightAsset);
    Tween::Fade(_spotlightAsset, 0, 0.3f);
    Tween::KillAll(_tumboAsset);
    Tween::Property(_tumboAsset, "color", QColor(kDimmedTumboColor), 0.3f);
    Timer().Stop(kScrollTimerId);
}

void TumboPerformsScrollingCardBackground::StartActiveState() {
    _rateTween.Kill();
    _rateTween = Tween::To({this, [this] { return _scrollRate; }}, {this, [this](float rate) { _scrollRate = rate; }},
                           kActiveScrollRate, 1);
    Tween::KillAll(_spotlightAsset);
    // Narrows first, then springs open a little past full width before it settles.
    Tween::Sequence(_spotlightAsset)
        .Append(Tween::Scale(_spotlightAsset, QPointF(0.3, 1), 0.15f))
        .Append(Tween::Scale(_spotlightAsset, QPointF(1, 1), 0.25f).SetEase(Ease::OutBack));
    Tween::Fade(_spotlightAsset, 1, 0.3f).SetDelay(0.15f);
    Tween::KillAll(_tumboAsset);
    Tween::Property(_tumboAsset, "color", QColor(Qt::white), 0.3f).SetDelay(0.2f);
    // Beat and StartRhythm use the same timer id, so one Stop ends the rhythm whichever of them is
    // due.
    Timer().Start(0.3f, {this, &TumboPerformsScrollingCardBackground::Beat}, kScrollTimerId);
}

void TumboPerformsScrollingCardBackground::StartRhythm() {
    if (GetState() == State::Active)
        Timer().Start(0.3f, {this, &TumboPerformsScrollingCardBackground::Beat}, kScrollTimerId);
}

void TumboPerformsScrollingCardBackground::Beat() {
    for (std::size_t i = 0; i < _iconCells.size(); ++i) {
        const int column = int(i) % _fullColumnCount;
        const int row = int(i) / _fullColumnCount;
        // Takes the cells whose row and column add up to even on one beat and to odd on the next.
        // Cell 7 of a 6-column grid is at column 1 of row 1, so it moves when the index is 0.
        if ((row + column) % 2 != _tweenIndex)
            continue;
        _iconSequences[i].Restart();
        _iconRotationSequences[i].Restart();
    }
    _tweenIndex = 1 - _tweenIndex;
    ++_beats;
    // The 0.6 s let the bounce finish, and StartRhythm adds 0.3 s, so beats come about 0.9 s apart
    // and each cell moves on every second one.
    Timer().Start(0.6f, {this, &TumboPerformsScrollingCardBackground::StartRhythm}, kScrollTimerId);
}

} // namespace Quor::Tumbo
