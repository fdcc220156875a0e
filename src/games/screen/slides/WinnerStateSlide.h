/*
 * Holds a portrait and two text labels that QML creates and hands over through required
 * properties. Init only writes content into them and keeps no copy, so a later call simply shows
 * another winner.
 */
#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboImage;
class TumboText;

/// Who has won, with the winner's portrait.
class WinnerStateSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* portraitImage MEMBER _portraitImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* winnerLabel MEMBER _winnerLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* footerLabel MEMBER _footerLabel REQUIRED)

public:
    void Init(const QUrl& showImage, const QString& winnerText, const QString& footerText);

private:
    // These stay null until QML has set the properties, so Init must not run before then.
    TumboImage* _portraitImage = nullptr;
    TumboText* _winnerLabel = nullptr;
    TumboText* _footerLabel = nullptr;
};

} // namespace Quor::Tumbo
