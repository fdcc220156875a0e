/*
 * Declares the memory match screen that draws through the shared minigame view. The game talks to
 * the IMemoryMatchScreen interface, and this class keeps just enough state to know which slide a
 * call is meant for.
 */
#pragma once

#include "games/memorymatch/IMemoryMatchScreen.h"

#include <QPointer>
#include <QUrl>

namespace Quor::Tumbo {

// Forward declarations are enough for the pointers here; the source file includes the full slide
// types, which qobject_cast and the calls need.
class MemoryMatchTurnSlide;
class SharedMinigameView;
class ShowTumboCubeSlide;

/// Memory match's part of the shared minigame screen. It does nothing once the screen has gone.
class SharedMemoryMatchScreen : public IMemoryMatchScreen {
public:
    /// The game's own slides.
    struct Prefabs {
        // The item made from this must be a MemoryMatchTurnSlide, or ShowTurnSlide fails.
        QUrl turnSlide;
        QUrl waitForTumboSlide;
        QUrl setupErrorSlide;
    };

    // The view is not owned and may be null, in which case no slide or banner appears.
    SharedMemoryMatchScreen(SharedMinigameView* view, Prefabs prefabs);

    bool ShowTurnSlide() override;
    // Has an effect only before ShowTurnSlide has succeeded.
    void PrepareTurnSlide(int maxHumanLives, int maxTumboLives, const QString& centerText,
                          const QString& statusText) override;
    void PrepareBanner(const std::vector<QColor>& colors) override;
    void PaintTurnSlideAhead() override;
    void ShowHumanLives(int lives, int maxLives) override;
    void ShowTumboLives(int lives, int maxLives) override;
    void ShowStatusText(const QString& text) override;
    void ShowCenterText(const QString& text) override;
    void ShowCenterImage(bool enabled, bool showCorrect) override;
    void ShowCubeBlink(int place, float seconds) override;
    void RestCubes() override;
    void ShowCubeRow(const std::vector<int>& placesLeftToRight) override;
    void ShowPlayPatternButton(const Callback<void()>& clicked) override;
    void HidePlayPatternButton() override;
    // A color of nullopt plays the banner without a color of its own.
    void PlayBanner(const QString& text, std::optional<QColor> color, float holdSeconds, bool playSound) override;
    bool BannerShowing() const override;
    void ShowWaitForTumboSlide(const std::vector<int>& placesLeftToRight) override;
    void ShowSetupErrorSlide() override;
    void HideInstructionsVideoButton() override;
    void HoldCubeSlide(int numCubes, bool showTransparentCube) override;
    bool HoldsCubeSlide() const override;
    void ForgetCubeSlide() override;
    void SetCubeSlideLabel(const QString& text) override;
    void SetCubeSlideSpacing(float spacing) override;
    void LightUpCubeIcons(const std::vector<int>& indices) override;
    void RotateCubeSlideRobot(float degrees, float seconds) override;

private:
    /// The player's and the robot's portraits and names.
    void FillIn(MemoryMatchTurnSlide& slide) const;

    QPointer<SharedMinigameView> _view;
    Prefabs _prefabs;
    // Set by ShowTurnSlide alone; a slide that is merely prepared leaves it null.
    QPointer<MemoryMatchTurnSlide> _turnSlide;
    // The slide between HoldCubeSlide and ForgetCubeSlide, null if it is destroyed earlier.
    QPointer<ShowTumboCubeSlide> _cubeSlide;
};

} // namespace Quor::Tumbo
