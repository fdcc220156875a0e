/*
 * Declares a stage that offers networks as rows, and the row itself. A row shows its text and
 * highlight and passes a press to the callback it was given; which one is chosen is known to the
 * stage alone. The buttons, the scroll view and the row's template come in from QML through the
 * required properties.
 */
#pragma once

#include "connect/wifi/AndroidConnectionFlowStage.h"

#include <QUrl>

#include <map>

// The code that moc generates needs the complete types behind the pointer properties, while this
// header makes do with forward declarations.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")

namespace Quor::Tumbo {

class ScrollRect;
class TumboButton;
class TumboText;

/// One network's row.
class AndroidNetworkCell : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* label MEMBER _label REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* selectedHighlight MEMBER _selectedHighlight REQUIRED)

public:
    void Init(const QString& text, Callback<void()> action);
    void Select() { _selectedHighlight->setVisible(true); }
    void Deselect() { _selectedHighlight->setVisible(false); }

private:
    TumboText* _label = nullptr;
    TumboButton* _button = nullptr;
    QQuickItem* _selectedHighlight = nullptr;
};

/// Lists the robots' networks in reach, as they come and go, for the player to pick one.
class AndroidSelectNetwork : public AndroidConnectionFlowStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(float continueButtonFadeInTime MEMBER _continueButtonFadeInTime)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(QUrl networkCellPrefab MEMBER _networkCellPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ScrollRect* scrollView MEMBER _scrollView REQUIRED)

protected:
    void Awake() override;
    void Start() override;

private:
    // Takes the complete list, not a change to it: a row whose name is absent is removed.
    void UpdateNetworks(const QStringList& networks);
    void AddCell(const QString& ssid);
    /// The empty name selects none.
    void Select(const QString& ssid);
    void HandleContinueButton();

    TumboButton* _continueButton = nullptr;
    float _continueButtonFadeInTime = 1;
    TumboButton* _cancelButton = nullptr;
    QUrl _networkCellPrefab;
    ScrollRect* _scrollView = nullptr;
    // Keyed by network name, so a name that is listed twice still gets one row.
    std::map<QString, AndroidNetworkCell*> _cellButtons;
    // Empty while nothing is chosen, and then the continue button is locked.
    QString _selectedSsid;
};

} // namespace Quor::Tumbo
