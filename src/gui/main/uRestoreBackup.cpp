/*
 * Builds a modal chooser that lists backups of one or more files, one row per BackupEntry in the
 * order given, and reports the picked row as an index into that list. The constructor fills the
 * file label and the two-column list, selects the first row, and keeps OK enabled only while a row
 * is current. A double-click on a row accepts the dialog directly. The caller runs the dialog and
 * then reads chosenIndex(), which maps back to the backups list because row order matches it.
 */
#include "gui/main/uRestoreBackup.h"

#include "gui/base/placement.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

// Sets the object name, reuses it as the accessible description, and sets the spoken name, so each
// widget gets all three properties in one call.
void name(QWidget* w, const char* objectName, const QString& accessibleName)
{
    w->setObjectName(QString::fromLatin1(objectName));
    w->setAccessibleDescription(w->objectName());
    w->setAccessibleName(accessibleName);
}

} // namespace

TfrmRestoreBackup::TfrmRestoreBackup(const QStringList& files, const QList<BackupEntry>& backups, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("恢复备份"));
    name(this, "TfrmRestoreBackup", windowTitle());

    // The source's files: DATA1.S13 goes back together with DATA0.S13.
    QStringList shown;
    for (const QString& f : files)
        shown << QDir::toNativeSeparators(f);
    // The label joins the native paths of all files with the translated separator, e.g. two files
    // give "文件：a，b".
    lblFile = new QLabel(tr("文件：%1").arg(shown.join(tr("，"))), this);
    name(lblFile, "lblFile", lblFile->text());
    lblFile->setWordWrap(true);
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lvBackup = new QTreeWidget(this);
    name(lvBackup, "lvBackup", tr("备份"));
    lvBackup->setRootIsDecorated(false);
    lvBackup->setSelectionMode(QAbstractItemView::SingleSelection);
    lvBackup->setHeaderLabels({tr("备份时间"), tr("大小")});
    const QLocale locale;
    for (const BackupEntry& b : backups) {
        auto* item = new QTreeWidgetItem(lvBackup);
        // Each row shows the backup time to the second and its byte count grouped by the user's
        // locale, e.g. 1234567 becomes "1,234,567 字节" in an English locale.
        item->setText(0, b.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(1, tr("%1 字节").arg(locale.toString(b.size)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The tooltip is the first copy's path; value(0) yields an empty string rather than
        // failing when copies is empty.
        item->setToolTip(0, QDir::toNativeSeparators(b.copies.value(0)));
    }
    lvBackup->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvBackup->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lvBackup->header()->setStretchLastSection(false);
    // Preselecting the first row lets OK or Enter accept without a click; with no backups nothing
    // is current and OK starts disabled below.
    if (lvBackup->topLevelItemCount() > 0)
        lvBackup->setCurrentItem(lvBackup->topLevelItem(0));

    btnOK = new QPushButton(tr("确定"), this);
    name(btnOK, "btnOK", btnOK->text());
    btnOK->setDefault(true);
    btnOK->setEnabled(lvBackup->currentItem() != nullptr);
    btnCancel = new QPushButton(tr("取消"), this);
    name(btnCancel, "btnCancel", btnCancel->text());
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvBackup, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // Keeps OK in step with the current row; currentItemChanged passes null when the list loses
    // its current item, which disables OK.
    connect(lvBackup, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* cur) { btnOK->setEnabled(cur != nullptr); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblFile);
    lay->addWidget(lvBackup, 1);
    lay->addLayout(buttons);
    resize(520, 320);
}

int TfrmRestoreBackup::chosenIndex() const
{
    QTreeWidgetItem* cur = lvBackup->currentItem();
    // Rows are top-level items added in backups order, so the top-level index is the backups
    // index; -1 when nothing is current, e.g. with an empty list.
    return cur ? lvBackup->indexOfTopLevelItem(cur) : -1;
}

void TfrmRestoreBackup::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
}

} // namespace trell
