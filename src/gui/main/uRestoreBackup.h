#pragma once
// "恢复备份": the backups of the open scenario's file, newest first, with the time each was made
// and its size; the chosen one is put back by the command that shows the dialog.

#include "util/backup.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace trell {

class TfrmRestoreBackup : public QDialog {
    Q_OBJECT
public:
    // `files`: the source's files, the first naming it; `backups`: its backups, newest first.
    TfrmRestoreBackup(const QStringList& files, const QList<BackupEntry>& backups, QWidget* parent = nullptr);

    // The row chosen (an index into `backups`), −1 when none.
    int chosenIndex() const;

    QLabel* lblFile;
    QTreeWidget* lvBackup;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace trell
