#pragma once

#include "hub/whatsnew/Determinants.h"
#include "hub/whatsnew/WhatsNewModalType.h"
#include "platform/dates/SimpleDate.h"
#include "platform/graphics/Color.h"

#include <QUuid>

namespace Quor::Tumbo {

class WhatsNewModalManager;

/// What a pop-up does after its last button. The plain one does nothing.
struct WhatsNewClosingAction {
    virtual ~WhatsNewClosingAction() = default;
    virtual void Perform(WhatsNewModalManager&) const {}
    virtual void Describe(JsonFields&) {}

    static const JsonTypeTable<WhatsNewClosingAction>& JsonTypes();
};

/// Opens the entry of that feature next, whether or not one has been shown today.
struct WhatsNewTriggerPopupClosingAction : WhatsNewClosingAction {
    QString FeatureID;
    void Perform(WhatsNewModalManager& manager) const override;
    void Describe(JsonFields& f) override { f("FeatureID", FeatureID); }
};

/// Red, green and blue from 0 to 255. A missing component is full, and so is every one of an empty list.
using TintColor = std::vector<int>;

struct WhatsNewButtonColorData {
    bool UseButtonColorVariant = false;
    TintColor EnabledButtonColorVariant, PressedButtonColorVariant, DisabledButtonColorVariant;
    TintColor EnabledButtonTextColorVariant, PressedButtonTextColorVariant, DisabledButtonTextColorVariant;

    void Describe(JsonFields& f);
};

struct BlockyardData {
    bool ShowButton = false;
    QUuid ProjectGuid;

    void Describe(JsonFields& f);
};

/// One entry of the news document. The document names each entry's class, and its `ModalType` names the template.
struct BaseWhatsNewData {
    virtual ~BaseWhatsNewData() = default;

    WhatsNewModalType ModalType = WhatsNewModalType::BlockyardFeature;
    QString FeatureID;
    /// An entry without one is never shown.
    std::optional<SimpleDate> StartDate;
    std::optional<SimpleDate> EndDate;
    QString TitleKey;
    QString DescriptionKey;
    std::vector<std::shared_ptr<WhatsNewClosingAction>> ClosingActions;

    /// None for the classes that have no conditions.
    virtual const Tumbo::Determinants& Determinants() const;
    /// Grey on the left and black on the right, unless the entry gives tints.
    virtual Color LeftGradientColor() const { return Color::Gray(); }
    virtual Color RightGradientColor() const { return Color::Black(); }
    virtual void Describe(JsonFields& f);

    static Color ToColor(const TintColor& rgb);
    /// "#" and six upper-case hexadecimal digits.
    static QString GetColorHtml(const TintColor& rgb);

    static const JsonTypeTable<BaseWhatsNewData>& JsonTypes();
};

struct TextOnlyWhatsNewData : BaseWhatsNewData {
    Tumbo::Determinants determinants;

    const Tumbo::Determinants& Determinants() const override { return determinants; }
    void Describe(JsonFields& f) override;
};

struct ImageBaseWhatsNewData : BaseWhatsNewData {
    static constexpr const char* kClassName = "ImageBaseWhatsNewData";
    QString IconAssetBundleName;
    QString IconAssetName;

    void Describe(JsonFields& f) override;
};

/// An entry with a gradient of its own.
struct TintedWhatsNewData : ImageBaseWhatsNewData {
    std::optional<TintColor> LeftTintColor;
    std::optional<TintColor> RightTintColor;

    Color LeftGradientColor() const override;
    Color RightGradientColor() const override;
    void Describe(JsonFields& f) override;
};

/// Features a block project, which the games page then shows second.
struct BlockyardWhatsNewData : TintedWhatsNewData {
    static constexpr const char* kClassName = "BlockyardWhatsNewData";
    QString LumEventFeatureID;
    Tumbo::BlockyardData BlockyardData;

    void Describe(JsonFields& f) override;
};

/// A button that leads to a web page, or through a deep link into the hub.
struct PromotionalWhatsNewData : TintedWhatsNewData {
    static constexpr const char* kClassName = "PromotionalWhatsNewData";
    QString ModalTitleKey;
    QString ButtonTextKey;
    QString DeepLink;
    std::optional<WhatsNewButtonColorData> ButtonColorData;
    Tumbo::Determinants determinants;

    const Tumbo::Determinants& Determinants() const override { return determinants; }
    void Describe(JsonFields& f) override;
};

struct EmailCollectionWhatsNewData : TintedWhatsNewData {
    static constexpr const char* kClassName = "EmailCollectionWhatsNewData";
    QString ModalTitleKey;
    QString ButtonTextKey;
    QString EmailFieldKey;
    std::optional<WhatsNewButtonColorData> ButtonColorData;
    Tumbo::Determinants determinants;

    const Tumbo::Determinants& Determinants() const override { return determinants; }
    void Describe(JsonFields& f) override;
};

/// Plays a shipped video, then shows texts of its own for after it.
struct VideoWhatsNewData : TintedWhatsNewData {
    static constexpr const char* kClassName = "VideoWhatsNewData";
    Tumbo::Determinants determinants;
    QString ModalTitleKey;
    QString ButtonTextKey;
    QString ModalTitleKey_AfterVideo;
    QString DescriptionKey_AfterVideo;
    QString ButtonTextKey_AfterVideo;
    QString IconAssetName_AfterVideo;
    std::optional<TintColor> OverrideLeftTintColor;
    std::optional<TintColor> OverrideRightTintColor;
    QString DeepLink;
    std::optional<WhatsNewButtonColorData> ButtonColorData;
    bool IsVideoSkippable = false;
    QString VideoPath;

    const Tumbo::Determinants& Determinants() const override { return determinants; }
    void Describe(JsonFields& f) override;
};

using WhatsNewEntry = std::shared_ptr<const BaseWhatsNewData>;

} // namespace Quor::Tumbo
