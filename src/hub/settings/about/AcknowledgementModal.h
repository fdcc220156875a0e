#pragma once

#include "ui/dialogs/BaseModal.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/text/TumboText.h")
Q_MOC_INCLUDE("ui/slides/SwipeSlides.h")

namespace Quor::Tumbo {

class SwipeSlides;
class TumboText;

/// The notices of the libraries, fonts and icons that the app is made with, one to a page.
class AcknowledgementModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::SwipeSlides* swipeSlides MEMBER _swipeSlides REQUIRED)
    /// Its root is a `QuorInfiniteScrollView`.
    Q_PROPERTY(QQmlComponent* acknowledgementSlidePrefab MEMBER _acknowledgementSlidePrefab REQUIRED)

public:
    /// `filePath` is a folder of the built-in resources, with a text for each page.
    void Initialize(const QString& titleText, const QString& filePath);

private:
    void HandleSlideCreated(QQuickItem* slide, int index);

    TumboText* _titleText = nullptr;
    SwipeSlides* _swipeSlides = nullptr;
    QQmlComponent* _acknowledgementSlidePrefab = nullptr;
    QStringList _acknowledgementTexts;
};

} // namespace Quor::Tumbo
