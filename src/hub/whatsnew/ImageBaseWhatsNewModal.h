#pragma once

#include "hub/whatsnew/BaseWhatsNewModal.h"

namespace Quor::Tumbo {

/// A news pop-up with a picture, which the entry names in a bundle of pictures.
class ImageBaseWhatsNewModal : public BaseWhatsNewModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* iconImage MEMBER _iconImage REQUIRED)

public:
    void InitializeWhatsNewModal(const WhatsNewEntry& data) override;

protected:
    void LoadIcon(const QString& bundle, const QString& sprite, bool keepsIconWhenMissing);
    virtual void HandleIconLoaded(const QUrl& sprite);

    TumboImage* _iconImage = nullptr;

private:
    bool _keepsIconWhenMissing = true;
};

} // namespace Quor::Tumbo
