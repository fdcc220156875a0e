#pragma once

#include "platform/core/Callback.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace Quor::Tumbo {

/// What memory match shows beyond the common game screen: the turn slide with both sides' lives, the banner, the
/// slides of the robot getting ready and of a wrong cube layout, and the robot's picture on the cube slide. The app's
/// is the shared minigame screen; a test plays the game against one that records.
class IMemoryMatchScreen {
public:
    virtual ~IMemoryMatchScreen() = default;

    /// Makes the turn slide unless there is one already; true when it was made now.
    virtual bool ShowTurnSlide() = 0;
    /// Each builds its part ahead, unshown, so that the first turn or the first banner only shows it: the turn slide
    /// with both sides' lives full and the texts of the middle and of the first pattern's length laid out, the banner
    /// with its band painted in each of the colours. Once the turn slide has been laid out, its pictures are painted
    /// ahead too, the length's plate at that text's width among them.
    virtual void PrepareTurnSlide(int maxHumanLives, int maxTumboLives, const QString& centerText,
                                  const QString& statusText) = 0;
    virtual void PrepareBanner(const std::vector<QColor>& colors) = 0;
    virtual void PaintTurnSlideAhead() = 0;
    /// Each marks its side as the one whose turn it is.
    virtual void ShowHumanLives(int lives, int maxLives) = 0;
    virtual void ShowTumboLives(int lives, int maxLives) = 0;
    /// Empty hides the line.
    virtual void ShowStatusText(const QString& text) = 0;
    virtual void ShowCenterText(const QString& text) = 0;
    virtual void ShowCenterImage(bool enabled, bool showCorrect) = 0;
    /// Replaces an earlier button and its handler.
    virtual void ShowPlayPatternButton(const Callback<void()>& clicked) = 0;
    virtual void HidePlayPatternButton() = 0;
    /// The cube of that place (in the game's sorted order) goes dark for as long as its light on the table.
    virtual void ShowCubeBlink(int place, float seconds) = 0;
    /// Every cube at its own size and lit, with no mark of the last blink.
    virtual void RestCubes() = 0;
    /// The places of the row, from the left to the right as the child sees the table.
    virtual void ShowCubeRow(const std::vector<int>& placesLeftToRight) = 0;

    /// No colour is the palette's banner colour.
    virtual void PlayBanner(const QString& text, std::optional<QColor> color, float holdSeconds, bool playSound) = 0;
    /// Whether a banner still sweeps over the cubes and the pattern's length.
    virtual bool BannerShowing() const = 0;
    /// The robot before its cubes, drawn in the row that the turns show (places from the left, as the child sees them).
    virtual void ShowWaitForTumboSlide(const std::vector<int>& placesLeftToRight) = 0;
    virtual void ShowSetupErrorSlide() = 0;
    virtual void HideInstructionsVideoButton() = 0;

    // The cube slide that the common screen shows for the cube set-up.
    /// Shows it, or keeps the one that is shown, and holds it.
    virtual void HoldCubeSlide(int numCubes, bool showTransparentCube) = 0;
    virtual bool HoldsCubeSlide() const = 0;
    virtual void ForgetCubeSlide() = 0;
    virtual void SetCubeSlideLabel(const QString& text) = 0;
    virtual void SetCubeSlideSpacing(float spacing) = 0;
    /// The icons of these places are lit, the others not.
    virtual void LightUpCubeIcons(const std::vector<int>& indices) = 0;
    virtual void RotateCubeSlideRobot(float degrees, float seconds) = 0;
};

} // namespace Quor::Tumbo
