/*
 * Joins TextLabel, which lays out and fits the text, to the skinning interface, giving two labels
 * that a theme can restyle. The plainer one asks for its style as it starts; the richer one has
 * separate helpers for alignment and auto-sizing, which take the same style as ApplyStyle. The
 * override flags of both begin false and can be set from QML.
 */
#pragma once

#include "ui/text/TextLabel.h"
#include "ui/theme/ISkinnableComponent.h"

namespace Quor::Tumbo {

/// A label that takes its colour, font and size from its linked style when it starts.
class QuorText : public TextLabel, public ISkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString linkedComponentId READ LinkedComponentId WRITE SetLinkedComponentId)
    Q_PROPERTY(bool overrideSkinColor MEMBER OverrideSkinColor)
    Q_PROPERTY(bool overrideSkinFont MEMBER OverrideSkinFont)
    Q_PROPERTY(bool overrideSkinFontSize MEMBER OverrideSkinFontSize)

public:
    using TextLabel::TextLabel;

    ComponentTypes MyType() const override { return ComponentTypes::Text; }

    // Written through MEMBER properties without a NOTIFY signal, so a change from QML only stores
    // the value: it restyles nothing by itself.
    bool OverrideSkinColor = false;
    bool OverrideSkinFont = false;
    bool OverrideSkinFontSize = false;

protected:
    void Start() override { UpdateSkinnableElements(); }
    void ApplyStyle(const ThemeComponentObj& style) override;
};

/// A label whose linked style can also set its outline, style bits, alignment, overflow and auto-sizing.
class QuorRichText : public TextLabel, public ISkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString linkedComponentId READ LinkedComponentId WRITE SetLinkedComponentId)
    Q_PROPERTY(bool overrideSkinFont MEMBER OverrideSkinFont)
    Q_PROPERTY(bool overrideSkinFaceTint MEMBER OverrideSkinFaceTint)
    Q_PROPERTY(bool overrideOutlineColor MEMBER OverrideOutlineColor)
    Q_PROPERTY(bool overrideOutlineThickness MEMBER OverrideOutlineThickness)
    Q_PROPERTY(bool overrideSkinFontSize MEMBER OverrideSkinFontSize)
    Q_PROPERTY(bool overrideSkinFontStyle MEMBER OverrideSkinFontStyle)
    Q_PROPERTY(bool overrideSkinTextAlignment MEMBER OverrideSkinTextAlignment)
    Q_PROPERTY(bool overrideSkinTextOverflow MEMBER OverrideSkinTextOverflow)
    Q_PROPERTY(bool overrideSkinAutoSizing MEMBER OverrideSkinAutoSizing)

public:
    using TextLabel::TextLabel;

    ComponentTypes MyType() const override { return ComponentTypes::RichText; }

    bool OverrideSkinFont = false;
    bool OverrideSkinFaceTint = false;
    bool OverrideOutlineColor = false;
    bool OverrideOutlineThickness = false;
    bool OverrideSkinFontSize = false;
    bool OverrideSkinFontStyle = false;
    bool OverrideSkinTextAlignment = false;
    bool OverrideSkinTextOverflow = false;
    bool OverrideSkinAutoSizing = false;

protected:
    void Start() override;
    // Each format setter of TextLabel that changes a value rebuilds the glyphs at once, but the
    // fit waits for the polish, so several changes in a row share one.
    void ApplyStyle(const ThemeComponentObj& style) override;

private:
    void SkinTextAlignment(const ThemeComponentObj& style);
    // With auto-sizing on and no minimum or maximum set, a font size of 40 may shrink to 24; off,
    // it stays at 40.
    void SkinAutoSizing(const ThemeComponentObj& style);
};

} // namespace Quor::Tumbo
