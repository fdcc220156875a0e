#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

class QQuickText;

namespace Quor::Tumbo {

/// The base of every label: a text that wraps to its width and shrinks, rather than clips, when it does not fit. Its
/// implicit size is that of the text: the width on one line, the height when wrapped to the present width.
class TextLabel : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ Text WRITE SetAuthoredText NOTIFY textChanged)
    Q_PROPERTY(QString displayText READ DisplayText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(qreal fontSize READ FontSize WRITE SetFontSize NOTIFY formatChanged)
    Q_PROPERTY(qreal minimumFontSize READ MinimumFontSize WRITE SetMinimumFontSize NOTIFY formatChanged)
    Q_PROPERTY(bool bold READ IsBold WRITE SetBold NOTIFY formatChanged)
    Q_PROPERTY(int fontStyle READ FontStyle WRITE SetFontStyle NOTIFY formatChanged)
    Q_PROPERTY(int horizontalAlignment READ HorizontalAlignment WRITE SetHorizontalAlignment NOTIFY formatChanged)
    Q_PROPERTY(int verticalAlignment READ VerticalAlignment WRITE SetVerticalAlignment NOTIFY formatChanged)
    Q_PROPERTY(int maxLines READ MaxLines WRITE SetMaxLines NOTIFY formatChanged)
    Q_PROPERTY(OverflowMode overflow READ GetOverflowMode WRITE SetOverflowMode NOTIFY formatChanged)
    Q_PROPERTY(bool autoSizing READ AutoSizing WRITE SetAutoSizing NOTIFY formatChanged)
    Q_PROPERTY(bool richText READ IsRichText WRITE SetRichText NOTIFY formatChanged)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE SetOutlineColor NOTIFY formatChanged)
    Q_PROPERTY(qreal outlineWidth READ OutlineWidth WRITE SetOutlineWidth NOTIFY formatChanged)
    Q_PROPERTY(qreal widestPhrase READ WidestPhrase NOTIFY textChanged)

public:
    enum Style {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        LowerCase = 8,
        UpperCase = 16,
        SmallCaps = 32,
        Strikethrough = 64,
    };
    Q_ENUM(Style)

    /// What becomes of a text that is too long even at the smallest size. The last three are cut off as `Truncate` is.
    enum class OverflowMode { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };
    Q_ENUM(OverflowMode)

    explicit TextLabel(QQuickItem* parent = nullptr);

    /// What was set. In the localized labels this may be a key.
    const QString& Text() const { return _rawText; }
    virtual void SetText(const QString& text);
    /// Shows exactly this, even if it begins with "#". For names and everything else that comes from outside.
    void SetPlainText(const QString& text);
    /// What is drawn.
    const QString& DisplayText() const { return _displayText; }

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// Empty for the app's own type.
    const QString& FontFamily() const { return _format.family; }
    void SetFontFamily(const QString& family) { Set(_format.family, family); }
    qreal FontSize() const { return _format.fontSize; }
    void SetFontSize(qreal size) { Set(_format.fontSize, size); }
    int FontStyle() const { return _format.style; }
    void SetFontStyle(int styleBits) { Set(_format.style, styleBits); }
    bool IsBold() const { return _format.style & Bold; }
    void SetBold(bool isBold) { SetFontStyle(isBold ? _format.style | Bold : _format.style & ~Bold); }

    /// `Qt::Alignment` values; `Text.AlignHCenter` and the like in a template.
    int HorizontalAlignment() const { return _format.horizontalAlignment; }
    void SetHorizontalAlignment(int alignment) { Set(_format.horizontalAlignment, alignment); }
    int VerticalAlignment() const { return _format.verticalAlignment; }
    void SetVerticalAlignment(int alignment) { Set(_format.verticalAlignment, alignment); }
    /// 0 allows any number.
    int MaxLines() const { return _format.maxLines; }
    void SetMaxLines(int lines) { Set(_format.maxLines, lines); }
    OverflowMode GetOverflowMode() const { return _format.overflow; }
    void SetOverflowMode(OverflowMode mode) { Set(_format.overflow, mode); }

    /// Shrinking goes from the maximum size (0: the font size) to the minimum (0: six tenths of the font size).
    bool AutoSizing() const { return _format.autoSizing; }
    void SetAutoSizing(bool isOn) { Set(_format.autoSizing, isOn); }
    qreal MinimumFontSize() const { return _format.minimumSize; }
    void SetMinimumFontSize(qreal size) { Set(_format.minimumSize, size); }
    qreal MaximumFontSize() const { return _format.maximumSize; }
    void SetMaximumFontSize(qreal size) { Set(_format.maximumSize, size); }

    /// On: `<b>`, `<i>`, `<u>` and `<color=#RRGGBB>` take effect. Any other tag is always shown as it is written.
    bool IsRichText() const { return _format.isRichText; }
    void SetRichText(bool isRichText) { Set(_format.isRichText, isRichText); }
    Color OutlineColor() const { return _format.outlineColor; }
    void SetOutlineColor(Color color) { Set(_format.outlineColor, color); }
    /// In canvas units.
    qreal OutlineWidth() const { return _format.outlineWidth; }
    void SetOutlineWidth(qreal width) { Set(_format.outlineWidth, width); }

    qreal PreferredWidth() const { return implicitWidth(); }
    qreal PreferredHeight() const { return implicitHeight(); }
    /// The size that it has shrunk to.
    int DrawnFontSize() const;
    /// Where the letters are, in its own Qt coordinates.
    QRectF DrawnRect() const;
    /// How wide its widest word or Japanese phrase, which no line breaks, is for each unit of font size: a row of
    /// labels can pick the one size at which every word of each fits its width.
    qreal WidestPhrase() const;
    /// Whether it is too long even at its smallest size.
    bool IsOverflowing() const { return _isOverflowing; }

signals:
    void textChanged();
    void colorChanged();
    void formatChanged();

protected:
    /// What a template's `text:` does.
    virtual void SetAuthoredText(const QString& text) { SetText(text); }
    void SetTexts(QString rawText, QString displayText);

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    struct Fitting;
    struct Fittings;
    struct TextFormat {
        QString family;
        qreal fontSize = 40;
        qreal minimumSize = 0;
        qreal maximumSize = 0;
        int style = 0;
        int horizontalAlignment = Qt::AlignLeft;
        int verticalAlignment = Qt::AlignVCenter;
        int maxLines = 0;
        OverflowMode overflow = OverflowMode::Ellipsis;
        bool autoSizing = true;
        bool isRichText = false;
        Color outlineColor = Color::Black();
        qreal outlineWidth = 0;
    };

    template <class T>
    void Set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Rebuild();
        emit formatChanged();
    }

    void Rebuild();
    void FitLater();
    /// Also at the size that it was last fitted to.
    void Refit();
    void Fit();
    void FitOnce();
    void FitAnew();
    /// How the glyphs stand now, as an earlier fit would be shown again.
    Fitting Fitted() const;
    void FitText();
    void UseText(const QString& shownText);
    /// As an earlier fit of the same text at the same size came out.
    void Show(const Fitting& fitting);
    QString WidthKey() const;
    QString FitKey() const;
    void WithOneLayout(const std::function<void()>& change);
    void BreakLongWords();
    void ShrinkToWidestPhrase();
    void SetHyphenation(int hyphenation);
    /// What the glyphs show: the text, or the text with its long words hyphenated.
    const QString& GlyphText();
    void Unconstrain();
    void ShrinkUntil(const std::function<bool(qreal scale)>& fits);
    void CutOff();
    void DrawAt(int fontSize);
    int LargestSize() const;
    int SmallestSize() const;
    void RefreshOutline();

    QString _rawText;
    QString _displayText;
    /// What the glyphs are given: one of the two below.
    QString _shownText;
    /// With its short last word kept beside the word before it, and as it is.
    QString _keptText;
    QString _looseText;
    QString _hyphenatedText;
    int _hyphenation = 0;
    /// Names the text and how it is set, for the fits of the run.
    QString _widthKey;
    Color _color = Color::White();
    TextFormat _format;
    QQuickText* _glyphs;
    std::vector<QQuickText*> _outline;
    bool _isFitting = false;
    bool _isFitStale = false;
    QSizeF _fittedSize;
    bool _isOverflowing = false;
};

} // namespace Quor::Tumbo
