#pragma once

#include <QAbstractListModel>
#include <QFileInfoList>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo::Standin {

/// The folders and the files of one folder that the project picker shows, folders first, each kind by name. It lists
/// them at once, in the frame in which the folder is set, so that a stepped run shows the same rows at the same frame.
class PickerFolder : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl folder READ Folder WRITE SetFolder NOTIFY folderChanged)
    /// Only files whose names match one of these are listed; folders always are.
    Q_PROPERTY(QStringList nameFilters READ NameFilters WRITE SetNameFilters NOTIFY folderChanged)
    Q_PROPERTY(int count READ Count NOTIFY folderChanged)

public:
    enum Role { FileName = Qt::UserRole + 1, FileUrl, FileIsDir };

    using QAbstractListModel::QAbstractListModel;

    QUrl Folder() const { return _folder; }
    void SetFolder(const QUrl& folder);
    QStringList NameFilters() const { return _nameFilters; }
    void SetNameFilters(const QStringList& filters);
    int Count() const { return int(_entries.size()); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void folderChanged();

private:
    void List();

    QUrl _folder;
    QStringList _nameFilters;
    QFileInfoList _entries;
};

} // namespace Quor::Tumbo::Standin
