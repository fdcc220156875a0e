#pragma once

#include "hub/onboarding/stages/ShowContinueStage.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// Two pages on where the robot likes to play: the second shows the table's edge in red. In teacher mode it passes at
/// once.
class InstructionsViewStage : public ShowContinueStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* redTableOutline MEMBER _redTableOutline REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* textfieldHeader MEMBER _textfieldHeader REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* textfieldFooter MEMBER _textfieldFooter REQUIRED)
    /// The page that is shown, from 0.
    Q_PROPERTY(int step READ Step NOTIFY stepChanged)

public:
    int Step() const { return _step; }

signals:
    void stepChanged();

protected:
    void Start() override;
    void HandleContinueClicked() override;

private:
    QQuickItem* _redTableOutline = nullptr;
    TumboText* _textfieldHeader = nullptr;
    TumboText* _textfieldFooter = nullptr;
    int _step = 0;
};

} // namespace Quor::Tumbo
