#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("games/memorymatch/MemoryMatchLivesWidget.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class MemoryMatchLivesWidget;
class TumboButton;
class TumboImage;
class TumboText;

/// The screen of a memory-match turn: both sides' lives with the side whose turn it is marked, the pattern's length,
/// what to do now, the picture of a right or wrong answer, and the button that starts the next pattern.
class MemoryMatchTurnSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* centerImage MEMBER _centerImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* statusTextLabel MEMBER _statusTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* centerTextLabel MEMBER _centerTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::MemoryMatchLivesWidget* playerWidget MEMBER _playerWidget REQUIRED)
    Q_PROPERTY(Quor::Tumbo::MemoryMatchLivesWidget* tumboWidget MEMBER _tumboWidget REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* buttonPlayPattern MEMBER _buttonPlayPattern REQUIRED)
    Q_PROPERTY(QString correctSpriteId MEMBER _correctSpriteId)
    Q_PROPERTY(QString wrongSpriteId MEMBER _wrongSpriteId)
    Q_PROPERTY(bool playerShown READ PlayerShown NOTIFY shownChanged)
    Q_PROPERTY(bool tumboShown READ TumboShown NOTIFY shownChanged)
    Q_PROPERTY(bool centerImageShown READ CenterImageShown NOTIFY shownChanged)
    Q_PROPERTY(bool statusShown READ StatusShown NOTIFY shownChanged)
    Q_PROPERTY(bool playPatternShown READ PlayPatternShown NOTIFY shownChanged)
    /// The place of the cube that is dark now, -1 for none; the place of the last blink stays marked until the next.
    Q_PROPERTY(int darkPlace READ DarkPlace NOTIFY blinkChanged)
    Q_PROPERTY(int lastBlinkPlace READ LastBlinkPlace NOTIFY blinkChanged)
    /// The places of the cubes from the left to the right of the row.
    Q_PROPERTY(QList<int> rowPlaces READ RowPlaces NOTIFY rowChanged)

public:
    void ShowHumanLives(int lives, int maxLives);
    void ShowTumboLives(int lives, int maxLives);
    void ShowStatusText(const QString& text);
    void ShowCenterText(const QString& text);
    void ShowCenterImage(bool enabled, bool showCorrect);
    void ShowPlayPatternButton(const Callback<void()>& clickHandler);
    void HidePlayPatternButton();
    void ShowCubeBlink(int place, float seconds);
    int DarkPlace() const { return _darkPlace; }
    int LastBlinkPlace() const { return _lastBlinkPlace; }
    void RestCubes();
    void ShowCubeRow(const std::vector<int>& placesLeftToRight);
    QList<int> RowPlaces() const { return _rowPlaces; }
    void ShowEndGame(const QUrl& portrait);
    /// While the slide is not yet shown: builds both sides' lives, full, looks up both results' pictures and lays out
    /// the text of the middle and the pattern's length, which stays hidden, so that the turns that show them later
    /// need not. The turn that shows the slide sets its own text, and the first pattern shows its length.
    void Prepare(int maxHumanLives, int maxTumboLives, const QString& centerText, const QString& statusText);
    /// Once it has been laid out and while it is still hidden: paints its pictures, both results' among them.
    void PaintAhead();
    void SetPortraits(const QUrl& player, const QUrl& tumbo);
    void SetNames(const QString& player, const QString& tumbo);

    bool PlayerShown() const { return _playerShown; }
    bool TumboShown() const { return _tumboShown; }
    bool CenterImageShown() const { return _centerImageShown; }
    bool StatusShown() const { return _statusShown; }
    bool PlayPatternShown() const { return _playPatternShown; }

signals:
    void shownChanged();
    void blinkChanged();
    void rowChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(bool& part, bool shown);
    void ShowResultPicture(const QString& spriteId);

    TumboImage* _centerImage = nullptr;
    TumboText* _statusTextLabel = nullptr;
    TumboText* _centerTextLabel = nullptr;
    MemoryMatchLivesWidget* _playerWidget = nullptr;
    MemoryMatchLivesWidget* _tumboWidget = nullptr;
    TumboButton* _buttonPlayPattern = nullptr;
    QString _correctSpriteId = "MemoryMatch_Result_Correct";
    QString _wrongSpriteId = "MemoryMatch_Result_Wrong";
    /// The result's picture that the middle image is styled with now, none before the first.
    QString _resultSpriteId;
    Callback<void()> _clickHandler;
    bool _playerShown = false;
    bool _tumboShown = false;
    bool _centerImageShown = false;
    bool _statusShown = false;
    bool _playPatternShown = false;
    int _darkPlace = -1;
    int _lastBlinkPlace = -1;
    float _lightsAgainAt = 0;
    QList<int> _rowPlaces{2, 1, 0};
};

} // namespace Quor::Tumbo
