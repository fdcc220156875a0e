#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/text/QuorInfiniteScrollView.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class QuorInfiniteScrollView;
class TumboText;

/// A title over a long text, such as the privacy policy. Only the text and the close button respond to touches.
class ScrollingTextModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRectCanvasGroup MEMBER _scrollRectCanvasGroup REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* titleTextLabel MEMBER _titleTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorInfiniteScrollView* descriptionTextLabel MEMBER _descriptionTextLabel REQUIRED)

public:
    /// The caller localizes both.
    void Initialize(const QString& titleText, const QString& descriptionText);

protected:
    void ConstructOpenAnimation(const Tween& sequence) override;
    void ConstructCloseAnimation(const Tween& sequence) override;

private:
    QQuickItem* _scrollRectCanvasGroup = nullptr;
    TumboText* _titleTextLabel = nullptr;
    QuorInfiniteScrollView* _descriptionTextLabel = nullptr;
};

} // namespace Quor::Tumbo
