/*
 * Loads and sorts the news entries at start, then lets screen events decide when one may open.
 * When the unconnected view has finished opening, pop-ups are allowed and one is tried; when a
 * view closes, they are forbidden and running loads are cancelled. A chosen entry goes to a
 * WhatsNewModalLoader, which reports back to HandleWhatsNewModalLoaded. Opened entries are
 * remembered for the run, and reach the profile's seen list only when a session is added on the
 * same day. The locale and the featured project live in a run-wide service that static getters
 * read.
 */
#include "hub/whatsnew/WhatsNewModalManager.h"

#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/Assets.h"
#include "engine/link/EngineLink.h"
#include "hub/whatsnew/BaseWhatsNewModal.h"
#include "hub/whatsnew/WhatsNewFeaturedProjects.h"
#include "hub/whatsnew/WhatsNewModalLoader.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/EngineReports.h"
#include "platform/core/Lum.h"
#include "platform/core/SceneInstance.h"
#include "platform/scene/OnlyInstance.h"
#include "platform/scene/Timers.h"
#include "ui/dialogs/BaseView.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using Self = WhatsNewModalManager;

/// What outlives the manager's screens within a run.
struct Statics {
    // Stands until the engine answers the request that Start sends.
    QString currentLocale = "en_us";
    WhatsNewEntry featuredProject;
};

Statics& Shared() {
    return Runtime::Service<Statics>();
}

/// Everything else first, then the promotions, then the videos: the walk from the back meets them the other way round.
int TypeGroup(WhatsNewModalType type) {
    switch (type) {
    case WhatsNewModalType::Promotional:
        return 1;
    case WhatsNewModalType::Video:
        return 2;
    default:
        return 0;
    }
}

Date DayOf(const SimpleDate& date) {
    return SimpleDate::DateFromSimpleDate(date);
}

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

} // namespace

WhatsNewModalManager::WhatsNewModalManager() = default;

WhatsNewModalManager::~WhatsNewModalManager() = default;

WhatsNewModalManager* WhatsNewModalManager::Instance() {
    return SceneInstance<WhatsNewModalManager>::Find();
}

QString WhatsNewModalManager::DeepLink() {
    return PendingLinks::Instance().DeepLink();
}

void WhatsNewModalManager::SetDeepLink(const QString& link) {
    PendingLinks::Instance().SetDeepLink(link);
}

bool WhatsNewModalManager::HasDeepLink() {
    return PendingLinks::Instance().HasDeepLink();
}

void WhatsNewModalManager::ResetDeepLink() {
    PendingLinks::Instance().ResetDeepLink();
}

QString WhatsNewModalManager::CurrentLocale() {
    return Shared().currentLocale;
}

WhatsNewEntry WhatsNewModalManager::FeaturedProjectWhatsNewProject() {
    return Shared().featuredProject;
}

// Life

void WhatsNewModalManager::Awake() {
    if (BecomeOnlyInstance(this))
        Runtime::Install<IFeaturedProjects>(std::make_shared<WhatsNewFeaturedProjects>());
}

void WhatsNewModalManager::Start() {
    // A duplicate manager stops here, so it neither loads entries nor subscribes to events.
    if (Instance() != this)
        return;
    _openWhatsNewModalAllowed = false;
    if (EngineLink* link = EngineLink::Find()) {
        // Registered before the request goes out, so that the answer finds a handler.
        link->AddCallback<ExternalInterface::ResponseLocale>({this, &Self::HandleResponseLocale});
        link->Send(ExternalInterface::RequestLocale{});
    }
    InitializePrefabDatas();
    // In education mode the list stays absent. CheckCurrentWhatsNewData then returns null, and
    // opening by feature id finds nothing either.
    if (!OnboardingProgress::Instance().EduMode())
        LoadWhatsNewData(_whatsNewDataFile.LoadNow<TextAsset>().bytes);
    BaseView::BaseViewOpenAnimationFinished += {this, &Self::HandleViewOpenAnimationFinished};
    BaseView::BaseViewClosed += {this, &Self::HandleViewClosed};
    DataPersistenceManager::SessionAdded += {this, &Self::HandleSessionAdded};
}

void WhatsNewModalManager::OnDestroy() {
    BaseView::BaseViewOpenAnimationFinished -= {this, &Self::HandleViewOpenAnimationFinished};
    BaseView::BaseViewClosed -= {this, &Self::HandleViewClosed};
    DataPersistenceManager::SessionAdded -= {this, &Self::HandleSessionAdded};
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    // Cancelled loaders call back into this manager, so this is done while its lists still exist.
    CancelLoadings();
}

void WhatsNewModalManager::OnApplicationPause(bool isPaused) {
    // The app may come back on a later day with the start screen still open, so the day's check is
    // made again.
    if (!isPaused && _openWhatsNewModalAllowed)
        TryOpenWhatsNewModal();
}

void WhatsNewModalManager::InitializePrefabDatas() {
    // The QML list is emptied as it is read. If two templates share a type, try_emplace keeps the
    // first and the second is logged.
    for (const WhatsNewModalPrefabData* prefab : std::exchange(_whatsNewModalPrefabDatas, {})) {
        if (!_prefabDatas.try_emplace(prefab->type, prefab->prefabData).second)
            Lum::Error("WhatsNewModalManager.InitializePrefabDatas",
                       "_PrefabDatas Already contains a WhatsNewModalPrefabData of type : " + EnumName(prefab->type));
    }
}

void WhatsNewModalManager::HandleResponseLocale(const ExternalInterface::ResponseLocale& message) {
    Shared().currentLocale = QString::fromStdString(message.locale());
}

// The document

void WhatsNewModalManager::LoadWhatsNewData(const QByteArray& document) {
    std::vector<WhatsNewEntry> entries;
    // After a parse error the entries stay empty, so the list below is present but has nothing in
    // it, unlike the absent list of education mode.
    try {
        entries = FromJsonText<std::vector<WhatsNewEntry>>(document);
    } catch (const JsonError& error) {
        Lum::Error("WhatsNewModalManager.LoadWhatsNewData.JsonFileCorrupt",
                   QString("Could not load whatsNew json file: ") + error.what());
    }
    // This must come before the sort, whose comparison dereferences StartDate.
    std::erase_if(entries, [](const WhatsNewEntry& entry) {
        if (entry->StartDate)
            return false;
        LogObject(entry.get(), "Skipped: the entry has no StartDate");
        return true;
    });
    // The best entry ends up last. A plain entry starting on day 9, a promotion from day 5 and a
    // video from day 2 sort in that order, so the walk from the back meets the video first
    // although it is the oldest. Entries of one group with the same start keep the document's
    // order, so the later one in the document is met first.
    std::ranges::stable_sort(entries, [](const WhatsNewEntry& a, const WhatsNewEntry& b) {
        const int groupA = TypeGroup(a->ModalType), groupB = TypeGroup(b->ModalType);
        return groupA != groupB ? groupA < groupB : DayOf(*a->StartDate) < DayOf(*b->StartDate);
    });
    _whatsNewDataList = std::move(entries);
}

WhatsNewEntry WhatsNewModalManager::CheckCurrentWhatsNewData(const Date& today, bool useAlreadySeenFeaturesCheck,
                                                             bool ignoreNonBlockyard) const {
    if (!_whatsNewDataList)
        return nullptr;
    // Gathered once, so that all entries of this walk are judged by the same facts.
    const DeterminantFacts facts = DeterminantFacts::Current();
    for (const WhatsNewEntry& entry : *_whatsNewDataList | std::views::reverse) {
        if (PassesChecks(*entry, today, useAlreadySeenFeaturesCheck, ignoreNonBlockyard, facts))
            return entry;
    }
    return nullptr;
}

bool WhatsNewModalManager::PassesChecks(const BaseWhatsNewData& data, const Date& today,
                                        bool useAlreadySeenFeaturesCheck, bool ignoreNonBlockyard,
                                        const DeterminantFacts& facts) const {
    // Both ends count: an entry from day 5 to day 7 passes on days 5, 6 and 7. Without an EndDate
    // it does not expire.
    if (data.EndDate && today > DayOf(*data.EndDate))
        return false;
    if (!data.StartDate || today < DayOf(*data.StartDate))
        return false;
    if (const Determinants& determinants = data.Determinants(); !determinants.empty()) {
        bool allHold = true;
        // The loop goes on after a failure so that the log shows the result of each condition, not
        // just the first that fails.
        for (const auto& determinant : determinants) {
            const bool holds = determinant->Holds(facts);
            Log(data.FeatureID + ": " + determinant->Name() + (holds ? " holds" : " does not hold"));
            allHold = allHold && holds;
        }
        if (!allHold)
            return false;
    }
    if (ignoreNonBlockyard && data.ModalType != WhatsNewModalType::BlockyardFeature)
        return false;
    // Seen entries are matched by feature id, so a new entry that reuses an old id counts as
    // already seen.
    return !useAlreadySeenFeaturesCheck || !Profile().WhatsNewFeaturesSeen.contains(data.FeatureID);
}

// Opening

void WhatsNewModalManager::RecomputeFeaturedProject(const Date& today) {
    // The seen check is off here; otherwise the games page would lose its project once the pop-up
    // was recorded as seen.
    Shared().featuredProject = CheckCurrentWhatsNewData(today, false, true);
}

bool WhatsNewModalManager::CanShowWhatsNewModal(const Date& today) {
    // Pop-ups destroyed without a close event are dropped first, or they would keep the list
    // filled and block later ones.
    std::erase_if(_whatsNewModalInstances,
                  [](const QPointer<BaseWhatsNewModal>& modal) { return Scene::IsDestroyed(modal.data()); });
    // An empty optional differs from any date, so the opt-out test passes until a first pop-up has
    // been closed. Loaders count as well as open pop-ups, so a second trigger during a load starts
    // nothing.
    return _whatsNewDataList && !OnboardingProgress::Instance().IsAnyOnboardingRequired() &&
           _optedOutWhatsNewDate != today && _whatsNewModalInstances.empty() && _whatsNewModalLoaders.empty();
}

void WhatsNewModalManager::TryOpenWhatsNewModal() {
    const Date today = DataPersistenceManager::Today();
    // Done before the rules are tested, so the featured project stays current even when no pop-up
    // may open.
    RecomputeFeaturedProject(today);
    if (!CanShowWhatsNewModal(today))
        return;
    const std::vector<TimelineEntryData>& sessions = Profile().Sessions;
    // A profile without sessions gets no automatic pop-up, and neither does one whose latest
    // session is from today.
    if (sessions.empty() || sessions.back().Date == today)
        return;
    // Holds back a second automatic pop-up on the same day even if the first went away without a
    // close event, which the opt-out date depends on.
    if (std::ranges::any_of(_whatsNewModalsSeenInSession,
                            [&](const WhatsNewDataCheck& seen) { return seen.DateChecked == today; }))
        return;
    if (const WhatsNewEntry entry = CheckCurrentWhatsNewData(today, true, false))
        ShowWhatsNewModal(entry);
}

void WhatsNewModalManager::ShowWhatsNewModal(const WhatsNewEntry& data) {
    if (!data)
        return;
    const auto prefab = _prefabDatas.find(data->ModalType);
    if (prefab == _prefabDatas.end()) {
        LogObject(data.get(), "Skipped: no template for the type " + EnumName(data->ModalType));
        return;
    }
    // Stored before loading starts, because the loader can report from inside LoadWhatsNewModal
    // and HandleWhatsNewModalLoaded then looks for it in this list.
    auto& loader = _whatsNewModalLoaders.emplace_back(std::make_unique<WhatsNewModalLoader>(
        prefab->second, data, WhatsNewModalLoader::LoadedHandler{this, &Self::HandleWhatsNewModalLoaded}));
    loader->LoadWhatsNewModal();
}

void WhatsNewModalManager::ShowWhatsNewModal(const QString& modalFeatureID) {
    if (_whatsNewDataList) {
        // If several entries share an id, the first in sorted order is taken, whereas the daily
        // choice starts from the other end.
        const auto found = std::ranges::find(*_whatsNewDataList, modalFeatureID, &BaseWhatsNewData::FeatureID);
        if (found != _whatsNewDataList->end())
            return ShowWhatsNewModal(*found);
    }
    Log("No entry has the feature id " + modalFeatureID);
}

void WhatsNewModalManager::HandleWhatsNewModalLoaded(WhatsNewModalLoader* loader, BaseWhatsNewModal* modal) {
    // Permission may have been withdrawn while the pop-up was loading. It is then closed, and not
    // recorded as shown.
    if (modal && _openWhatsNewModalAllowed) {
        modal->OnWhatsNewModalClosed += {this, &Self::HandleWhatsNewModalClosed};
        modal->OnMainButtonPressed.AddHandlersOf(OnWhatsNewMainButtonPressed);
        _whatsNewModalInstances.emplace_back(modal);
        _whatsNewModalsSeenInSession.push_back({modal->DateOpened, loader->WhatsNewData});
    } else if (modal) {
        UIManager::CloseModal(modal);
    }
    // Done with or without a pop-up, since a loader left in this list would stop later automatic
    // ones.
    const auto finished = std::ranges::find(_whatsNewModalLoaders, loader, &std::unique_ptr<WhatsNewModalLoader>::get);
    if (finished == _whatsNewModalLoaders.end())
        return;
    _finishedLoaders.push_back(std::move(*finished));
    _whatsNewModalLoaders.erase(finished);
    Timers::After(0, {this, [this] { _finishedLoaders.clear(); }});
}

void WhatsNewModalManager::HandleWhatsNewModalClosed(BaseWhatsNewModal* modal, Date dateOpened) {
    // The date only moves forward: closing a pop-up opened on day 4 after one opened on day 5
    // leaves day 5. The opening day is what counts, so a pop-up opened before midnight and closed
    // after it does not use up the new day.
    if (!_optedOutWhatsNewDate || *_optedOutWhatsNewDate < dateOpened)
        _optedOutWhatsNewDate = dateOpened;
    std::erase(_whatsNewModalInstances, modal);
}

// Triggers

void WhatsNewModalManager::HandleViewOpenAnimationFinished(BaseView* view) {
    if (view && view->IsUnconnectedView()) {
        _openWhatsNewModalAllowed = true;
        TryOpenWhatsNewModal();
    } else {
        // Other views leave the permission as it is and only refresh the featured project.
        RecomputeFeaturedProject(DataPersistenceManager::Today());
    }
}

void WhatsNewModalManager::HandleViewClosed(BaseView*) {
    // The closing of any view withdraws permission, until the unconnected view has finished
    // opening again.
    _openWhatsNewModalAllowed = false;
    CancelLoadings();
}

// Each reports as it is cancelled, and so leaves the list.
void WhatsNewModalManager::CancelLoadings() {
    // The pointers are copied first because each cancel erases its loader from
    // _whatsNewModalLoaders, which would break a loop over that list. They stay valid, as reported
    // loaders move to _finishedLoaders until a timer clears it.
    std::vector<WhatsNewModalLoader*> inFlight;
    for (const auto& loader : _whatsNewModalLoaders)
        inFlight.push_back(loader.get());
    for (WhatsNewModalLoader* loader : inFlight)
        loader->CancelLoading();
}

void WhatsNewModalManager::HandleSessionAdded(Date today) {
    // An entry is recorded as seen only if a session follows on the day it was shown. Shown on day
    // 5 with the next session on day 6, it is not recorded and can be offered again.
    for (const WhatsNewDataCheck& seen : _whatsNewModalsSeenInSession) {
        if (seen.DateChecked == today && seen.DataFound)
            Profile().WhatsNewFeaturesSeen.append(seen.DataFound->FeatureID);
    }
}

// Saved at once: the answer comes after the pop-up, and a quit before the next save would lose it.
void WhatsNewModalManager::EmailCollectedFromModal(bool isSuccessful) {
    // A success is final: later answers, good or bad, neither clear the flag nor cause another
    // save.
    if (Profile().IsEmailCollected || !isSuccessful)
        return;
    Profile().IsEmailCollected = true;
    DataPersistenceManager::Instance().Save();
}

// The log

void WhatsNewModalManager::Log(const QString& text) {
    if (DataPersistenceManager::Instance().Data().DebugPrefs.UseWhatsNewLogging)
        Lum::Info(staticMetaObject, text);
}

void WhatsNewModalManager::LogObject(const BaseWhatsNewData* data, const QString& additionalInformation) {
    if (!data)
        return Log("Failure. Object was null.\nAdditional information : " + additionalInformation);
    // Log tests the same switch, but testing it here first avoids writing the whole entry as JSON
    // when logging is off.
    if (DataPersistenceManager::Instance().Data().DebugPrefs.UseWhatsNewLogging)
        Log(QString::fromUtf8(BaseWhatsNewData::JsonTypes().Write(*data).ToText(JsonStyle::Indented)) + "\n" +
            additionalInformation);
}

} // namespace Quor::Tumbo
