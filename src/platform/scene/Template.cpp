/*
 * Turns a template into a QML component: an inline one is handed back as it is, while a file is
 * looked up by URL in a cache that also owns the engine, and compiled on a miss.
 */
#include "platform/scene/Template.h"

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/scene/CompiledTemplates.h"

#include <QFileInfo>
#include <QQmlEngine>

namespace Quor::Tumbo {
namespace {

struct TemplateCache {
    TemplateCache() {
        // A relative URL is then relative to the template that wrote it, not to the control or class that uses it.
        qputenv("QML_COMPAT_RESOLVE_URLS_ON_ASSIGNMENT", "1");
        CompiledTemplates::Install();
        engine.addImportPath("qrc:/qml");
    }

    // Declared before the components so that it is destroyed after them, since they were created
    // on it.
    QQmlEngine engine;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> components;
};

} // namespace

QString Template::Name() const {
    return QFileInfo(_file.path()).completeBaseName();
}

QQmlComponent* Template::Component() const {
    // The `QPointer` makes this null once the inline component has been deleted.
    if (_file.isEmpty())
        return _inline;
    auto& cache = Runtime::Service<TemplateCache>();
    if (const auto found = cache.components.find(_file); found != cache.components.end())
        return found->second.get();

    auto component = std::make_unique<QQmlComponent>(&cache.engine, _file, QQmlComponent::PreferSynchronous);
    // A failure is not cached, so the next call compiles the file, and logs, again.
    if (!component->isReady()) {
        Lum::Error("Template.Load", component->errorString());
        return nullptr;
    }
    return cache.components.emplace(_file, std::move(component)).first->second.get();
}

void Template::ForgetCompiled(const QUrl& folder) {
    // Erasing deletes the components: a pointer that `Component` returned for one of these files
    // must not be used afterwards.
    if (auto* cache = Runtime::Find<TemplateCache>())
        std::erase_if(cache->components, [&](const auto& entry) { return folder.isParentOf(entry.first); });
}

QQmlEngine& Template::Engine() {
    return Runtime::Service<TemplateCache>().engine;
}

} // namespace Quor::Tumbo
