/*
 * Looks up a text by key and language in a table that is compiled in, so no file or bundle has to
 * be loaded first. A linear search finds the row and a switch picks the column. A lookup changes
 * no state, so calls may come at any time and in any order. Placeholders such as {0} come back as
 * they stand; StartupManager::GetBootString fills them in afterwards.
 */
#include "app/startup/LocBootStrings.h"

namespace Quor::Tumbo {
namespace {

// The rows of kTexts are filled by position, so the order of these fields has to match the order
// of the strings in each row. Swapping `german` and `french` here would still compile, and would
// show French to German players. A further language needs a field here, a string in each row and a
// case in GetBootString; a string left out at the end of a row would become a null pointer.
struct BootText {
    const char* key;
    const char* english;
    const char* german;
    const char* french;
    const char* japanese;
};

// clang-format off
constexpr BootText kTexts[] = {
    {"boot.appVersion",
     "VERSION: {0}",
     "VERSION: {0}",
     "VERSION\u00A0: {0}",
     "バージョン：{0}"},
    {"boot.deviceId",
     "DEVICE ID: {0}",
     "GERÄTE-ID: {0}",
     "ID D'APPAREIL\u00A0: {0}",
     "デバイスID：{0}"},
    {"boot.errorReadingFiles",
     "The Tumbo App could not read files. Error: {0}",
     "Die Tumbo-App konnte die Dateien nicht lesen. Fehler: {0}",
     "L'application Tumbo n'a pas pu lire les fichiers. Erreur\u00A0: {0}",
     "TUMBOアプリはファイルを読めませんでした。エラー：{0}"},
    {"boot.errorDiskFull",
     "The Tumbo App could not load because your device's storage is too full. Try removing media or unused apps "
     "from your phone, and try again.",
     "Die Tumbo-App konnte nicht geladen werden, da auf deinem Gerät nicht genügend freier Speicherplatz "
     "verfügbar ist. Entferne Fotos, Videos oder nicht mehr benötigte Apps, und versuche es dann erneut.",
     "Impossible de charger l'application Tumbo car le stockage de ton appareil est saturé. Supprime des fichiers "
     "multimédia ou des applications inutilisées de ton téléphone et essaye à nouveau.",
     "デバイスのストレージがいっぱいなのでTUMBOアプリを読み込めませんでした。"
     "メディアや使っていないアプリをデバイスから削除して、もう一度試してください。"},
    {"boot.errorExtractingFilePathNotFound",
     "The Tumbo App is missing some of its files. Please reinstall the app.",
     "Der Tumbo-App fehlen einige Dateien. Bitte installiere die App neu.",
     "Il manque des fichiers à l'application Tumbo. Réinstalle l'application.",
     "TUMBOアプリのファイルが足りません。アプリを再インストールしてください。"},
    {"boot.alreadyOpen",
     "Tumbo is already open! Look for it in the other window.",
     "Tumbo ist schon offen! Schau im anderen Fenster nach.",
     "Tumbo est déjà ouvert\u00A0! Regarde dans l'autre fenêtre.",
     "TUMBOはもうひらいています！もうひとつのウィンドウをみてね。"},
    {"boot.needStoragePermission",
     "The Tumbo App needs to access game files on your device in order to run.",
     "Die Tumbo-App benötigt Zugriff auf Spieldateien auf deinem Gerät.",
     "L'application Tumbo doit accéder aux fichiers de jeu de ton téléphone pour s'exécuter.",
     "TUMBOアプリを実行するには、デバイスのゲームファイルにアクセスする必要があります。"},
    {"boot.appSettingsPermission",
     "The Tumbo App needs to access game files on your device in order to run. Use the link below to visit the "
     "Tumbo App Settings, and tap <b>PERMISSIONS > STORAGE</b> to enable this.",
     "Die Tumbo-App benötigt Zugriff auf Spieldateien auf deinem Gerät. Rufe über den Link unten die "
     "Einstellungen der Tumbo-App auf und aktiviere den Zugriff, indem du auf <b>BERECHTIGUNGEN > SPEICHER</b> "
     "tippst.",
     "L'application Tumbo doit accéder aux fichiers de jeu de ton téléphone pour s'exécuter. Utilise le lien "
     "ci-dessous pour accéder aux paramètres de l'application Tumbo et sélectionne <b>AUTORISATIONS > "
     "STOCKAGE</b> pour activer cette fonctionnalité.",
     "TUMBOアプリを実行するには、デバイスのゲームファイルにアクセスする必要があります。"
     "以下のリンクからTUMBOアプリ設定にアクセスし、<b>権限 > ストレージ</b>をタップしてこれを有効にします。"},
    {"boot.continue",
     "CONTINUE",
     "WEITER",
     "CONTINUER",
     "続ける"},
    {"boot.settings",
     "Settings",
     "Einstellungen",
     "Paramètres",
     "設定"},
    {"boot.OBBModalTitle",
     "Additional Content Required",
     "Zusätzliche Inhalte erforderlich",
     "Contenu supplémentaire requis",
     "ついかコンテンツがひつようです"},
    {"boot.OBBModalDescription",
     "Tumbo needs to download additional content to continue. This is a large download, and it is recommended "
     "that you connect to a WiFi network before proceeding.",
     "Tumbo muss zusätzliche Inhalte herunterladen, bevor er fortfahren kann. Dies ist ein sehr großer Download. "
     "Wir empfehlen daher, vor dem Download eine WLAN-Verbindung herzustellen, falls noch keine besteht.",
     "Tumbo doit télécharger du contenu supplémentaire pour continuer. Il s’agit d’un téléchargement volumineux, "
     "et nous vous recommandons de vous connecter à un réseau Wi-Fi avant de poursuivre.",
     "つづけるにはTumboについかコンテンツをダウンロードするひつようがあります。ダウンロードサイズがおおきいので、"
     "はじめるまえにWiFiネットワークにせつぞくすることをおすすめします。"},
    {"boot.OBBModalDownload",
     "Download",
     "Herunterladen",
     "Télécharger",
     "ダウンロード"},
    {"boot.OBBModalCancel",
     "Cancel",
     "Abbrechen",
     "Annuler",
     "キャンセル"},
    {"boot.OBBWifiPanel",
     "Wifi Panel",
     "WLAN-Einstellungsfeld",
     "Panneau WiFi",
     "WiFi パネル"},
    {"boot.OBBDownloadComplete",
     "Tumbo is almost ready! Please close and re-open the app.",
     "Tumbo ist gleich bereit! Bitte schließe die App und öffne sie erneut.",
     "Tumbo est presque prêt\u00A0! Ferme, puis rouvre l'application.",
     "TUMBOはもうすこしでじゅんびができます！アプリをとじて、きどうしなおしてください。"},
    {"boot.OBBDownloadError",
     "Download was unable to proceed - please close & reopen the app. If problem persists, please reinstall.",
     "Der Download konnte nicht fortgesetzt werden - bitte schließen und öffnen Sie die App erneut. Wenn das "
     "Problem weiterhin besteht, installieren Sie es neu.",
     "Le téléchargement n'a pas pu continuer - veuillez fermer et rouvrir l'application. Si le problème persiste, "
     "réinstallez-le.",
     "ダウンロードを続行できませんでした - アプリケーションを終了して再開してください。問題が解決しない場合は、"
     "再インストールしてください。"},
};
// clang-format on

} // namespace

// The chosen literal is turned into a QString on return, so the caller gets a string of its own.
// For example, "boot.continue" gives WEITER for German, and CONTINUE for a language without a case
// below.
QString LocBootStrings::GetBootString(const QString& key, SystemLanguage language) {
    // The comparison is exact, case included: "boot.Continue" does not find "boot.continue". The
    // first match wins, so a second row with the same key would never be reached.
    const auto* text = std::ranges::find_if(kTexts, [&](const BootText& each) { return key == each.key; });
    // This has to come before the switch, because the end pointer lies past the last row and must
    // not be dereferenced. Since the key itself is returned, a misspelt one shows up on the screen
    // in place of its text, and an empty key gives an empty string.
    if (text == std::end(kTexts))
        return key;
    switch (language) {
    case SystemLanguage::German:
        return text->german;
    case SystemLanguage::French:
        return text->french;
    case SystemLanguage::Japanese:
        return text->japanese;
    // English shares this branch with the languages that have no column, so a found row gives a
    // text whatever value `language` holds.
    default:
        return text->english;
    }
}

} // namespace Quor::Tumbo
