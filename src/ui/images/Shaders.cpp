#include "ui/images/Shaders.h"

#include "platform/graphics/Material.h"
#include "platform/scene/PhoneScreen.h"
#include "ui/images/ImagePainting.h"

#include <cstring>

namespace Quor::Tumbo::Shaders {
namespace {

struct Job {
    const Material& material;
    QImage& picture;
    const QQuickItem& item;
};

/// Keeps of each pixel the share that the gradient's alpha gives.
void KeepAlong(QImage& picture, const QLinearGradient& gradient) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(picture.rect(), gradient);
}

/// From "_Color2" at the bottom to "_Color" at the top; "_Center" moves the middle up.
void VerticalGradient(const Job& job) {
    const Color top = job.material.GetColor("_Color");
    const Color bottom = job.material.GetColor("_Color2");
    const bool isExponential = job.material.GetFloat("_Exponential") != 0;
    const float center = job.material.GetFloat("_Center");
    ImagePainting::MultiplyRows(job.picture, [&](float height) {
        const float share = std::clamp(height - center, 0.f, 1.f);
        return bottom + (top - bottom) * (isExponential ? share * share : share);
    });
}

/// Multiplies by "_TopColor" at the top, blending down to "_BottomColor" at the bottom: a picture's tint by day or by
/// night.
void TwoColorTint(const Job& job) {
    const Color top = job.material.GetColor("_TopColor");
    const Color bottom = job.material.GetColor("_BottomColor");
    ImagePainting::MultiplyRows(job.picture, [&](float height) { return bottom + (top - bottom) * height; });
}

/// From "_LeftColor" at the left edge to "_RightColor" at the right.
void HorizontalGradient(const Job& job) {
    const Color left = job.material.GetColor("_LeftColor");
    const Color right = job.material.GetColor("_RightColor");
    ImagePainting::MultiplyColumns(job.picture, [&](float across) { return left + (right - left) * across; });
}

// As `qGray` of each pixel, two pixels at a time in one 64-bit word, where no channel's sum reaches the next pixel's
// bits: a card's picture has hundreds of thousands.
void Grayscale(const Job& job) {
    constexpr quint64 kChannel = 0x000000ff000000ff;
    constexpr quint64 kAlpha = 0xff000000ff000000;
    const auto gray = [](quint64 pixels) {
        const quint64 sum =
            ((pixels >> 16) & kChannel) * 11 + ((pixels >> 8) & kChannel) * 16 + (pixels & kChannel) * 5;
        return (pixels & kAlpha) | ((sum >> 5) & kChannel) * 0x010101;
    };
    uchar* bytes = job.picture.bits();
    const qsizetype count = job.picture.sizeInBytes() / qsizetype(sizeof(quint32));
    for (qsizetype i = 0; i + 1 < count; i += 2) {
        quint64 pair;
        std::memcpy(&pair, bytes + i * sizeof(quint32), sizeof pair);
        pair = gray(pair);
        std::memcpy(bytes + i * sizeof(quint32), &pair, sizeof pair);
    }
    if (count % 2) {
        quint32 last;
        std::memcpy(&last, bytes + (count - 1) * sizeof(quint32), sizeof last);
        last = quint32(gray(last));
        std::memcpy(bytes + (count - 1) * sizeof(quint32), &last, sizeof last);
    }
}

/// A slanted band of the picture, "_GlintProgress" of the way across.
void AnimatedGlint(const Job& job) {
    const float progress = job.material.GetFloat("_GlintProgress");
    const qreal band = job.picture.height();
    const qreal left = -band + progress * (job.picture.width() + 2 * band) - band / 2;
    QLinearGradient gradient(left, 0, left + band * 0.8, band * 0.3);
    gradient.setStops({{0, Qt::transparent}, {0.5, QColor(0, 0, 0, 150)}, {1, Qt::transparent}});
    KeepAlong(job.picture, gradient);
}

/// Fades each edge of `frame` out. Each vector has the right, top, left and bottom edge, as shares of the way from the
/// opposite edge: "_Clipping" is where the fade starts, or else "_ClippingEnd" with "_ClippingSize" place it.
void FadeEdges(const Job& job, const QRectF& frame) {
    const bool hasEnds = job.material.HasParameter("_ClippingEnd");
    const QVector4D whole(1, 1, 1, 1);
    const QVector4D ends = job.material.GetVector("_ClippingEnd");
    const QVector4D gone = hasEnds ? whole - ends : whole;
    const QVector4D kept =
        hasEnds ? gone - job.material.GetVector("_ClippingSize") : job.material.GetVector("_Clipping", whole);
    const QLineF towardsEdges[] = {{frame.topLeft(), frame.topRight()},
                                   {frame.bottomLeft(), frame.topLeft()},
                                   {frame.topRight(), frame.topLeft()},
                                   {frame.topLeft(), frame.bottomLeft()}};
    for (int edge = 0; edge < 4; ++edge) {
        if (kept[edge] >= gone[edge])
            continue;
        QLinearGradient gradient(towardsEdges[edge].pointAt(kept[edge]), towardsEdges[edge].pointAt(gone[edge]));
        gradient.setStops({{0, Qt::black}, {1, Qt::transparent}});
        KeepAlong(job.picture, gradient);
    }
}

void ClipOwnEdges(const Job& job) {
    FadeEdges(job, job.picture.rect());
}

void ClipScreenEdges(const Job& job) {
    const QQuickItem* canvas = PhoneScreen::Get().Canvas();
    const auto toPixels =
        QTransform::fromScale(job.picture.width() / job.item.width(), job.picture.height() / job.item.height());
    FadeEdges(job, toPixels.mapRect(job.item.mapRectFromItem(canvas, canvas->boundingRect())));
}

/// "_Spread" is the step between samples, as a share of the width and of the height.
void Blur(const Job& job) {
    constexpr float kSamples = 4;
    const QVector4D spread = job.material.GetVector("_Spread");
    if (spread.x() <= 0 || spread.y() <= 0)
        return;
    const QSize size = job.picture.size();
    const QSize coarse = QSizeF(1 / (spread.x() * kSamples), 1 / (spread.y() * kSamples)).boundedTo(size).toSize();
    job.picture = job.picture.scaled(coarse.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Keeps two drifting layers of dots, as far to the right as "_Cutoff". They are brightest in a wave that
/// "_CloudUVOffset" moves along, and smaller while the cutoff is low.
void MeterParticles(const Job& job) {
    constexpr int kDotsPerLayer = 9;
    constexpr qreal kScatter = 0.618; // no two dots at the same height
    const QVector4D offsets = job.material.GetVector("_UVOffset");
    const QVector4D backwards = job.material.GetVector("_UVOffset2");
    const qreal cloud = job.material.GetVector("_CloudUVOffset").x();
    const qreal cutoff = job.material.GetFloat("_Cutoff");
    const qreal radius = job.picture.height() * (0.08 + 0.06 * job.material.GetFloat("_CutoffSqr"));
    const auto wrapped = [](qreal share) { return share - std::floor(share); };

    QImage dots = ImagePainting::Solid(job.picture.size(), Color::Clear());
    QPainter dotPainter(&dots);
    dotPainter.setRenderHint(QPainter::Antialiasing);
    dotPainter.setPen(Qt::NoPen);
    dotPainter.setBrush(Qt::black);
    for (const QPointF layer : {QPointF(offsets.x(), backwards.y()), QPointF(offsets.z(), backwards.w())}) {
        for (int i = 0; i < kDotsPerLayer; ++i) {
            const qreal u = wrapped(layer.x() + qreal(i) / kDotsPerLayer);
            const qreal v = wrapped(layer.y() + i * kScatter);
            dotPainter.setOpacity(0.3 + std::abs(wrapped(u - cloud) - 0.5) * 1.4);
            if (u * dots.width() + dots.height() / 2.0 < cutoff * dots.width())
                dotPainter.drawEllipse(QPointF(u * dots.width(), v * dots.height()), radius, radius);
        }
    }
    dotPainter.end();

    QPainter painter(&job.picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, dots);
}

constexpr std::pair<QStringView, void (*)(const Job&)> kShaders[] = {
    {u"VerticalGradient", VerticalGradient},
    {u"TwoColorTint", TwoColorTint},
    {u"HorizontalGradient", HorizontalGradient},
    {u"Grayscale", Grayscale},
    {u"AnimatedGlint", AnimatedGlint},
    {u"GradientAlphaClipping", ClipOwnEdges},
    {u"GradientTextureClipping", ClipOwnEdges},
    {u"GradientScreenClipping", ClipScreenEdges},
    {u"Blur", Blur},
    {u"MeterParticles", MeterParticles},
};

} // namespace

void Apply(const Material& material, QImage& picture, const QQuickItem& item) {
    for (const auto& [name, paint] : kShaders) {
        if (name == material.Shader())
            paint({material, picture, item});
    }
}

} // namespace Quor::Tumbo::Shaders

namespace Quor::Tumbo::Shaders {

bool IsStill(const Material& material) {
    constexpr QStringView kStill[] = {
        u"VerticalGradient",        u"TwoColorTint", u"HorizontalGradient", u"Grayscale", u"GradientAlphaClipping",
        u"GradientTextureClipping", u"Blur"};
    return std::ranges::find(kStill, QStringView(material.Shader())) != std::end(kStill);
}

} // namespace Quor::Tumbo::Shaders
