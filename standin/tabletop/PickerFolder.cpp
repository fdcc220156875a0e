#include "standin/tabletop/PickerFolder.h"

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
        _entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, kOrder);
        // Only a plain file, or a link to one: a device such as /dev/zero would be read without end.
        for (const QFileInfo& file : dir.entryInfoList(_nameFilters, QDir::Files, kOrder)) {
            if (file.isFile())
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
