/*
 * Passes memory match's display calls on to the shared minigame view and to two of the slides it
 * puts up. The turn slide can be prepared early, but the calls for lives, texts, cube row and
 * pattern button reach it only after ShowTurnSlide has stored it. The cube slide is tied in the
 * same way between HoldCubeSlide and ForgetCubeSlide. View and slides are held by QPointers, which
 * turn null when their object is destroyed, so a late call finds null and does nothing.
 */
#include "games/memorymatch/SharedMemoryMatchScreen.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"

#include "games/memorymatch/MemoryMatchTurnSlide.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"

namespace Quor::Tumbo {

SharedMemoryMatchScreen::SharedMemoryMatchScreen(SharedMinigameView* view, Prefabs prefabs)
    : _view(view), _prefabs(std::move(prefabs)) {}

// True only when this call has put the slide up. A turn slide that is already there, a view that
// has gone, or an item that is not a MemoryMatchTurnSlide gives false. Once the slide is destroyed
// the pointer is null again, and a later call can show it anew.
bool SharedMemoryMatchScreen::ShowTurnSlide() {
    if (_turnSlide || !_view)
        return false;
    _turnSlide = qobject_cast<MemoryMatchTurnSlide*>(
        _view->ShowFullScreenGameStateSlide(_prefabs.turnSlide, "MemoryMatch_turn_slide"));
    if (_turnSlide)
        FillIn(*_turnSlide);
    return _turnSlide;
}

// Uses _view unchecked, so a caller must have tested it first, as both callers here do. An empty
// profile name is replaced by a localized label.
void SharedMemoryMatchScreen::FillIn(MemoryMatchTurnSlide& slide) const {
    slide.SetPortraits(_view->PlayerPortrait(), _view->TumboPortrait());
    const QString name = DataPersistenceManager::Instance().Profile().ProfileName.value_or("");
    slide.SetNames(name.isEmpty() ? Localization::Get("memoryMatchGame.label.you") : name,
                   Localization::Get("name.tumbo"));
}

void SharedMemoryMatchScreen::PrepareTurnSlide(int maxHumanLives, int maxTumboLives, const QString& centerText,
                                               const QString& statusText) {
    if (_turnSlide || !_view)
        return;
    // The prepared slide is not stored in _turnSlide, so ShowHumanLives and its like do not reach
    // it yet; its starting lives and texts have to go in here. ShowTurnSlide fills in portraits
    // and names once more.
    if (auto* slide = qobject_cast<MemoryMatchTurnSlide*>(_view->PrepareFullScreenGameStateSlide(_prefabs.turnSlide))) {
        FillIn(*slide);
        slide->Prepare(maxHumanLives, maxTumboLives, centerText, statusText);
    }
}

void SharedMemoryMatchScreen::PrepareBanner(const std::vector<QColor>& colors) {
    if (!_view)
        return;
    _view->PrepareBanner();
    _view->PaintBannerAhead(colors);
}

void SharedMemoryMatchScreen::PaintTurnSlideAhead() {
    // Only the prepared slide, which the first turn has not yet taken.
    if (_turnSlide || !_view)
        return;
    if (auto* slide = qobject_cast<MemoryMatchTurnSlide*>(_view->PrepareFullScreenGameStateSlide(_prefabs.turnSlide)))
        slide->PaintAhead();
}

// With no turn slide up, the value is dropped and not kept for later, so it must be sent after
// ShowTurnSlide. The same holds for the other calls that test _turnSlide below.
void SharedMemoryMatchScreen::ShowHumanLives(int lives, int maxLives) {
    if (_turnSlide)
        _turnSlide->ShowHumanLives(lives, maxLives);
}

void SharedMemoryMatchScreen::ShowTumboLives(int lives, int maxLives) {
    if (_turnSlide)
        _turnSlide->ShowTumboLives(lives, maxLives);
}

void SharedMemoryMatchScreen::ShowStatusText(const QString& text) {
    if (_turnSlide)
        _turnSlide->ShowStatusText(text);
}

void SharedMemoryMatchScreen::ShowCenterText(const QString& text) {
    if (_turnSlide)
        _turnSlide->ShowCenterText(text);
}

void SharedMemoryMatchScreen::ShowCubeBlink(int place, float seconds) {
    if (_turnSlide)
        _turnSlide->ShowCubeBlink(place, seconds);
}

void SharedMemoryMatchScreen::RestCubes() {
    if (_turnSlide)
        _turnSlide->RestCubes();
}

void SharedMemoryMatchScreen::ShowCubeRow(const std::vector<int>& placesLeftToRight) {
    if (_turnSlide)
        _turnSlide->ShowCubeRow(placesLeftToRight);
}

void SharedMemoryMatchScreen::ShowCenterImage(bool enabled, bool showCorrect) {
    if (_turnSlide)
        _turnSlide->ShowCenterImage(enabled, showCorrect);
}

void SharedMemoryMatchScreen::ShowPlayPatternButton(const Callback<void()>& clicked) {
    if (_turnSlide)
        _turnSlide->ShowPlayPatternButton(clicked);
}

void SharedMemoryMatchScreen::HidePlayPatternButton() {
    if (_turnSlide)
        _turnSlide->HidePlayPatternButton();
}

void SharedMemoryMatchScreen::PlayBanner(const QString& text, std::optional<QColor> color, float holdSeconds,
                                         bool playSound) {
    if (!_view)
        return;
    // Without a color the overload that takes none is called, which leaves the color to the view.
    if (color)
        _view->PlayBannerAnimation(text, *color, {}, holdSeconds, playSound);
    else
        _view->PlayBannerAnimation(text, {}, holdSeconds, playSound);
}

// False once the view has gone, so a caller that polls for the banner's end is not held up.
bool SharedMemoryMatchScreen::BannerShowing() const {
    return _view && _view->BannerShowing();
}

void SharedMemoryMatchScreen::ShowWaitForTumboSlide(const std::vector<int>& placesLeftToRight) {
    if (!_view)
        return;
    // The slide takes the row by property name: rowPlaces must match the name in the slide's QML,
    // since setProperty reports a mismatch only through its return value, which is not read here.
    // The order is kept, so places 2, 0, 1 arrive as the list 2, 0, 1.
    if (QQuickItem* slide = _view->ShowWideGameStateSlide(_prefabs.waitForTumboSlide, "WaitForTumboSlide"))
        slide->setProperty("rowPlaces",
                           QVariant::fromValue(QList<int>(placesLeftToRight.begin(), placesLeftToRight.end())));
}

void SharedMemoryMatchScreen::ShowSetupErrorSlide() {
    if (_view)
        _view->ShowWideGameStateSlide(_prefabs.setupErrorSlide, "MemoryMatch_error_slide");
}

void SharedMemoryMatchScreen::HideInstructionsVideoButton() {
    if (_view)
        _view->HideInstructionsVideoButton();
}

void SharedMemoryMatchScreen::HoldCubeSlide(int numCubes, bool showTransparentCube) {
    if (_view)
        _cubeSlide = _view->ShowTumboCubesSlide(numCubes, showTransparentCube);
}

// Turns false by itself when the slide is destroyed, even without ForgetCubeSlide.
bool SharedMemoryMatchScreen::HoldsCubeSlide() const {
    return !_cubeSlide.isNull();
}

// Only lets go of the pointer; the slide itself is neither hidden nor destroyed. The cube slide
// setters below then do nothing until HoldCubeSlide is called again.
void SharedMemoryMatchScreen::ForgetCubeSlide() {
    _cubeSlide = nullptr;
}

void SharedMemoryMatchScreen::SetCubeSlideLabel(const QString& text) {
    if (_cubeSlide)
        _cubeSlide->SetLabelText(text);
}

void SharedMemoryMatchScreen::SetCubeSlideSpacing(float spacing) {
    if (_cubeSlide)
        _cubeSlide->SetCubeSpacing(spacing);
}

void SharedMemoryMatchScreen::LightUpCubeIcons(const std::vector<int>& indices) {
    if (_cubeSlide)
        _cubeSlide->LightUpCubes(indices);
}

void SharedMemoryMatchScreen::RotateCubeSlideRobot(float degrees, float seconds) {
    if (_cubeSlide)
        _cubeSlide->RotateTumboImageTo(degrees, seconds);
}

} // namespace Quor::Tumbo
