/*
 * Writes news documents as JSON text and sets up a scene in which the manager chooses from them
 * and opens pop-ups. Entry, Day and Document make the text that a test gives to LoadWhatsNewData;
 * without that call the manager has the document that its template names. The usual order is
 * SetUpUi, then LastPlayed for the player's history, then OpenStartScreen, which waits until a
 * pop-up has had time to load. Shown and PopUp then read the screen through the UI's current
 * modal.
 */
#pragma once

// The fixture of the news pop-ups' tests, with the documents that they are chosen from.

#include "connect/root/NeedsUnconnectedView.h"
#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "hub/whatsnew/BaseWhatsNewModal.h"
#include "hub/whatsnew/EmailCollectionRequest.h"
#include "hub/whatsnew/VideoWhatsNewModal.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/files/Settings.h"
#include "platform/net/SystemNetwork.h"
#include "platform/scene/PhoneScreen.h"
#include "support/platform/LoopbackHttpServer.h"
#include "support/ui/Looks.h"
#include "support/ui/UiTest.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {

inline PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

/// One entry of a document; `extra` is the rest of its members.
inline QByteArray Entry(const char* type, const char* modalType, const char* featureId, const char* startDate,
                        const QByteArray& extra = {}) {
    // `startDate` and `extra` go in as raw JSON, so a date has to come from Day. The comma before
    // `extra` is added here.
    return QString(R"({"$type": "Tumbo.WhatsNew.%1", "ModalType": "%2", "FeatureID": "%3", "StartDate": %4,
                       "TitleKey": "whatsNew.textOnly.title", "DescriptionKey": "whatsNew.textOnly.description"%5})")
        .arg(type, modalType, featureId, startDate, extra.isEmpty() ? "" : ", " + QString(extra))
        .toUtf8();
}

inline QByteArray Day(Date date) {
    return QString(R"({"Day": %1, "Month": %2, "Year": %3})")
        .arg(date.Day())
        .arg(date.Month())
        .arg(date.Year())
        .toUtf8();
}

inline QByteArray Document(const std::vector<QByteArray>& entries) {
    QByteArray text = "[";
    // A comma is due once the text is longer than its opening bracket: entries a and b give [a,b],
    // and no entries give [].
    for (const QByteArray& entry : entries)
        text += (text.size() > 1 ? "," : "") + entry;
    return text + "]";
}

class WhatsNew : public UiTest {
protected:
    void SetUpUi(const QString& locale) override {
        UiTest::SetUpUi(locale);
        Open(TemplateFrom("import Tumbo.Data; UnlockablesManager {}"));
        manager = Open<WhatsNewModalManager>(ManagerTemplate());
    }

    Template ManagerTemplate() {
        QStringList types;
        // These names serve both as values of `type` and as keys of kTemplates, whose `at` throws
        // for a name that it lacks.
        for (const char* type : {"BlockyardFeature", "TextOnly", "Promotional", "Video", "EmailCollection"})
            types << QString(R"(WhatsNewModalPrefabData {
                                    type: WhatsNewModalPrefabData.%1
                                    prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "%2" }
                                })")
                         .arg(type, kTemplates.at(type));
        return TemplateFrom(R"(import Tumbo.Hub
            WhatsNewModalManager {
                whatsNewDataFile { assetBundle: "minigame_metadata"; assetDataName: "WhatsNewData" }
                whatsNewModalPrefabDatas: [)" +
                            types.join(',') + "]}");
    }

    static Date Today() { return DataPersistenceManager::Today(); }
    // Replaces the whole history with one session, so LastPlayed(1) means played yesterday and not
    // today.
    static void LastPlayed(int daysAgo) {
        TimelineEntryData session;
        session.Date = Today().OffsetDays(-daysAgo);
        Profile().Sessions = {session};
    }

    NeedsUnconnectedView* OpenStartScreen() {
        auto* view = OpenView<NeedsUnconnectedView>(Bundled("home_view_prefabs", "NeedsUnconnectedView"));
        // Adds up over the start screens that a test opens, since `connects` is not reset between
        // them.
        view->OnConnectButtonPressed += {&owner, [this] { ++connects; }};
        Wait(0.5); // the pop-up's bundle, its template and its pictures
        Settle();
        return view;
    }
    // Null when no modal is open and also when the current one is not a news pop-up.
    static BaseWhatsNewModal* PopUp() { return qobject_cast<BaseWhatsNewModal*>(Ui().CurrentModal()); }
    /// The feature of the pop-up that is open, or empty.
    static QString Shown() {
        // A pop-up without data reads as empty too; PopUp tells the two cases apart.
        const BaseWhatsNewModal* modal = PopUp();
        return modal && modal->Data() ? modal->Data()->FeatureID : QString();
    }
    void CloseView() {
        UIManager::CloseCurrentView();
        Settle();
    }

    // A table, because the asset names follow no single pattern: the kind stands first in one and
    // in the middle of another.
    static inline const std::map<QString, QString> kTemplates{{"BlockyardFeature", "BlockyardWhatsNewModal"},
                                                              {"TextOnly", "WhatsNewTextOnlyModal"},
                                                              {"Promotional", "PromotionalWhatsNewModal"},
                                                              {"Video", "VideoWhatsNewModal"},
                                                              {"EmailCollection", "EmailCollectionWhatsNewModal"}};
    // Set by SetUpUi; a test that destroys the manager has to put a new one here before it goes
    // on.
    WhatsNewModalManager* manager = nullptr;
    int connects = 0;
};

} // namespace Quor::Tumbo::Testing
