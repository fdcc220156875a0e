/*
 * Makes a value of each asset type from a path in Qt's resources, or none if it cannot be read.
 * Templates and pictures are reached by URL, while texts are read as bytes and fonts installed.
 */
#include "engine/assets/Assets.h"

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace Quor::Tumbo {
namespace {

/// Adds each font file to Qt's database once, for the run.
class InstalledFonts {
public:
    ~InstalledFonts() {
        for (const auto& [path, id] : _ids)
            QFontDatabase::removeApplicationFont(id);
    }

    QStringList FamiliesOf(const QString& path) {
        if (!_ids.contains(path))
            _ids[path] = QFontDatabase::addApplicationFont(path);
        return QFontDatabase::applicationFontFamilies(_ids[path]);
    }

private:
    std::map<QString, int> _ids;
};

QUrl UrlOf(const QString& resourcePath) {
    QUrl url;
    url.setScheme("qrc");
    // ":/bundles/a/hub.qml" becomes "qrc:/bundles/a/hub.qml". Setting the path separately keeps a
    // '#' or '?' in a file name from being parsed as part of the URL's syntax.
    url.setPath(resourcePath.mid(1));
    return url;
}

} // namespace

std::optional<Template> AssetType<Template>::Read(const QString& path) {
    const Template source(UrlOf(path));
    return source.Component() ? std::optional(source) : std::nullopt;
}

std::optional<TextAsset> AssetType<TextAsset>::Read(const QString& path) {
    const auto bytes = TryReadFile(path);
    return bytes ? std::optional(TextAsset{QFileInfo(path).completeBaseName(), *bytes}) : std::nullopt;
}

std::optional<QUrl> AssetType<QUrl>::Read(const QString& path) {
    return UrlOf(path);
}

std::optional<Font> AssetType<Font>::Read(const QString& path) {
    const QStringList families = Runtime::Service<InstalledFonts>().FamiliesOf(path);
    return families.isEmpty() ? std::nullopt : std::optional(Font{families.front()});
}

void Detail::LogCorruptAsset(const QString& path, const JsonError& error) {
    Lum::Error("Assets.Read.JsonFileCorrupt", path + ": " + error.what());
}

} // namespace Quor::Tumbo
