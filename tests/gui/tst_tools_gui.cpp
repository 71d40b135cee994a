// The text tools of the main window: the message colour viewer (one window for the whole run,
// opened by the menu item and the button under the page strip; "定位", the row shown in swatch
// and sample text, the copy buttons, "列表字体颜色绘制", a colour list with faulty lines) and the
// about box.

#include "gui/main/tools_commands.h"
#include "gui/main/uMain.h"
#include "gui/tools/uAbout.h"
#include "gui/tools/uMsgFColor.h"
#include "gui_fixture.h"
#include "settings/ref_lists.h"
#include "version.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace trell;
using namespace trell::test;

namespace {

QString currentCode(const TfrmMSGFColor* v)
{
    const QTreeWidgetItem* item = v->lvMsgColor->currentItem();
    return item ? item->text(0) : QString();
}

QColor swatch(const TfrmMSGFColor* v)
{
    return v->shpColor->palette().color(QPalette::Window);
}

QColor sampleText(const TfrmMSGFColor* v)
{
    return v->mmoMsg->palette().color(QPalette::Text);
}

} // namespace

class TestToolsGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewerIsOneWindow()
    {
        MainFixture fx(false);
        QAction* item = fx.w().action(QStringLiteral("mniMsgColor"));
        auto* button = fx.w().findChild<QPushButton*>(QStringLiteral("btnMsgColor"));
        QVERIFY(item->isEnabled());
        QVERIFY(button->isEnabled());
        TfrmMSGFColor* v = fx.w().tools().msgColorViewer();
        QVERIFY(!v->isVisible());

        fx.trigger("mniMsgColor");
        QVERIFY(v->isVisible());
        QVERIFY(!v->isModal());
        QCOMPARE(v->windowTitle(), QStringLiteral("MSG部份颜色指令效果查看"));
        QCOMPARE(v->lvMsgColor->topLevelItemCount(), 48); // the built-in table
        QCOMPARE(v->lvMsgColor->headerItem()->text(0), QStringLiteral("颜色指令"));
        QCOMPARE(v->lvMsgColor->headerItem()->text(1), QStringLiteral("类似颜色"));
        QCOMPARE(v->edtEnd->text(), QStringLiteral("[0x1B][0x52]"));
        QCOMPARE(v->mmoMsg->palette().color(QPalette::Base), QColor(112, 83, 72));
        QCOMPARE(v->mmoMsg->toPlainText().split(QLatin1Char('\n')).size(), 6);
        // The main window stays usable while the viewer is shown.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // The check box's state outlives closing; the button shows the same window again.
        QTest::mouseClick(v->chkMsg, Qt::LeftButton, {}, QPoint(6, v->chkMsg->height() / 2));
        QVERIFY(v->bDraw());
        QTest::mouseClick(v->btnColoe, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(v->isVisible());
        QCOMPARE(fx.w().findChildren<TfrmMSGFColor*>().size(), 1);
        QCOMPARE(v->lvMsgColor->topLevelItemCount(), 48);
        QVERIFY(v->chkMsg->isChecked());
        // Drawn in their own colours: [0x1B][0x43][0x42] is row 13.
        QCOMPARE(v->lvMsgColor->topLevelItem(13)->foreground(0).color(), QColor(231, 51, 51));
        QTest::mouseClick(v->chkMsg, Qt::LeftButton, {}, QPoint(6, v->chkMsg->height() / 2));
        QCOMPARE(v->lvMsgColor->topLevelItem(13)->foreground(0).style(), Qt::NoBrush);

        checkReachable(v);
        v->close();
    }

    // "定位", the row shown, Up and Down, the copy buttons.
    void locateAndShow()
    {
        MainFixture fx(false);
        fx.trigger("mniMsgColor");
        TfrmMSGFColor* v = fx.w().tools().msgColorViewer();

        v->edtCode->setText(QStringLiteral("[0x1B][0x43][0x4"));
        QTest::mouseClick(v->btnFind, Qt::LeftButton);
        QCOMPARE(currentCode(v), QStringLiteral("[0x1B][0x43][0x40]"));
        QVERIFY(v->lvMsgColor->currentItem()->isSelected());
        QCOMPARE(v->focusWidget(), v->lvMsgColor);
        QCOMPARE(v->edtCode->text(), QStringLiteral("[0x1B][0x43][0x40]"));
        QCOMPARE(swatch(v), QColor(6, 3, 2));

        // Typed in any case; the colour of the row shows in swatch and sample text.
        v->edtCode->setText(QStringLiteral("[0x1b][0x43][0x42"));
        QTest::mouseClick(v->btnFind, Qt::LeftButton);
        QCOMPARE(currentCode(v), QStringLiteral("[0x1B][0x43][0x42]"));
        QCOMPARE(swatch(v), QColor(231, 51, 51));
        QCOMPARE(sampleText(v), QColor(231, 51, 51));
        QCOMPARE(v->mmoMsg->palette().color(QPalette::Base), QColor(112, 83, 72));

        // A text no code begins with changes nothing.
        v->edtCode->setText(QStringLiteral("[0x1C]"));
        QTest::mouseClick(v->btnFind, Qt::LeftButton);
        QCOMPARE(currentCode(v), QStringLiteral("[0x1B][0x43][0x42]"));
        QCOMPARE(swatch(v), QColor(231, 51, 51));

        QTest::keyClick(v->lvMsgColor, Qt::Key_Down);
        QCOMPARE(v->edtCode->text(), QStringLiteral("[0x1B][0x43][0x43]"));
        QCOMPARE(swatch(v), QColor(0x62, 0x5D, 0x5D));
        QTest::keyClick(v->lvMsgColor, Qt::Key_Up);
        QTest::keyClick(v->lvMsgColor, Qt::Key_Up);
        QCOMPARE(v->edtCode->text(), QStringLiteral("[0x1B][0x43][0x41]"));
        QTest::keyClick(v->lvMsgColor, Qt::Key_Home);
        QTest::keyClick(v->lvMsgColor, Qt::Key_Up); // nothing above the first row
        QCOMPARE(v->edtCode->text(), QStringLiteral("[0x1B][0x43][0x30]"));

        QClipboard* cb = QApplication::clipboard();
        const QList<QPair<QPushButton*, QString>> copies = {
            {v->btn2, QStringLiteral("[0x1B][0x43][0x30]")},
            {v->btn1, QStringLiteral("[0x1B][0x52]")},
            {v->btnCopyY, QStringLiteral("[0x1B][0x43][0x34][0xFA][0x60][0x1B][0x52]")},
            {v->btnCopyS, QStringLiteral("[0x1B][0x43][0x32][0xFA][0x49][0x1B][0x52]")},
        };
        for (const auto& [button, text] : copies) {
            cb->setText(QStringLiteral("-"));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(cb->text(), text);
        }
        v->close();
    }

    // The colour list from DataRes: a line without a tab or without a colour adds no row, and the
    // rows after it keep their own colours. The list is rebuilt each time the viewer is shown.
    void faultyColourLines()
    {
        MainFixture fx(false);
        fx.trigger("mniMsgColor");
        TfrmMSGFColor* v = fx.w().tools().msgColorViewer();
        QCOMPARE(v->lvMsgColor->topLevelItemCount(), 48);

        fx.w().names().colors = {QStringLiteral("[0x1B][0x43][0x30]\t#010203"), QStringLiteral("no tab here"),
                                 QStringLiteral("[0x1B][0x43][0x31]\tred"),
                                 QStringLiteral("[0x1B][0x43][0x32]\t#0A0B0C")};
        fx.trigger("mniMsgColor");
        QCOMPARE(v->lvMsgColor->topLevelItemCount(), 2);
        QCOMPARE(v->lvMsgColor->topLevelItem(1)->text(0), QStringLiteral("[0x1B][0x43][0x32]"));
        QCOMPARE(v->lvMsgColor->topLevelItem(1)->text(1), QStringLiteral("#0A0B0C"));
        v->lvMsgColor->setCurrentItem(v->lvMsgColor->topLevelItem(1));
        QCOMPARE(swatch(v), QColor(10, 11, 12));
        v->close();
    }

    void aboutBox()
    {
        MainFixture fx(false);
        QVERIFY(fx.w().action(QStringLiteral("mniAbout"))->isEnabled());
        bool checked = false;
        onNextDialog<TfrmAbout>([&checked](TfrmAbout* d) {
            checked = true;
            QVERIFY(d->isModal());
            QCOMPARE(d->windowTitle(), QStringLiteral("关于"));
            QCOMPARE(d->lblTitle->text(), QStringLiteral("【Lorvane】剧本信息修改器"));
            QVERIFY(d->lblVersion->text().contains(QString::fromUtf8(kVersion)));
            QCOMPARE(d->lblGameVersions->text(), QStringLiteral("1.0,1.01,1.02"));
            bool captioned = false;
            for (const QLabel* l : d->findChildren<QLabel*>())
                captioned = captioned || l->text() == QStringLiteral("适用PK版本：");
            QVERIFY(captioned);
            checkReachable(d);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger("mniAbout");
        QVERIFY(checked);
    }
};

QTEST_MAIN(TestToolsGui)
#include "tst_tools_gui.moc"
