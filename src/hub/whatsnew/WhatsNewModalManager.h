#pragma once

#include "hub/whatsnew/WhatsNewData.h"
#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QQmlListProperty>

namespace Quor::Tumbo {

class BaseView;
class BaseWhatsNewModal;
class WhatsNewModalLoader;

namespace ExternalInterface {
class ResponseLocale;
}

/// Reads the news document and decides, on the start screen of a player who did not connect the robot today, whether
/// a news pop-up opens and which. It also keeps the engine's locale and the news entry whose block project the games
/// page features. The app's one pending deep link is `PendingLinks`; this reads and writes it too.
class WhatsNewModalManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::WhatsNewModalPrefabData> whatsNewModalPrefabDatas READ PrefabDataList)
    /// A text asset: the JSON array of entries.
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink whatsNewDataFile MEMBER _whatsNewDataFile)

public:
    /// A pop-up opened in this run, and the day on which it was.
    struct WhatsNewDataCheck {
        Date DateChecked;
        WhatsNewEntry DataFound;
    };

    static constexpr const char* _kGamesModalKey = "GamesModal_";
    static constexpr const char* _kTricksModalKey = "TricksModal_";
    static constexpr const char* _kModalTypeFeildName = "ModalType";

    WhatsNewModalManager();
    ~WhatsNewModalManager() override;

    /// Null before start and after the end.
    static WhatsNewModalManager* Instance();

    static QString DeepLink();
    static void SetDeepLink(const QString& link);
    static bool HasDeepLink();
    static void ResetDeepLink();
    /// As the engine reports it, "en_us".
    static QString CurrentLocale();
    /// The newest block-project entry valid today, seen or not; null without one.
    static WhatsNewEntry FeaturedProjectWhatsNewProject();

    /// The handlers that the main button of a pop-up calls, as they are when it opens.
    static inline Event<> OnWhatsNewMainButtonPressed;

    /// Replaces the list with the document's entries; a document that cannot be read gives none, which is logged.
    void LoadWhatsNewData(const QByteArray& document);
    /// The entry to show today, if any: videos first, then promotions, then the rest, the latest start first.
    WhatsNewEntry CheckCurrentWhatsNewData(const Date& today, bool useAlreadySeenFeaturesCheck,
                                           bool ignoreNonBlockyard) const;
    /// Opens today's pop-up where the day's rules allow one.
    void TryOpenWhatsNewModal();
    /// These two skip the day's rules.
    void ShowWhatsNewModal(const WhatsNewEntry& data);
    void ShowWhatsNewModal(const QString& modalFeatureID);

    const std::vector<WhatsNewDataCheck>& GetWhatsNewModalsSeenInSession() const {
        return _whatsNewModalsSeenInSession;
    }
    /// The result of the e-mail sign-up; a success is kept.
    void EmailCollectedFromModal(bool isSuccessful);

    /// Only with the debug profile's switch on.
    static void Log(const QString& text);
    static void LogObject(const BaseWhatsNewData* data, const QString& additionalInformation);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    QQmlListProperty<WhatsNewModalPrefabData> PrefabDataList() { return {this, &_whatsNewModalPrefabDatas}; }

    void InitializePrefabDatas();
    void HandleResponseLocale(const ExternalInterface::ResponseLocale& message);
    void HandleViewOpenAnimationFinished(BaseView* view);
    void HandleViewClosed(BaseView* view);
    void CancelLoadings();
    void HandleSessionAdded(Date today);
    bool CanShowWhatsNewModal(const Date& today);
    bool PassesChecks(const BaseWhatsNewData& data, const Date& today, bool useAlreadySeenFeaturesCheck,
                      bool ignoreNonBlockyard, const DeterminantFacts& facts) const;
    void RecomputeFeaturedProject(const Date& today);
    void HandleWhatsNewModalLoaded(WhatsNewModalLoader* loader, BaseWhatsNewModal* modal);
    void HandleWhatsNewModalClosed(BaseWhatsNewModal* modal, Date dateOpened);

    QList<WhatsNewModalPrefabData*> _whatsNewModalPrefabDatas;
    AssetBundleAssetLink _whatsNewDataFile;
    std::map<WhatsNewModalType, AssetBundleAssetLink> _prefabDatas;
    /// Absent in education mode.
    std::optional<std::vector<WhatsNewEntry>> _whatsNewDataList;
    std::vector<QPointer<BaseWhatsNewModal>> _whatsNewModalInstances;
    std::vector<std::unique_ptr<WhatsNewModalLoader>> _whatsNewModalLoaders;
    /// Loaders that have reported, kept to the next frame because the report comes from inside them.
    std::vector<std::unique_ptr<WhatsNewModalLoader>> _finishedLoaders;
    std::vector<WhatsNewDataCheck> _whatsNewModalsSeenInSession;
    std::optional<Date> _optedOutWhatsNewDate;
    bool _openWhatsNewModalAllowed = false;
};

} // namespace Quor::Tumbo
