/*
 * Keeps the body of a user project in a JSON file named by the project's id, apart from its record
 * in the profile. Saving, reading and deleting build the same path from that id, so a record and
 * its body stay together only as long as the id does. Failures are logged and told by the return
 * value, and callers use it to decide whether a record may drop its own copy. Featured bodies are
 * read from the shipped folder by language. Two passes over the profile's list move old bodies out
 * to files and part projects that share an id.
 */
#include "blocks/projects/BlockyardProjectStore.h"

#include "blocks/projects/ProjectStoreShared.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"

#include <QFile>

#include <set>

namespace Quor::Tumbo {

using namespace ProjectStoreShared;

namespace {

/// The body of a body file; an empty text for a file without one.
std::optional<QString> ReadBody(const QByteArray& bytes) {
    // A file that parses but has no body gives an empty text, while one that does not parse
    // throws, so callers can tell the two apart.
    return FromJsonText<BlockyardSerializedProject>(bytes).ProjectJSON.value_or(QString());
}

} // namespace

// Body files.

QString BlockyardProjectStore::GetSerializedUserProjectPath(const QUuid& id) {
    return Phone::Instance().Device().persistentFolder + "/BlockyardUserProjects/" + GuidText(id) + ".json";
}

// True means that the body is in its file. Callers clear the record's copy on true alone, since
// after a failure that copy is the one left.
bool BlockyardProjectStore::SaveSerializedUserProjectJSON(const QUuid& id, const QString& projectJSON) {
    if (!projectJSON.contains("targets"))
        Lum::Error("BlockyardGame.SaveSerializedUserProjectJSON", "projectJSON is invalid.");
    try {
        WriteFileSafely(GetSerializedUserProjectPath(id),
                        ToJsonText(BlockyardSerializedProject{GuidText(id), projectJSON}));
        return true;
    } catch (const FileError& error) {
        Lum::Error("BlockyardGame.SaveSerializedUserProjectJSON",
                   "Exception saving user file: " + QString::fromUtf8(error.what()));
        Lum::Debug("BlockyardGame.SaveSerializedUserProjectJSON.StackTrace", LumUtil::FormatStackTrace(StackTrace()));
        return false;
    }
}

// A returned text is never empty: a file that is missing, blank or damaged, or that has no body,
// gives nullopt.
std::optional<QString> BlockyardProjectStore::GetSerializedUserProjectJSON(const QUuid& id) {
    const QString path = GetSerializedUserProjectPath(id);
    if (!QFile::exists(path)) {
        Lum::Error("Blockyard.UserProject.FileDoesNotExist", "File not found for user project");
        return std::nullopt;
    }
    std::optional<QString> body;
    try {
        const QByteArray bytes = ReadDataFile(path);
        // Checked before parsing, so that a blank file is reported as such and not put aside as a
        // damaged one.
        if (bytes.trimmed().isEmpty()) {
            Lum::Error("Blockyard.GetUserProjectJSON.NullJSON", "User project file data is null for file: " + path);
            return std::nullopt;
        }
        body = ReadBody(bytes);
    } catch (const std::runtime_error& error) {
        // The next save of the project would write over what may still be rescued by hand.
        Lum::Error("Blockyard.GetUserProjectJSON.NullJSON", "User project file data is damaged for file: " + path);
        KeepAside(path, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    if (body->isEmpty()) {
        Lum::Error("Blockyard.GetUserProjectJSON.NullSerializedProjectJSON",
                   "User serialized Project JSON is null for file: " + path);
        return std::nullopt;
    }
    return body;
}

void BlockyardProjectStore::DeleteSerializedUserProjectJSON(const QUuid& id) {
    QFile file(GetSerializedUserProjectPath(id));
    // A file that is not there counts as deleted and logs nothing.
    if (file.exists() && !file.remove()) {
        Lum::Error("BlockyardGame.DeleteSerializedUserProjectJSON",
                   "Exception saving user file: " + file.errorString());
        Lum::Debug("BlockyardGame.DeleteSerializedUserProjectJSON.StackTrace", LumUtil::FormatStackTrace(StackTrace()));
    }
}

std::optional<QString> BlockyardProjectStore::GetSerializedFeaturedProjectJSON(const QString& fileStem) {
    if (fileStem.isEmpty()) {
        Lum::Error("Blockyard.GetSerializedFeaturedProjectJSON.NullProjectName",
                   "File containing serialized featured project data is not defined");
        return std::nullopt;
    }
    // The whole name is in lower case: the stem "Dance" under the locale "de-DE" gives
    // "dance_de-de.json", and "dance_en-us.json" if that cannot be read.
    const QString fileName = (fileStem + "_" + Localization::GetStringsLocale() + ".json").toLower();
    const QString folder = ScratchFolder() + "encodedFeaturedProjects/";
    std::optional<QByteArray> bytes = TryReadFile(folder + fileName);
    if (!bytes)
        bytes = TryReadFile(folder + (fileStem + "_en-us.json").toLower());
    std::optional<QString> body;
    try {
        if (bytes && !bytes->trimmed().isEmpty())
            body = ReadBody(*bytes);
    } catch (const JsonError&) {
        body.reset();
    }
    if (!body) {
        Lum::Error("Blockyard.GetSerializedFeaturedProjectJSON.NullJSON",
                   "Featured project file data is null for file: " + fileName);
        return std::nullopt;
    }
    // An empty body is logged but still returned, unlike a user project's; the export checks for
    // it again.
    if (body->isEmpty())
        Lum::Error("Blockyard.GetSerializedFeaturedProjectJSON.NullSerializedProjectJSON",
                   "Featured serialized Project JSON is null for file: " + fileName);
    return body;
}

void BlockyardProjectStore::TransitionUserProjectsFromListToOnDiskStorage() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    if (profile.BlockyardUserProjectsHaveTransitionedToStorageOnDisk)
        return;
    for (BlockyardProject& project : profile.BlockyardProjects) {
        if (!project.ProjectJSON)
            continue;
        if (!SaveSerializedUserProjectJSON(project.ProjectUUID, *project.ProjectJSON)) {
            Lum::Error("BlockyardGame.TransitionUserProjectsFromListToOnDiskStorage",
                       "Failed to save serialized user project to disk");
            return; // Tried again at the next start; the records moved so far have no body left to move.
        }
        // Cleared only once the file is written, so the body is at all times in one of the two
        // places.
        project.ProjectJSON.reset();
    }
    // Set after the whole list has gone through; set earlier, it would keep the bodies still in
    // their records from being moved at the next start.
    profile.BlockyardUserProjectsHaveTransitionedToStorageOnDisk = true;
    SaveProfile();
}

void BlockyardProjectStore::GiveEachProjectAnIdOfItsOwn() {
    std::set<QUuid> taken;
    bool isChanged = false;
    for (BlockyardProject& project : UserProjects()) {
        // The first project with an id keeps it and later ones get a new one: A, A, null becomes
        // A, new, new. The null test comes first, so the null id never enters the set.
        if (!project.ProjectUUID.isNull() && taken.insert(project.ProjectUUID).second)
            continue;
        const QUuid old = project.ProjectUUID;
        do
            project.ProjectUUID = NewGuid();
        while (!taken.insert(project.ProjectUUID).second);
        Lum::Warn("Blockyard.GiveEachProjectAnIdOfItsOwn", "A project's id was null or another's: it has a new one");
        if (QFile::exists(GetSerializedUserProjectPath(old))) {
            // Copied, not moved: with a shared id, the first holder still reads the old file. Both
            // then have the same body, each in its own file.
            if (const std::optional<QString> body = GetSerializedUserProjectJSON(old))
                SaveSerializedUserProjectJSON(project.ProjectUUID, *body);
        }
        isChanged = true;
    }
    if (!isChanged)
        return;
    DeleteSerializedUserProjectJSON(QUuid()); // No project has the null id any more.
    SaveProfile();
}

} // namespace Quor::Tumbo
