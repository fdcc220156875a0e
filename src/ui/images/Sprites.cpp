#include "ui/images/Sprites.h"

#include "engine/assets/BuiltInResources.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"
#include "ui/images/ImagePainting.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QQmlFile>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QThreadPool>

namespace Quor::Tumbo::Sprites {
namespace {

// Each cache holds what all of the app's screens show, with room to spare, so that a page opened again after all the
// others finds its pictures: the plain ones take about 47 MB, the tinted 9 MB and the finished 38 MB.
constexpr int kCacheKilobytes = 64 * 1024;
/// Tints are a multiplication of a cached plain picture: they have a cache of their own, which no number of tints
/// empties of the plain pictures that were costly to paint.
constexpr int kTintCacheKilobytes = 16 * 1024;
/// A fade makes a new tint at every frame, and a pulse repeats its own: they are kept apart from the tints that stay,
/// so that a large fade does not push out the tints that the screens show at each opening.
constexpr int kFadeCacheKilobytes = 8 * 1024;
/// Tinted pictures with their gradients and corners, which a page's cards repeat at each opening.
constexpr int kFinishedCacheKilobytes = 48 * 1024;
constexpr int kDeepestUse = 8;
/// Pixels: enough for smooth widening.
constexpr int kNarrowStretch = 4;

QString PathOf(const QUrl& sprite) {
    if (sprite.scheme() == u"icon")
        return TUMBO_ICON_FOLDER "/" + sprite.path() + ".svg";
    if (sprite.scheme() == u"art")
        return PathOf(SpriteCache::LoadSprite("art/" + sprite.path()));
    return QQmlFile::urlToLocalFileOrQrc(sprite);
}

/// What is inside the file's root element, with the art and icons that it uses put in as groups, in one pass: a
/// picture that uses itself stops at the deepest use rather than putting itself in again and again.
QString SvgContent(const QString& svg, int depth = 0) {
    static const QRegularExpression use(R"re(<use\s+href="((?:art|icon):[^"]+)"([^>]*)/>)re");
    const qsizetype start = svg.indexOf(u'>', svg.indexOf("<svg")) + 1;
    const QString content = svg.mid(start, svg.lastIndexOf("</svg>") - start);
    if (depth >= kDeepestUse)
        return content;
    QString whole;
    qsizetype copied = 0;
    for (auto matches = use.globalMatch(content); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QUrl used(match.captured(1));
        QString inner = SvgContent(QString::fromUtf8(ReadFile(PathOf(used))), depth + 1);
        if (used.scheme() == u"icon")
            inner = "<g fill=\"currentColor\">" + inner + "</g>";
        whole += QStringView(content).sliced(copied, match.capturedStart() - copied);
        whole += "<g" + match.captured(2) + '>' + inner + "</g>";
        copied = match.capturedEnd();
    }
    return whole.append(QStringView(content).sliced(copied));
}

/// Pictures painted in earlier runs, in the cache folder: reading one back is a copy, where painting it may trace
/// thousands of paths. A file is named by the digest of what it was painted from and how, so a changed picture never
/// finds an old one, and it is written whole or not at all.
class PaintedPictures {
public:
    PaintedPictures() {
        const Phone* phone = Runtime::Find<Phone>();
        const QString cache = phone ? phone->Device().cacheFolder : QString();
        if (!cache.isEmpty() && QDir().mkpath(cache + "/pictures/facts"))
            _folder = cache + "/pictures/";
        // One thread of its own, which stays, so that the writing never holds up Qt's painting in the shared pool.
        _writer.setMaxThreadCount(1);
        _writer.setExpiryTimeout(-1);
    }
    PaintedPictures(const PaintedPictures&) = delete;
    PaintedPictures& operator=(const PaintedPictures&) = delete;
    /// The run's folders may go with it.
    ~PaintedPictures() { _writer.waitForDone(); }

    /// Null when there is none of that name, or none whole.
    QImage Find(const QByteArray& name) const {
        if (_folder.isEmpty() || name.isEmpty())
            return {};
        // Anything else in its place, such as a pipe, would hold the frame.
        QFile file(PathOf(name));
        if (!IsPlainFile(file.fileName()) || !file.open(QFile::ReadOnly))
            return {};
        Header header;
        if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header || !header.IsPlausible() ||
            file.size() != qint64(sizeof header) + header.Bytes())
            return {};
        QImage image(header.width, header.height, QImage::Format_ARGB32_Premultiplied);
        if (file.read(reinterpret_cast<char*>(image.bits()), header.Bytes()) != header.Bytes())
            return {};
        return image;
    }

    /// Later, off the main thread.
    void Keep(const QByteArray& name, const QImage& image) const {
        if (_folder.isEmpty() || name.isEmpty() || image.format() != QImage::Format_ARGB32_Premultiplied ||
            image.bytesPerLine() != image.width() * 4)
            return;
        _writer.start([path = PathOf(name), image] {
            const Header header{kMagic, image.width(), image.height()};
            QSaveFile file(path);
            if (file.open(QFile::WriteOnly)) {
                file.write(reinterpret_cast<const char*>(&header), sizeof header);
                file.write(reinterpret_cast<const char*>(image.constBits()), header.Bytes());
                file.commit();
            }
        });
    }

    /// What parsing a picture's file told of it, which drawing from a picture found here does not need to parse for.
    struct Facts {
        qint32 magic = kFactsMagic;
        double width = 0, height = 0;
        double stretchX = 0, stretchY = 0, stretchWidth = 0, stretchHeight = 0;
    };

    std::optional<Facts> FindFacts(const QByteArray& name) const {
        if (_folder.isEmpty())
            return std::nullopt;
        QFile file(FactsPathOf(name));
        Facts facts;
        if (!IsPlainFile(file.fileName()) || !file.open(QFile::ReadOnly) || file.size() != qint64(sizeof facts) ||
            file.read(reinterpret_cast<char*>(&facts), sizeof facts) != qint64(sizeof facts) ||
            facts.magic != kFactsMagic)
            return std::nullopt;
        return facts;
    }

    void KeepFacts(const QByteArray& name, const Facts& facts) const {
        if (_folder.isEmpty())
            return;
        _writer.start([path = FactsPathOf(name), facts] {
            QSaveFile file(path);
            if (file.open(QFile::WriteOnly)) {
                file.write(reinterpret_cast<const char*>(&facts), sizeof facts);
                file.commit();
            }
        });
    }

private:
    static constexpr qint32 kMagic = 0x54504931;      // "TPI1"
    static constexpr qint32 kFactsMagic = 0x54504631; // "TPF1"

    struct Header {
        qint32 magic;
        qint32 width;
        qint32 height;

        bool IsPlausible() const {
            return magic == kMagic && width > 0 && height > 0 && width <= 16384 && height <= 16384;
        }
        qint64 Bytes() const { return qint64(width) * height * 4; }
    };

    QString PathOf(const QByteArray& name) const { return _folder + QString::fromLatin1(name.toHex()); }
    QString FactsPathOf(const QByteArray& name) const { return _folder + "facts/" + QString::fromLatin1(name.toHex()); }

    QString _folder;
    mutable QThreadPool _writer;
};

/// One sprite's file, read and ready to be drawn at any size.
class Source {
public:
    Source(const QUrl& sprite, const PaintedPictures& painted) {
        try {
            Read(PathOf(sprite), painted);
        } catch (const FileError& error) {
            Lum::Error("Sprites.Load", sprite.toString() + ": " + error.what());
        }
    }

    QSizeF Size() const { return _whole.isEmpty() ? QSizeF(_bitmap.size()) : _size; }
    bool IsFrame() const { return !_stretch.isEmpty(); }
    /// Of what it is drawn from, with the art that it uses. Empty when it could not be read.
    const QByteArray& Digest() const { return _digest; }

    /// Not for a frame, which is drawn from its narrow picture.
    void Draw(QPainter& painter, QSize pixels) {
        if (Parsed().isValid())
            _svg.render(&painter, QRectF({}, pixels));
        else if (!_bitmap.isNull())
            painter.drawImage(0, 0, _bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    /// The scale of a frame's corners, which shrink evenly when they have no room: that turns a wide frame's ends
    /// into half circles.
    qreal FrameScale(QSize pixels, qreal pixelsPerUnit) const {
        const QSizeF corners = (Size() - _stretch.size()).expandedTo({1, 1});
        return std::min({pixelsPerUnit, pixels.width() / corners.width(), pixels.height() / corners.height()});
    }

    /// Where a frame of that many pixels is cut, at that scale of its corners; no picture yet.
    FramePicture Layout(QSize pixels, qreal scale) const {
        const auto cuts = [scale](const std::array<qreal, 4>& from, int length) {
            const int first = qRound(from[1] * scale);
            return std::array{0, first, std::max(first, length - qRound((from[3] - from[2]) * scale)), length};
        };
        FramePicture frame;
        frame.pictureX = NarrowCuts(CutsX(), scale);
        frame.pictureY = NarrowCuts(CutsY(), scale);
        frame.x = cuts(CutsX(), pixels.width());
        frame.y = cuts(CutsY(), pixels.height());
        return frame;
    }

    /// In white, with the stretch a few pixels wide: drawn through the whole stretch at once, the middle's paths would
    /// be thousands of times the frame's size.
    QImage PaintNarrow(qreal scale) {
        const auto x = NarrowCuts(CutsX(), scale);
        const auto y = NarrowCuts(CutsY(), scale);
        QImage narrow(x[3], y[3], QImage::Format_ARGB32_Premultiplied);
        narrow.fill(Qt::transparent);
        QPainter painter(&narrow);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRectF from(QPointF(CutsX()[column], CutsY()[row]),
                                  QPointF(CutsX()[column + 1], CutsY()[row + 1]));
                const QRect to(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
                if (!from.isEmpty() && !to.isEmpty())
                    DrawPart(painter, from, to);
            }
        }
        return narrow;
    }

private:
    std::array<qreal, 4> CutsX() const { return {0, _stretch.left(), _stretch.right(), Size().width()}; }
    std::array<qreal, 4> CutsY() const { return {0, _stretch.top(), _stretch.bottom(), Size().height()}; }

    static std::array<int, 4> NarrowCuts(const std::array<qreal, 4>& from, qreal scale) {
        const int first = qRound(from[1] * scale);
        const int middle = first + std::max(kNarrowStretch, qRound((from[2] - from[1]) * scale));
        return {0, first, middle, middle + qRound((from[3] - from[2]) * scale)};
    }

    /// The renderer, parsed on first use: a picture found in the cache folder needs only the facts kept beside it.
    QSvgRenderer& Parsed() {
        if (!_whole.isEmpty() && !_svg.isValid() && !_svg.load(_whole))
            _whole.clear(); // changed since its facts were kept: it draws nothing, as a file that is no SVG
        return _svg;
    }

    void Read(const QString& path, const PaintedPictures& painted) {
        const QByteArray bytes = ReadFile(path);
        if (!path.endsWith(".svg")) {
            if (!_bitmap.loadFromData(bytes))
                throw FileError(path, "not a picture");
            _digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
            return;
        }
        // White, unless the picture says otherwise, so that an image's colour tints it.
        const QString text = QString::fromUtf8(bytes);
        const QString root = text.left(text.indexOf(u'>', text.indexOf("<svg")) + 1).replace("currentColor", "#fff");
        const QByteArray whole = (root + "<g color=\"#fff\">" + SvgContent(text) + "</g></svg>").toUtf8();
        const QByteArray digest = QCryptographicHash::hash(whole, QCryptographicHash::Md5);
        const QByteArray factsName = QCryptographicHash::hash(digest + "facts", QCryptographicHash::Md5);
        if (const auto facts = painted.FindFacts(factsName)) {
            _size = {facts->width, facts->height};
            _stretch = {facts->stretchX, facts->stretchY, facts->stretchWidth, facts->stretchHeight};
        } else {
            if (!_svg.load(whole))
                throw FileError(path, "not an SVG");
            _size = _svg.viewBoxF().size();
            if (_svg.elementExists("stretch"))
                _stretch = _svg.boundsOnElement("stretch").translated(-_svg.viewBoxF().topLeft());
            painted.KeepFacts(factsName, {.width = _size.width(),
                                          .height = _size.height(),
                                          .stretchX = _stretch.x(),
                                          .stretchY = _stretch.y(),
                                          .stretchWidth = _stretch.width(),
                                          .stretchHeight = _stretch.height()});
        }
        _whole = whole;
        _digest = digest;
    }

    void DrawPart(QPainter& painter, const QRectF& from, const QRect& to) {
        const qreal scaleX = to.width() / from.width();
        const qreal scaleY = to.height() / from.height();
        painter.setClipRect(to);
        Parsed().render(&painter, {to.x() - from.x() * scaleX, to.y() - from.y() * scaleY, Size().width() * scaleX,
                                   Size().height() * scaleY});
    }

    QByteArray _whole; ///< of an SVG
    QSizeF _size;
    QSvgRenderer _svg;
    QImage _bitmap;
    QRectF _stretch;
    QByteArray _digest;
};

struct Loaded {
    std::map<QUrl, Source> sources;
    QCache<QString, QImage> images{kCacheKilobytes};
    QCache<QString, QImage> tints{kTintCacheKilobytes};
    QCache<QString, QImage> fades{kFadeCacheKilobytes};
    QCache<QString, QImage> finished{kFinishedCacheKilobytes};
    PaintedPictures painted;
};

Source& SourceOf(const QUrl& sprite) {
    Loaded& loaded = Runtime::Service<Loaded>();
    return loaded.sources.try_emplace(sprite, sprite, loaded.painted).first->second;
}

/// Painted from a frame's narrow picture, the parts of which are stretched.
QImage PaintWholeFrame(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit) {
    const FramePicture frame = RenderFrame(sprite, pixels, pixelsPerUnit);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    frame.ForEachPart([&](const QRect& from, const QRect& to) { painter.drawImage(to, frame.picture, from); });
    return image;
}

QImage Paint(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit, Color color) {
    if (color != Color::White()) {
        // Tinted from the plain picture, which stays cached for the other colours of a fade.
        QImage image = Render(sprite, pixels, pixelsPerUnit);
        ImagePainting::Multiply(image, color);
        return image;
    }
    if (SourceOf(sprite).IsFrame())
        return PaintWholeFrame(sprite, pixels, pixelsPerUnit);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SourceOf(sprite).Draw(painter, pixels);
    return image;
}

// A key is made at every painting, so the colour goes in as its numbers' bytes rather than as formatted text.
QString KeyOf(const QString& size, Color color, const QUrl& sprite) {
    const std::array<float, 4> channels{color.r, color.g, color.b, color.a};
    constexpr qsizetype kCharacters = sizeof channels / sizeof(QChar);
    return size + QString(reinterpret_cast<const QChar*>(channels.data()), kCharacters) + sprite.url();
}

/// From this run's pictures in `images`, else from an earlier run's when it may be in a file, else painted and kept.
template <class Painting>
QImage Cached(const QUrl& sprite, QCache<QString, QImage>& images, bool inFile, const QString& key,
              const Painting& paint) {
    if (const QImage* cached = images.object(key))
        return *cached;

    // Named by what it is painted from and how. A picture of no sprite is painted from its key alone.
    const QByteArray digest = sprite.isEmpty() ? QByteArray("solid") : SourceOf(sprite).Digest();
    const QByteArray name =
        digest.isEmpty() || !inFile
            ? QByteArray()
            : QCryptographicHash::hash(digest + QByteArray(reinterpret_cast<const char*>(key.utf16()), key.size() * 2),
                                       QCryptographicHash::Md5);
    const PaintedPictures& painted = Runtime::Service<Loaded>().painted;
    QImage image = painted.Find(name);
    if (image.isNull()) {
        image = paint();
        painted.Keep(name, image);
    }
    images.insert(key, new QImage(image), image.sizeInBytes() / 1024 + 1);
    return image;
}

/// Only plain pictures are kept in files: a fade tints one in a new colour at every frame, and its tints would fill
/// the cache folder without end.
template <class Painting>
QImage Cached(const QUrl& sprite, Color color, Tinting tinting, const QString& key, const Painting& paint) {
    Loaded& loaded = Runtime::Service<Loaded>();
    if (color == Color::White())
        return Cached(sprite, loaded.images, true, key, paint);
    return Cached(sprite, tinting == Tinting::Fading ? loaded.fades : loaded.tints, false, key, paint);
}

/// A frame's narrow picture at that scale of its corners.
QImage NarrowPicture(const QUrl& sprite, qreal scale, Color color) {
    return Cached(sprite, color, Tinting::Steady, KeyOf(QString("frame %1").arg(scale), color, sprite), [&] {
        if (color == Color::White())
            return SourceOf(sprite).PaintNarrow(scale);
        QImage image = NarrowPicture(sprite, scale, Color::White());
        ImagePainting::Multiply(image, color);
        return image;
    });
}

} // namespace

QUrl Icon(const QString& name) {
    return name.isEmpty() ? QUrl() : QUrl("icon:" + name);
}

QUrl Art(const QString& name) {
    return name.isEmpty() ? QUrl() : QUrl("art:" + name);
}

QSizeF NaturalSize(const QUrl& sprite) {
    return sprite.isEmpty() ? QSizeF(0, 0) : SourceOf(sprite).Size();
}

bool IsFrame(const QUrl& sprite) {
    return !sprite.isEmpty() && SourceOf(sprite).IsFrame();
}

Facts FactsOf(const QUrl& sprite) {
    if (sprite.isEmpty())
        return {};
    const Source& source = SourceOf(sprite);
    return {source.Size(), source.IsFrame()};
}

QImage Render(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit, Color color, Tinting tinting) {
    if (sprite.isEmpty() || pixels.isEmpty())
        return {};
    const std::array<double, 3> numbers{double(pixels.width()), double(pixels.height()), pixelsPerUnit};
    const QString size =
        "render " + QString(reinterpret_cast<const QChar*>(numbers.data()), sizeof numbers / sizeof(QChar));
    return Cached(sprite, color, tinting, KeyOf(size, color, sprite),
                  [&] { return Paint(sprite, pixels, pixelsPerUnit, color); });
}

QImage Finished(const QUrl& sprite, Color color, const QString& steps, bool inFile,
                const std::function<QImage()>& paint) {
    // The panels of a page, each in its own colour, would push one another out of the tints' small cache.
    return Cached(sprite, Runtime::Service<Loaded>().finished, inFile, KeyOf("finished " + steps, color, sprite),
                  paint);
}

FramePicture RenderFrame(const QUrl& sprite, QSize pixels, qreal pixelsPerUnit, Color color) {
    if (!IsFrame(sprite) || pixels.isEmpty())
        return {};
    Source& source = SourceOf(sprite);
    const qreal scale = source.FrameScale(pixels, pixelsPerUnit);
    FramePicture frame = source.Layout(pixels, scale);
    frame.picture = NarrowPicture(sprite, scale, color);
    return frame;
}

} // namespace Quor::Tumbo::Sprites
