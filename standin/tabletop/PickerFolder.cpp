#include "standin/tabletop/PickerFolder.h"

#include "platform/files/Files.h"

#include <QDir>

namespace Quor::Tumbo::Standin {

void PickerFolder::SetFolder(const QUrl& folder) {
    if (folder == _folder)
        return;
    _folder = folder;
    List();
}

void PickerFolder::SetNameFilters(const QStringList& filters) {
    if (filters == _nameFilters)
        return;
    _nameFilters = filters;
    List();
}

void PickerFolder::List() {
    beginResetModel();
    _entries.clear();
    if (_folder.isLocalFile()) {
        const QDir dir(_folder.toLocalFile());
        constexpr auto kOrder = QDir::Name | QDir::IgnoreCase;
        // Only folders and plain files, or links to them: a device such as /dev/zero would be read without end. The
        // listing counts a link to one among the folders, so each entry is looked at again.
        for (const QFileInfo& folder : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, kOrder)) {
            if (QFileInfo(folder.filePath()).isDir())
                _entries << folder;
        }
        for (const QFileInfo& file : dir.entryInfoList(_nameFilters, QDir::Files, kOrder)) {
            if (IsPlainFile(file.filePath()))
                _entries << file;
        }
    }
    endResetModel();
    emit folderChanged();
}

QVariant PickerFolder::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QFileInfo& entry = _entries.at(index.row());
    switch (role) {
    case FileName:
        return entry.fileName();
    case FileUrl:
        return QUrl::fromLocalFile(entry.absoluteFilePath());
    case FileIsDir:
        return entry.isDir();
    default:
        return {};
    }
}

QHash<int, QByteArray> PickerFolder::roleNames() const {
    return {{FileName, "fileName"}, {FileUrl, "fileUrl"}, {FileIsDir, "fileIsDir"}};
}

} // namespace Quor::Tumbo::Standin
