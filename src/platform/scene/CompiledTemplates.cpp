#include "platform/scene/CompiledTemplates.h"

#include <QQmlEngine>
#include <QResource>
#include <QUrl>

#include <private/qv4compileddata_p.h>

#include <map>
#include <memory>
#include <mutex>

namespace Quor::Tumbo::CompiledTemplates {
namespace {

using CompiledUnit = QV4::CompiledData::Unit;

/// The bytes of one compiled template and what the engine is handed of them.
struct Unit {
    std::unique_ptr<std::max_align_t[]> bytes;
    QQmlPrivate::CachedQmlUnit cached{};
};

/// The engine looks units up from its loading thread too.
struct Units {
    std::mutex mutex;
    /// By the compiled file and its date, so that a bundle packed anew is read anew. The engine goes on pointing into
    /// a unit for as long as anything made from it lives, so none is ever freed.
    std::map<std::pair<QString, qint64>, std::unique_ptr<Unit>> read;
};

Units& TheUnits() {
    static auto* units = new Units; // the engine may still look one up while static destructors run
    return *units;
}

std::unique_ptr<Unit> Read(const QResource& resource) {
    const QByteArray data = resource.uncompressedData();
    if (data.size() < qsizetype(sizeof(CompiledUnit)))
        return nullptr;
    auto unit = std::make_unique<Unit>();
    unit->bytes.reset(new std::max_align_t[(data.size() + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)]);
    std::memcpy(unit->bytes.get(), data.constData(), data.size());
    auto* header = reinterpret_cast<CompiledUnit*>(unit->bytes.get());
    if (header->unitSize != quint32(data.size()))
        return nullptr;
    // Kept here, not freed by the engine.
    header->flags = header->flags | CompiledUnit::StaticData;
    unit->cached.qmlData = header;
    return unit;
}

const QQmlPrivate::CachedQmlUnit* Find(const QUrl& url) {
    if (url.scheme() != "qrc" || !url.path().endsWith(".qml"))
        return nullptr;
    const QResource resource(':' + url.path() + 'c');
    if (!resource.isValid())
        return nullptr;
    Units& units = TheUnits();
    const std::scoped_lock lock(units.mutex);
    auto& unit = units.read[{resource.absoluteFilePath(), resource.lastModified().toMSecsSinceEpoch()}];
    if (!unit)
        unit = Read(resource);
    return unit ? &unit->cached : nullptr;
}

} // namespace

void Install() {
    static const bool installed = [] {
        QQmlPrivate::RegisterQmlUnitCacheHook hook{0, &Find};
        qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
        return true;
    }();
    (void)installed;
}

bool IsCompiled(const QUrl& file) {
    return Find(file) != nullptr;
}

} // namespace Quor::Tumbo::CompiledTemplates
