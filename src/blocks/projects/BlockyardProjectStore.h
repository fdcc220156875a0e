#pragma once

#include "blocks/projects/BlockyardProjectRecords.h"
#include "data/records/BlockyardProject.h"
#include "platform/core/Event.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace Quor::Tumbo {

class SessionState;
struct ScratchRequest;

/// A project id from the page or a file that is not a GUID: it ends the handling of the message it came in. It says
/// only how long the text was, which may have been anything that the page sent.
class BadProjectId : public std::invalid_argument {
public:
    explicit BadProjectId(const QString& id)
        : invalid_argument("Not a project id: a text of " + std::to_string(id.size()) + " characters") {}
};

/// The block projects: the user's, as records of the player profile with their bodies in files of their own, and the
/// sample and featured ones that ship with the app. It carries out the page's project requests, and exports and
/// imports the text form of a project. `BlockyardProjectStore.cpp` holds the shipped lists, finding a project, the
/// page's lists and requests; `BlockyardProjectFiles.cpp` the body files and their migrations;
/// `BlockyardProjectExchange.cpp` export and import.
class BlockyardProjectStore {
public:
    static constexpr const char* kBlockyardPrefix = "BLOCKYARD:";
    static constexpr int kMaximumDescriptionLength = BlockyardProject::kMaximumNameLength;
    static constexpr int kMaximumBlockyardDataLength = BlockyardProject::kMaximumBodyLength;

    // What the rest of the app calls.

    /// The featured projects of today, those for the user's language first.
    static std::vector<BlockyardFeaturedProject> LoadFeaturedProjects();
    static bool IsRawStringValidBlockyard(const QString& text);
    /// The project of an export text, with a new id when its id is taken; none when it is refused, which is logged.
    static std::optional<BlockyardProject> CreateProjectFromJsonString(const QString& text);
    /// Stores an imported project and saves; false when nothing was stored.
    static bool AddExternalProject(const std::optional<BlockyardProject>& project);
    /// A project from outside has been stored: the record, without its body.
    static inline Event<const BlockyardProject&> ProjectImported;
    /// Where start-up reports the errors of an import; the running activity has its page tell the child.
    static void PushImportError(const QString& category, const QString& detail);
    /// An import has been refused: the category of its error.
    static inline Event<const QString&> ImportRefused;

    // Body files.

    static QString GetSerializedUserProjectPath(const QUuid& id);
    static bool SaveSerializedUserProjectJSON(const QUuid& id, const QString& projectJSON);
    static std::optional<QString> GetSerializedUserProjectJSON(const QUuid& id);
    static void DeleteSerializedUserProjectJSON(const QUuid& id);
    static std::optional<QString> GetSerializedFeaturedProjectJSON(const QString& fileStem);
    /// Moves the bodies of an older profile into files, once.
    static void TransitionUserProjectsFromListToOnDiskStorage();
    /// Gives a project whose id is null or another's a new one, with a copy of its body, so that each can be opened.
    static void GiveEachProjectAnIdOfItsOwn();

    explicit BlockyardProjectStore(SessionState& session) : _session(session) {}

    void LoadSampleProjects(const QString& file, bool isTestProject);
    void ReloadFeaturedProjects() { _featuredProjects = LoadFeaturedProjects(); }
    const std::vector<BlockyardSampleProject>& SampleProjects() const { return _sampleProjects; }
    const std::vector<BlockyardFeaturedProject>& FeaturedProjects() const { return _featuredProjects; }

    /// The record of the user's project; none for an id that no project has. Throws BadProjectId.
    BlockyardProject* FindUserProjectWithUUID(const QString& id);
    /// Its body: from its file, or the record's own copy where the file could not be written. The record's copy is
    /// never filled from the file, for the records are part of the save.
    std::optional<QString> UserProjectJSON(const BlockyardProject& project);
    const BlockyardSampleProject* FindSampleProject(const QString& id) const;
    const BlockyardFeaturedProject* FindFeaturedProject(const QString& id) const;
    /// A new record copied from a project of that type ("user", "sample" or "featured").
    std::optional<BlockyardProject> FindProjectByUUIDAndCreateBlockyardProject(const QString& id, const QString& type);

    // The page's requests. Each gives what the page is to hear, unescaped.

    /// The user's and the samples' lists of that grammar, as JSON arrays.
    std::pair<QString, QString> OnGetTumboUserAndSampleProjectLists(bool isVertical);
    QString OnGetTumboFeaturedProjectList() const;

    struct Saved {
        std::optional<std::pair<QUuid, QString>> created; ///< The id and name of a new project.
    };
    Saved OnTumboSaveUserProject(const ScratchRequest& request, bool isVerticalGrammar);
    void OnTumboDeleteUserProject(const ScratchRequest& request);
    /// The project's name after the request; none for an id that no project has.
    std::optional<QString> OnTumboRenameBlockyardProject(const ScratchRequest& request);

    struct Remixed {
        QUuid id;
        QString name;
        bool isFirstRemix = false;
        std::optional<QString> tabToOpen; ///< For a remix of a shipped project, the grammar's tab.
    };
    std::optional<Remixed> OnTumboRemixBlockyardProject(const ScratchRequest& request);

    struct Exported {
        QString fileName;
        QString text;
    };
    std::optional<Exported> OnTumboExportProject(const ScratchRequest& request, bool isVerticalGrammar);
    /// The name without the marks that a file name had better not hold.
    static QString ExportFileName(const QString& name);

    /// The record, without its body, that the developers' relay asks for. True when it was added.
    bool EnsureProjectExists(const QString& id, const QString& name, bool isVertical);

private:
    static QUuid ParseId(const QString& id);

    SessionState& _session;
    std::vector<BlockyardSampleProject> _sampleProjects;
    std::vector<BlockyardFeaturedProject> _featuredProjects;
};

} // namespace Quor::Tumbo
