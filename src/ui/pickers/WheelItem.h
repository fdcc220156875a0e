#pragma once

#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

/// One row of a wheel. The wheel has only a few, and fills them anew as it turns.
class WheelItem : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* itemText MEMBER ItemText)

public:
    static constexpr int kBlank = -1;

    virtual void Init(const QString& text, int index) {
        if (ItemText)
            ItemText->SetPlainText(text);
        ItemIndex = index;
    }

    TumboText* ItemText = nullptr;
    /// Which entry it shows.
    int ItemIndex = kBlank;
};

} // namespace Quor::Tumbo
