/*
 * Holds the loaded theme document and an index of it by id, both in one service that the static
 * methods share. `LoadJson` parses the document, makes it current and rebuilds the index, in that
 * order. Look-ups by id read the index, while the lists of ids walk the current document itself,
 * so the two can differ between `UpdateCurrentlyLoadedInstance` and `UpdateDictionaries`.
 */
#include "ui/theme/ThemesJson.h"

#include "engine/assets/BuiltInResources.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo {
namespace {

template <class T>
using ById = ThemesJson::ById<T>;

// The maps hold plain pointers into the document's vectors. Sharing ownership of that document
// keeps them valid after another one has become current.
struct ThemeIndex {
    std::shared_ptr<const ThemesJson> document; // what the maps point into
    ById<const ThemeObj*> themes;
    ById<ById<const ThemeSkinObj*>> skins;
    ById<ById<ById<const ThemeComponentObj*>>> styles;
};

struct LoadedThemes {
    std::shared_ptr<const ThemesJson> current;
    ThemeIndex index;
};

LoadedThemes& Loaded() {
    return Runtime::Service<LoadedThemes>();
}

std::span<const ThemeObj> CurrentThemes() {
    // Before the first load there is no document, and an empty span lets the loops below run zero
    // times.
    return Loaded().current ? std::span(Loaded().current->Themes) : std::span<const ThemeObj>();
}

} // namespace

void ThemesJson::Describe(JsonFields& f) {
    f("Themes", Themes);
}

const ThemesJson* ThemesJson::LoadJson() {
    const QByteArray text = BuiltInResources::Load("ThemeSystem/ui_themes").bytes;
    UpdateCurrentlyLoadedInstance(std::make_shared<ThemesJson>(FromJsonText<ThemesJson>(text)));
    // Has to follow the line above, because the index is built from whatever document is current.
    UpdateDictionaries();
    return CurrentlyLoadedInstance();
}

const ThemesJson* ThemesJson::CurrentlyLoadedInstance() {
    return Loaded().current.get();
}

void ThemesJson::UpdateCurrentlyLoadedInstance(std::shared_ptr<const ThemesJson> document) {
    Loaded().current = std::move(document);
}

void ThemesJson::UpdateDictionaries() {
    // Assigning a fresh index empties all the maps and lets go of the document that they pointed
    // into. Pointers from earlier look-ups may dangle after this, so callers should look up again.
    ThemeIndex& index = Loaded().index = {Loaded().current};
    for (const ThemeObj& theme : CurrentThemes()) {
        // If an id occurs twice at the same level, the later entry replaces the earlier one in the
        // map.
        index.themes[theme.Id] = &theme;
        for (const ThemeSkinObj& skin : theme.Skins) {
            index.skins[theme.Id][skin.Id] = &skin;
            for (const ThemeComponentObj& style : skin.Components)
                index.styles[theme.Id][skin.Id][style.Id] = &style;
        }
    }
}

const ById<const ThemeObj*>& ThemesJson::ThemeIdToObjDictionary() {
    return Loaded().index.themes;
}

const ById<ById<const ThemeSkinObj*>>& ThemesJson::ThemeIdToSkinIdToObjDictionary() {
    return Loaded().index.skins;
}

const ById<ById<ById<const ThemeComponentObj*>>>& ThemesJson::ThemeIdToSkinIdToThemeComponentIdtoObjDictionary() {
    return Loaded().index.styles;
}

const ThemeObj* ThemesJson::GetThemeById(const QString& id) {
    return ThemeIdToObjDictionary().value(id);
}

const ThemeSkinObj* ThemesJson::GetSkinById(const QString& skinId) {
    return GetSkinById(ThemeSystemUtils::sInstance().GetCurrentThemeId(), skinId);
}

const ThemeSkinObj* ThemesJson::GetSkinById(const QString& themeId, const QString& skinId) {
    // An unknown theme gives an empty inner map, and looking in that gives null, so no step needs
    // a check. `value` also adds nothing to the index, as `operator[]` would.
    return ThemeIdToSkinIdToObjDictionary().value(themeId).value(skinId);
}

const ThemeComponentObj* ThemesJson::GetComponentById(const QString& themeId, const QString& skinId,
                                                      const QString& componentId) {
    return ThemeIdToSkinIdToThemeComponentIdtoObjDictionary().value(themeId).value(skinId).value(componentId);
}

const ThemeObj* ThemesJson::GetCurrentTheme() {
    return GetThemeById(ThemeSystemUtils::sInstance().GetCurrentThemeId());
}

const ThemeSkinObj* ThemesJson::GetCurrentThemeSkin() {
    // Looks for the current skin within the current theme, so the result is null if that theme has
    // no skin of this id.
    return GetSkinById(ThemeSystemUtils::sInstance().GetCurrentSkinId());
}

QStringList ThemesJson::GetAllThemeIds() {
    QStringList ids;
    for (const ThemeObj& theme : CurrentThemes())
        ids << theme.Id;
    ids.removeDuplicates();
    return ids;
}

QStringList ThemesJson::GetAllSkinIds() {
    QStringList ids;
    for (const ThemeObj& theme : CurrentThemes()) {
        for (const ThemeSkinObj& skin : theme.Skins)
            ids << skin.Id;
    }
    // Themes may use the same skin ids. The first of each is kept: themes with the skins "day",
    // "night" and "day", "dusk" give "day", "night", "dusk".
    ids.removeDuplicates();
    return ids;
}

} // namespace Quor::Tumbo
