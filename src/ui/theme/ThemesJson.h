#pragma once

#include "ui/theme/ThemeStyles.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace Quor::Tumbo {

/// The theme document (themes hold skins, skins hold styles) and, in its static members, the loaded one with its index.
/// Every look-up gives null for an id that is not there.
struct ThemesJson {
    template <class T>
    using ById = QHash<QString, T>;

    std::vector<ThemeObj> Themes;
    void Describe(JsonFields& f);

    /// Reads the built-in document, makes it the current one and indexes it.
    static const ThemesJson* LoadJson();
    static const ThemesJson* CurrentlyLoadedInstance();
    /// Look-ups go on answering from the previous document until `UpdateDictionaries`.
    static void UpdateCurrentlyLoadedInstance(std::shared_ptr<const ThemesJson> document);
    static void UpdateDictionaries();

    static const ById<const ThemeObj*>& ThemeIdToObjDictionary();
    static const ById<ById<const ThemeSkinObj*>>& ThemeIdToSkinIdToObjDictionary();
    static const ById<ById<ById<const ThemeComponentObj*>>>& ThemeIdToSkinIdToThemeComponentIdtoObjDictionary();

    static const ThemeObj* GetThemeById(const QString& id);
    /// Within the current theme.
    static const ThemeSkinObj* GetSkinById(const QString& skinId);
    static const ThemeSkinObj* GetSkinById(const QString& themeId, const QString& skinId);
    static const ThemeComponentObj* GetComponentById(const QString& themeId, const QString& skinId,
                                                     const QString& componentId);
    static const ThemeObj* GetCurrentTheme();
    static const ThemeSkinObj* GetCurrentThemeSkin();

    /// In document order, each once.
    static QStringList GetAllThemeIds();
    static QStringList GetAllSkinIds();
};

} // namespace Quor::Tumbo
