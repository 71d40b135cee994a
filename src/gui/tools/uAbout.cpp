/*
 * Builds the fixed-size about dialog: the application icon, a bold enlarged title, a selectable
 * version line from kVersion and kBuildTag, and the supported game versions, laid out beside the
 * icon above a right-aligned OK button. OK accepts the dialog, and each showing calls placeWindow
 * after the base class has handled the event.
 */
#include "gui/tools/uAbout.h"

#include "gui/base/placement.h"
#include "version.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace trell {

namespace {

constexpr int kIconSize = 48;

} // namespace

QString TfrmAbout::supportedGameVersions()
{
    // A single comma-separated string, shown as it is in lblGameVersions.
    return QStringLiteral("1.0,1.01,1.02");
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(tr("关于"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(objectName());

    QIcon icon = QApplication::windowIcon();
    // Falls back to a standard style icon when the application has none set, so the label still
    // gets a picture.
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    auto* lblIcon = new QLabel(this);
    lblIcon->setObjectName(QStringLiteral("imgIcon"));
    lblIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));

    lblTitle = new QLabel(tr("【Lorvane】剧本信息修改器"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // pointSizeF() is -1 when the font size is given in pixels; scaling is skipped then rather
    // than multiplying a negative size.
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(tr("版本：V%1 (%2)").arg(QString::fromUtf8(kVersion), QString::fromUtf8(kBuildTag)), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblGameVersions = new QLabel(supportedGameVersions(), this);
    lblGameVersions->setObjectName(QStringLiteral("lblGameVersions"));

    btnOK = new QPushButton(tr("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(btnOK->text());
    btnOK->setAccessibleDescription(btnOK->objectName());
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QGridLayout;
    text->addWidget(lblTitle, 0, 0, 1, 2);
    text->addWidget(lblVersion, 1, 0, 1, 2);
    text->addWidget(new QLabel(tr("适用PK版本："), this), 2, 0);
    text->addWidget(lblGameVersions, 2, 1);
    text->setColumnStretch(1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(lblIcon, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addSpacing(8);
    top->addLayout(buttons);
    // The width is at least 360 pixels even when the hint is narrower; the height follows the
    // layout's hint.
    setFixedSize(std::max(sizeHint().width(), 360), sizeHint().height());
}

void TfrmAbout::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
}

} // namespace trell
