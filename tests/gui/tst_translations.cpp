// The interface in two languages: with the English catalogues installed a new main window shows
// English menus, tabs, column captions and coded cells, and the filter takes a column by its
// English or its Chinese caption; without them every text is the Chinese of the code. Every fixed
// text of core's tables has its English (texts that lupdate cannot see would show up here), and
// 选项 → 语言 stores the choice in the settings file.

#include "gui/base/list_pane.h"
#include "gui/base/table_view.h"
#include "gui/main/main_lists.h"
#include "gui/ops/rep_list.h"
#include "gui_fixture.h"
#include "ops/rep_log.h"
#include "settings/sec_ini.h"
#include "text/choices.h"
#include "text/code_tables.h"
#include "text/list_desc.h"
#include "text/shown_text.h"
#include "text/translations.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace trell;
using namespace trell::test;

namespace {

const QString kEnglish = QString::fromLatin1(kLanguageEnglish);
const QString kChinese = QString::fromLatin1(kLanguageChinese);

bool hasChinese(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

QStringList menuTitles(TfrmMain& w)
{
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    return titles;
}

QString tabText(QTabWidget* tabs, const QString& objectName)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == objectName)
            return tabs->tabText(i);
    }
    return {};
}

QString header(TableListView* v, int column)
{
    return v->model()->headerData(column, Qt::Horizontal).toString();
}

int columnOf(TableListView* v, const QString& caption)
{
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (header(v, c) == caption)
            return c;
    }
    return -1;
}

QList<int> shownRecords(const TableListView* v)
{
    QList<int> out;
    for (int r = 0; r < v->rowCountShown(); ++r)
        out << v->recordAt(r);
    return out;
}

// The cities whose region (Local) is `region`, in id order.
QList<int> citiesOfRegion(const Scenario& s, int region)
{
    QList<int> ids;
    for (int c = 0; c < kCityCount; ++c) {
        if (s.S13CityArr[std::size_t(c)].Local == region)
            ids << c;
    }
    return ids;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { installTranslations(*qApp, kChinese); }

    void everyCatalogueLoadsAndChineseLoadsNone()
    {
        // Every area's catalogue that holds a translation (one still without any is left out).
        const QStringList loaded = installTranslations(*qApp, kEnglish);
        QVERIFY2(loaded.contains(QStringLiteral("trellmoor_core_en.qm")), qPrintable(loaded.join(QLatin1Char(' '))));
        QVERIFY(loaded.contains(QStringLiteral("trellmoor_gui_main_en.qm")));
        QCOMPARE(QCoreApplication::translate("ListTab", "武将信息"), QStringLiteral("Officers"));
        // Switching back takes every catalogue out again, and a language without catalogues is
        // Chinese too.
        QVERIFY(installTranslations(*qApp, kChinese).isEmpty());
        QCOMPARE(QCoreApplication::translate("ListTab", "武将信息"), QStringLiteral("武将信息"));
        QVERIFY(installTranslations(*qApp, QStringLiteral("xx")).isEmpty());
        QCOMPARE(QCoreApplication::translate("ListTab", "武将信息"), QStringLiteral("武将信息"));
    }

    // A window created after the English catalogues were installed: menus, tabs, captions, coded
    // cells and choices in English; the filter finds the column by either caption.
    void englishWindow()
    {
        QVERIFY(!installTranslations(*qApp, kEnglish).isEmpty());
        MainFixture fx;
        fx.trigger(QStringLiteral("mniShare"));
        TfrmMain& w = fx.w();
        QVERIFY(w.scenario().isOpen());

        QCOMPARE(menuTitles(w),
                 QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Search"),
                              QStringLiteral("&Options"), QStringLiteral("&View"), QStringLiteral("&Tools"),
                              QStringLiteral("&Help")}));
        QCOMPARE(w.action(QStringLiteral("mniShare"))->text(), QStringLiteral("Shared Scenario"));
        QCOMPARE(w.action(QStringLiteral("mniSave"))->text(), QStringLiteral("Save"));
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("mnuLanguage"))->title(), QStringLiteral("Language"));
        QCOMPARE(tabText(w.outerTabs(), QStringLiteral("rztbGeneral")), QStringLiteral("Officers"));
        QCOMPARE(tabText(w.baseTabs(), QStringLiteral("rztbCity")), QStringLiteral("Cities"));
        // --tab takes the caption as shown and the Chinese one.
        QVERIFY(w.showList(QStringLiteral("Items")));
        QCOMPARE(w.outerTabs()->currentWidget()->objectName(), QStringLiteral("rztbItems"));
        QVERIFY(w.showList(QStringLiteral("城市信息")));
        QCOMPARE(w.baseTabs()->currentWidget()->objectName(), QStringLiteral("rztbCity"));

        TableListView* cities = w.list(QStringLiteral("lvCity"));
        QCOMPARE(header(cities, 0), QStringLiteral("ID"));
        QCOMPARE(header(cities, 1), QStringLiteral("City"));
        QCOMPARE(header(cities, 2), QStringLiteral("Region"));
        QCOMPARE(header(w.list(QStringLiteral("lvGeneral")), 1), QStringLiteral("Officer"));
        QCOMPARE(w.list(QStringLiteral("lvGlobalInfo"))->model()->index(0, 2).data().toString(),
                 QStringLiteral("Shared Scenario")); // one capitalisation, as the menu and the status bar

        // City 0's region, as its cell shows it and as the filter finds it.
        const int region = w.scenario().S13CityArr[0].Local;
        QVERIFY(region < int(codes::Region.size()));
        const QString english = cities->model()->index(0, 2).data().toString();
        QCOMPARE(english,
                 QCoreApplication::translate("Codes", codes::Region[std::size_t(region)].toUtf8().constData()));
        QVERIFY(!english.isEmpty() && !hasChinese(english));
        const QList<int> expected = citiesOfRegion(w.scenario(), region);
        for (const QString& caption : {QStringLiteral("Region"), QStringLiteral("region"), QStringLiteral("地方")}) {
            QLineEdit* edit = w.lists().pane(QStringLiteral("lvCity"))->filterEdit();
            edit->setText(QStringLiteral("%1:\"%2\"").arg(caption, english));
            QCOMPARE(shownRecords(cities), expected);
            edit->clear();
        }

        // A caption with a blank, in double quotes.
        QLineEdit* edit = w.lists().pane(QStringLiteral("lvCity"))->filterEdit();
        edit->setText(QStringLiteral("\"Max durability\">=0"));
        QCOMPARE(cities->rowCountShown(), kCityCount);
        edit->setText(QStringLiteral("\"Max durability\">70000"));
        QCOMPARE(cities->rowCountShown(), 0);
        edit->clear();

        // The choices of a coded field, and the none item of the officer choices.
        const FieldDesc* local = findField(RecordType::City, "Local");
        const FieldDesc* governor = findField(RecordType::City, "PrefectGen");
        QVERIFY(local && governor);
        QCOMPARE(choiceList(*local, w.scenario(), w.names()).texts.value(region), english);
        QCOMPARE(choiceList(*governor, w.scenario(), w.names()).texts.last(), QStringLiteral("None"));

        // The swap details: logged in Chinese, shown in English; names stay as they are.
        auto* rep = w.findChild<RepListView*>(QStringLiteral("lvRep"));
        QVERIFY(rep);
        rep->FillRepLst({QStringLiteral("关联配偶1调整|武将【5：甲】的配偶，原【20】调整为【10】|1")});
        QCOMPARE(rep->textAt(rep->rowCountShown() - 1, 1), QStringLiteral("Spouse 1 updated"));
        QCOMPARE(rep->textAt(rep->rowCountShown() - 1, 2), QStringLiteral("Officer [5：甲], spouse: [20] → [10]"));
    }

    // Without catalogues the window is exactly the Chinese of the code.
    void chineseWindowUnchanged()
    {
        MainFixture fx;
        fx.trigger(QStringLiteral("mniShare"));
        TfrmMain& w = fx.w();
        QCOMPARE(menuTitles(w),
                 QStringList({QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"), QStringLiteral("搜索(&S)"),
                              QStringLiteral("选项(&O)"), QStringLiteral("视图(&V)"), QStringLiteral("工具(&T)"),
                              QStringLiteral("帮助(&H)")}));
        QCOMPARE(w.action(QStringLiteral("mniShare"))->text(), QStringLiteral("共享剧本"));
        QCOMPARE(tabText(w.outerTabs(), QStringLiteral("rztbGeneral")), QStringLiteral("武将信息"));
        TableListView* cities = w.list(QStringLiteral("lvCity"));
        QCOMPARE(header(cities, 1), QStringLiteral("都市"));
        QCOMPARE(header(cities, 2), QStringLiteral("地方"));
        const int region = w.scenario().S13CityArr[0].Local;
        QCOMPARE(cities->model()->index(0, 2).data().toString(), codes::Region[std::size_t(region)]);
        QCOMPARE(w.list(QStringLiteral("lvGlobalInfo"))->model()->index(0, 2).data().toString(),
                 QStringLiteral("共享剧本"));
        QCOMPARE(columnOf(cities, QStringLiteral("Region")), -1);
    }

    // Every caption, tab and code name of core's tables has its English: a text that lupdate does
    // not see (built at run time, or not marked) would stay Chinese here.
    void everyFixedTextHasItsEnglish()
    {
        QVERIFY(!installTranslations(*qApp, kEnglish).isEmpty());
        QStringList untranslated;
        auto check = [&untranslated](const char* context, const QString& chinese) {
            if (hasChinese(chinese) && hasChinese(shownText(context, chinese)))
                untranslated << QStringLiteral("%1: %2").arg(QLatin1String(context), chinese);
        };
        for (const ListDesc& d : listDescs()) {
            check(kTabContext, d.tab);
            check(kTabContext, d.parentTab);
            for (const ColumnDesc& c : d.columns)
                check(kColumnContext, c.caption);
        }
        for (int id = 0; id <= int(CodeTableId::YesNo); ++id) {
            for (const QString& name : codes::codeTable(CodeTableId(id)))
                check(kCodesContext, name);
        }
        check(kCodesContext, codes::ModuleDefault);
        check(kCodesContext, codes::ModelDefault);
        for (const char* op : repOperations())
            check("RepLog", QString::fromUtf8(op));
        for (const char* t : repTextTemplates())
            check("RepLog", QString::fromUtf8(t));
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // 选项 → 语言: the choice goes into the settings file at once and applies at the next start;
    // a settings file that cannot be written keeps the language that applies.
    void languageMenuStoresTheChoice()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        QAction* chinese = w.action(QStringLiteral("mniLangChinese"));
        QAction* english = w.action(QStringLiteral("mniLangEnglish"));
        QVERIFY(chinese && english);
        QVERIFY(chinese->isChecked() && !english->isChecked());
        QCOMPARE(english->text(), QStringLiteral("English"));

        fx.trigger(QStringLiteral("mniLangEnglish"));
        QVERIFY(english->isChecked() && !chinese->isChecked());
        QCOMPARE(fx.prompter.shown.size(), 1);
        QVERIFY(fx.prompter.lastText().contains(QStringLiteral("下次启动")));
        QCOMPARE(readLanguage(fx.iniFile()), kEnglish);
        TSecIni ini;
        QVERIFY(LoadSecIni(ini, fx.iniFile()).ok);
        QCOMPARE(ini.Language, kEnglish);
        QCOMPARE(ini.GamePath, w.ini().GamePath); // the rest of the file is kept

        // The language in force chosen again: nothing to say.
        fx.trigger(QStringLiteral("mniLangEnglish"));
        QCOMPARE(fx.prompter.shown.size(), 1);

        // A folder standing where the settings file is: the error is shown, nothing changes.
        QVERIFY(QFile::remove(fx.iniFile()));
        QVERIFY(QDir().mkpath(fx.iniFile()));
        fx.trigger(QStringLiteral("mniLangChinese"));
        QCOMPARE(fx.prompter.shown.size(), 2);
        QCOMPARE(fx.prompter.shown.last().icon, Prompter::Critical);
        QVERIFY(english->isChecked() && !chinese->isChecked());
        QCOMPARE(w.ini().Language, kEnglish);

        QVERIFY(QDir(fx.iniFile()).removeRecursively());
        fx.trigger(QStringLiteral("mniLangChinese"));
        QVERIFY(chinese->isChecked());
        QCOMPARE(readLanguage(fx.iniFile()), kChinese);
    }

    // Stored values the program does not offer read as Chinese.
    void unknownLanguageReadsAsChinese()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Trellmoor.ini"));
        QCOMPARE(readLanguage(path), kChinese); // no file: the default, and no file is made
        QVERIFY(!QFile::exists(path));
        for (const auto& [stored, expected] :
             {std::pair{QByteArray("en"), kEnglish}, std::pair{QByteArray(" en "), kEnglish},
              std::pair{QByteArray("EN-us"), kChinese}, std::pair{QByteArray("fr"), kChinese},
              std::pair{QByteArray(""), kChinese}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[Config]\r\nLanguage=" + stored + "\r\n");
            f.close();
            QCOMPARE(readLanguage(path), expected);
            TSecIni ini;
            QVERIFY(LoadSecIni(ini, path).ok);
            QCOMPARE(ini.Language, expected);
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
