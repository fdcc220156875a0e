#pragma once

#include "hub/whatsnew/WhatsNewData.h"
#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class Material;
class TumboImage;
class TumboText;

/// A news pop-up, filled from one entry of the news document. It tells the manager when the player has closed it, so
/// that no other opens that day. Each kind of entry has a class of its own below this.
class BaseWhatsNewModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* titleLabel MEMBER _titleLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* descriptionLabel MEMBER _descriptionLabel REQUIRED)
    /// The gradient across the pop-up's head, between its two end caps; without all three there is none. The
    /// gradient's material paints from "_LeftColor" to "_RightColor".
    Q_PROPERTY(Quor::Tumbo::TumboImage* leftGradientCapImage MEMBER _leftGradientCapImage)
    Q_PROPERTY(Quor::Tumbo::TumboImage* rightGradientCapImage MEMBER _rightGradientCapImage)
    Q_PROPERTY(Quor::Tumbo::TumboImage* gradientImage MEMBER _gradientImage)

public:
    BaseWhatsNewModal();
    ~BaseWhatsNewModal() override;

    static constexpr const char* _LeftColorProperty = "_LeftColor";
    static constexpr const char* _RightColorProperty = "_RightColor";

    virtual void InitializeWhatsNewModal(const WhatsNewEntry& data);
    /// The entry that it shows; null before it is filled.
    const WhatsNewEntry& Data() const { return _whatsNewData; }

    /// The player has closed it, on the day that it was filled.
    Event<BaseWhatsNewModal*, Date> OnWhatsNewModalClosed;
    Event<> OnMainButtonPressed;
    Date DateOpened;

protected:
    virtual void SetTitle(const BaseWhatsNewData& data);
    virtual void SetDescription(const BaseWhatsNewData& data);
    virtual void InitializeGradientBackgroud(const BaseWhatsNewData& data);
    void Update() override;
    virtual void HandleGradientColor();
    void OnDialogDestroyed() override;
    virtual void HandleModalClosedWithCloseButtonOrOutside();
    virtual void HandleWhatsNewModalClosed();
    virtual void RaiseMainButtonPressed();
    virtual void TriggerClosingActions(const BaseWhatsNewData& data);
    /// Reports the closing, then closes.
    virtual void HandleOkayButtonPressed();

    /// Both caps at this alpha, with the gradient between them.
    void SetGradientColors(Color left, Color right, float alpha);
    /// The entry as the subclass expects it, or null after logging that it is of another class.
    template <class Data>
    std::shared_ptr<const Data> DataAs(const WhatsNewEntry& data, const char* source) const {
        auto typed = std::dynamic_pointer_cast<const Data>(data);
        if (!typed)
            LogInvalidData(source, Data::kClassName);
        return typed;
    }

    TumboText* _titleLabel = nullptr;
    TumboText* _descriptionLabel = nullptr;
    TumboImage* _leftGradientCapImage = nullptr;
    TumboImage* _rightGradientCapImage = nullptr;
    TumboImage* _gradientImage = nullptr;
    std::unique_ptr<Material> _gradientMaterial;
    bool _hasGradiant = false;
    WhatsNewEntry _whatsNewData;

private:
    static void LogInvalidData(const char* source, const char* expected);
};

} // namespace Quor::Tumbo
