/*
 * Maps news entries and their closing actions to and from named JSON fields, and works out their
 * colours. Two type tables tie the type names used in JSON to the C++ types, so that a list can
 * hold entries or actions of different kinds. Each derived Describe calls its parent's first and
 * then adds its own fields, so a field added to a parent reaches every type below it. Tints are
 * optional lists of channels, which ToColor turns into colours.
 */
#include "hub/whatsnew/WhatsNewData.h"

#include "hub/whatsnew/WhatsNewModalManager.h"

namespace Quor::Tumbo {
namespace {

// Determinants() returns a reference, so the empty list has to outlive the call.
const Determinants kNone;

} // namespace

// The table is built on the first call and shared afterwards. A new kind of action must be added
// here under its name before JSON can refer to it.
const JsonTypeTable<WhatsNewClosingAction>& WhatsNewClosingAction::JsonTypes() {
    static const JsonTypeTable<WhatsNewClosingAction> kTypes = [] {
        JsonTypeTable<WhatsNewClosingAction> types;
        types.Add<WhatsNewClosingAction>("Tumbo.WhatsNew.WhatsNewClosingAction");
        types.Add<WhatsNewTriggerPopupClosingAction>("Tumbo.WhatsNew.WhatsNewTriggerPopupClosingAction");
        return types;
    }();
    return kTypes;
}

// FeatureID is the action's own and names the pop-up to show next, not the one being closed.
void WhatsNewTriggerPopupClosingAction::Perform(WhatsNewModalManager& manager) const {
    manager.ShowWhatsNewModal(FeatureID);
}

void WhatsNewButtonColorData::Describe(JsonFields& f) {
    f("UseButtonColorVariant", UseButtonColorVariant);
    f("EnabledButtonColorVariant", EnabledButtonColorVariant);
    f("PressedButtonColorVariant", PressedButtonColorVariant);
    f("DisabledButtonColorVariant", DisabledButtonColorVariant);
    f("EnabledButtonTextColorVariant", EnabledButtonTextColorVariant);
    f("PressedButtonTextColorVariant", PressedButtonTextColorVariant);
    f("DisabledButtonTextColorVariant", DisabledButtonTextColorVariant);
}

void BlockyardData::Describe(JsonFields& f) {
    f("ShowButton", ShowButton);
    f("ProjectGuid", ProjectGuid);
}

// TintedWhatsNewData has no name here: it serves as a parent for the Blockyard, promotional,
// e-mail and video entries. The names are part of the data format, so a changed one no longer
// matches existing entries.
const JsonTypeTable<BaseWhatsNewData>& BaseWhatsNewData::JsonTypes() {
    static const JsonTypeTable<BaseWhatsNewData> kTypes = [] {
        JsonTypeTable<BaseWhatsNewData> types;
        types.Add<BaseWhatsNewData>("Tumbo.WhatsNew.BaseWhatsNewData");
        types.Add<TextOnlyWhatsNewData>("Tumbo.WhatsNew.TextOnlyWhatsNewData");
        types.Add<ImageBaseWhatsNewData>("Tumbo.WhatsNew.ImageBaseWhatsNewData");
        types.Add<BlockyardWhatsNewData>("Tumbo.WhatsNew.BlockyardWhatsNewData");
        types.Add<PromotionalWhatsNewData>("Tumbo.WhatsNew.PromotionalWhatsNewData");
        types.Add<EmailCollectionWhatsNewData>("Tumbo.WhatsNew.EmailCollectionWhatsNewData");
        types.Add<VideoWhatsNewData>("Tumbo.WhatsNew.VideoWhatsNewData");
        return types;
    }();
    return kTypes;
}

// The answer for entries that carry no conditions: an empty list, never null.
const Determinants& BaseWhatsNewData::Determinants() const {
    return kNone;
}

// The strings are the JSON keys, so renaming a member is harmless only while its string stays as
// it is.
void BaseWhatsNewData::Describe(JsonFields& f) {
    f("ModalType", ModalType);
    f("FeatureID", FeatureID);
    f("StartDate", StartDate);
    f("EndDate", EndDate);
    f("TitleKey", TitleKey);
    f("DescriptionKey", DescriptionKey);
    f("ClosingActions", ClosingActions);
}

Color BaseWhatsNewData::ToColor(const TintColor& rgb) {
    // Channels run from 0 to 255, and a missing one counts as full: {255, 51} gives 1, 0.2 and 1,
    // and an empty list gives white. Values are not clamped, so 510 would give 2.
    const auto channel = [&](std::size_t index) { return index < rgb.size() ? float(rgb[index]) / 255.f : 1.f; };
    return {channel(0), channel(1), channel(2), 1};
}

QString BaseWhatsNewData::GetColorHtml(const TintColor& rgb) {
    // HexRgb leaves the alpha out: {255, 0, 0} gives "#FF0000", and {255, 0} gives "#FF00FF"
    // because the missing blue is full.
    return ToColor(rgb).ToQColor().name(QColor::HexRgb).toUpper();
}

void TextOnlyWhatsNewData::Describe(JsonFields& f) {
    BaseWhatsNewData::Describe(f);
    f("determinants", determinants);
}

void ImageBaseWhatsNewData::Describe(JsonFields& f) {
    BaseWhatsNewData::Describe(f);
    f("IconAssetBundleName", IconAssetBundleName);
    f("IconAssetName", IconAssetName);
}

Color TintedWhatsNewData::LeftGradientColor() const {
    // Only an absent tint falls back to the parent's colour. One that is present but empty goes
    // through ToColor and comes out white.
    return LeftTintColor ? ToColor(*LeftTintColor) : BaseWhatsNewData::LeftGradientColor();
}

Color TintedWhatsNewData::RightGradientColor() const {
    return RightTintColor ? ToColor(*RightTintColor) : BaseWhatsNewData::RightGradientColor();
}

void TintedWhatsNewData::Describe(JsonFields& f) {
    ImageBaseWhatsNewData::Describe(f);
    f("LeftTintColor", LeftTintColor);
    f("RightTintColor", RightTintColor);
}

void BlockyardWhatsNewData::Describe(JsonFields& f) {
    TintedWhatsNewData::Describe(f);
    f("LumEventFeatureID", LumEventFeatureID);
    // Written as a nested object with the fields of BlockyardData::Describe.
    f("BlockyardData", BlockyardData);
}

void PromotionalWhatsNewData::Describe(JsonFields& f) {
    TintedWhatsNewData::Describe(f);
    f("ModalTitleKey", ModalTitleKey);
    f("ButtonTextKey", ButtonTextKey);
    f("DeepLink", DeepLink);
    f("ButtonColorData", ButtonColorData);
    f("determinants", determinants);
}

void EmailCollectionWhatsNewData::Describe(JsonFields& f) {
    TintedWhatsNewData::Describe(f);
    f("ModalTitleKey", ModalTitleKey);
    f("ButtonTextKey", ButtonTextKey);
    f("EmailFieldKey", EmailFieldKey);
    f("ButtonColorData", ButtonColorData);
    f("determinants", determinants);
}

void VideoWhatsNewData::Describe(JsonFields& f) {
    TintedWhatsNewData::Describe(f);
    f("determinants", determinants);
    f("ModalTitleKey", ModalTitleKey);
    f("ButtonTextKey", ButtonTextKey);
    f("ModalTitleKey_AfterVideo", ModalTitleKey_AfterVideo);
    f("DescriptionKey_AfterVideo", DescriptionKey_AfterVideo);
    f("ButtonTextKey_AfterVideo", ButtonTextKey_AfterVideo);
    // Only the picture's name differs after the video; the modal looks it up in the same
    // IconAssetBundleName as the first.
    f("IconAssetName_AfterVideo", IconAssetName_AfterVideo);
    // These replace the gradient once the video has been started; until then LeftTintColor and
    // RightTintColor from the parent apply.
    f("OverrideLeftTintColor", OverrideLeftTintColor);
    f("OverrideRightTintColor", OverrideRightTintColor);
    f("DeepLink", DeepLink);
    f("ButtonColorData", ButtonColorData);
    f("IsVideoSkippable", IsVideoSkippable);
    f("VideoPath", VideoPath);
}

} // namespace Quor::Tumbo
