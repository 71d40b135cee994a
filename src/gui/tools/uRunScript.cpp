/*
 * Runs Lua scripts against the open scenario through the ScriptHost it is given: it edits, opens
 * and saves scripts, keeps a recent list and shows results. Both run buttons read the editor and
 * the limits through input(); the dry run calls dryRunScript on the host's scenario and lists the
 * field changes, while the real run goes through the host's run callback and reports only the
 * write count. showResult alone fills the output, the label and the change list, and on an error
 * selects the failing line. openScript and saveTo end the same way: document marked unmodified,
 * new m_path and title, the remember callback, and the path moved to the front of the recent list.
 */
#include "gui/tools/uRunScript.h"

#include "gui/base/busy.h"
#include "gui/base/messages.h"
#include "gui/base/placement.h"
#include "gui/base/prompter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

// Larger files are refused before reading; the message shows the limit shifted right by 20, that
// is 16.
constexpr qint64 kMaxScriptSize = 16 * 1024 * 1024;
constexpr int kShownChanges = 5000; // rows listed after a dry run; the count says how many there are

void nameControl(QWidget* w, const QString& name, const QString& caption)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
    w->setAccessibleName(caption);
}

QString scriptFilter()
{
    return TfrmRunScript::tr("Lua 脚本 (*.lua);;所有文件 (*)");
}

} // namespace

// The host is held by value, so the recent list edited here is the dialog's own copy; outside code
// learns of new paths only through remember.
TfrmRunScript::TfrmRunScript(ScriptHost host, QWidget* parent)
    : QDialog(parent)
    , m_host(std::move(host))
{
    nameControl(this, QStringLiteral("TfrmRunScript"), tr("运行脚本"));
    setWindowTitle(tr("运行脚本"));
    setSizeGripEnabled(true);

    cbbRecent = new QComboBox(this);
    nameControl(cbbRecent, QStringLiteral("cbbRecent"), tr("最近的脚本"));
    cbbRecent->setMinimumContentsLength(30);
    cbbRecent->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btnOpen = new QPushButton(tr("打开…"), this);
    nameControl(btnOpen, QStringLiteral("btnOpen"), btnOpen->text());
    btnSave = new QPushButton(tr("保存…"), this);
    nameControl(btnSave, QStringLiteral("btnSave"), btnSave->text());
    auto* fileRow = new QHBoxLayout;
    auto* recentLabel = new QLabel(tr("最近的脚本："), this);
    recentLabel->setBuddy(cbbRecent);
    fileRow->addWidget(recentLabel);
    fileRow->addWidget(cbbRecent, 1);
    fileRow->addWidget(btnOpen);
    fileRow->addWidget(btnSave);

    edtScript = new QPlainTextEdit(this);
    nameControl(edtScript, QStringLiteral("edtScript"), tr("脚本"));
    edtScript->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edtScript->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtScript->setTabStopDistance(4 * edtScript->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    edtScript->setPlaceholderText(
        tr("-- 例：一号势力的武将武力 +5，最多 100\n"
           "for _, r in ipairs(scenario.list(\"lvGeneral\")) do\n"
           "    if r.Corps == 1 then r.InitForce = math.min(r.InitForce + 5, 100) end\n"
           "end"));

    // The spin boxes start at the default limits, converted to millions and seconds by integer
    // division; for example 2 500 ms would show as 2.
    const ScriptLimits defaults;
    edtMaxInstructions = new QSpinBox(this);
    nameControl(edtMaxInstructions, QStringLiteral("edtMaxInstructions"), tr("指令上限（百万）"));
    edtMaxInstructions->setRange(0, 1'000'000);
    edtMaxInstructions->setValue(int(defaults.instructions / 1'000'000));
    // 0 shows as 不限 and is passed on to input() as 0.
    edtMaxInstructions->setSpecialValueText(tr("不限"));
    edtTimeLimit = new QSpinBox(this);
    nameControl(edtTimeLimit, QStringLiteral("edtTimeLimit"), tr("时间上限（秒）"));
    edtTimeLimit->setRange(0, 3600);
    edtTimeLimit->setValue(defaults.milliseconds / 1000);
    edtTimeLimit->setSpecialValueText(tr("不限"));
    auto* limits = new QHBoxLayout;
    limits->addWidget(new QLabel(tr("指令上限（百万）："), this));
    limits->addWidget(edtMaxInstructions);
    limits->addWidget(new QLabel(tr("时间上限（秒）："), this));
    limits->addWidget(edtTimeLimit);
    limits->addStretch();

    btnDryRun = new QPushButton(tr("试运行"), this);
    nameControl(btnDryRun, QStringLiteral("btnDryRun"), btnDryRun->text());
    btnDryRun->setToolTip(tr("在剧本的副本上运行，列出脚本将修改的字段，不改动剧本（F5）"));
    btnDryRun->setShortcut(QKeySequence(Qt::Key_F5));
    btnRun = new QPushButton(tr("运行"), this);
    nameControl(btnRun, QStringLiteral("btnRun"), btnRun->text());
    btnRun->setToolTip(tr("运行脚本：全部修改是一次可撤销的命令；脚本出错时什么也不改（Ctrl+Enter）"));
    btnRun->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    btnClose = new QPushButton(tr("关闭"), this);
    nameControl(btnClose, QStringLiteral("btnClose"), btnClose->text());
    limits->addWidget(btnDryRun);
    limits->addWidget(btnRun);
    limits->addWidget(btnClose);

    lblResult = new QLabel(this);
    nameControl(lblResult, QStringLiteral("lblResult"), tr("结果"));
    lblResult->setWordWrap(true);
    lblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lvChanges = new QTreeWidget(this);
    nameControl(lvChanges, QStringLiteral("lvChanges"), tr("将修改的字段"));
    lvChanges->setRootIsDecorated(false);
    lvChanges->setUniformRowHeights(true);
    lvChanges->setHeaderLabels({tr("列表"), tr("编号"), tr("名称"), tr("字段"), tr("当前值"), tr("新值")});
    lvChanges->header()->setStretchLastSection(true);

    edtOutput = new QPlainTextEdit(this);
    nameControl(edtOutput, QStringLiteral("edtOutput"), tr("输出"));
    edtOutput->setReadOnly(true);
    edtOutput->setFont(edtScript->font());

    auto* results = new QSplitter(Qt::Horizontal, this);
    results->addWidget(lvChanges);
    results->addWidget(edtOutput);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(edtScript);
    split->addWidget(results);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* top = new QVBoxLayout(this);
    top->addLayout(fileRow);
    top->addWidget(split, 1);
    top->addLayout(limits);
    top->addWidget(lblResult);

    fillRecent();
    connect(btnOpen, &QPushButton::clicked, this, &TfrmRunScript::btnOpenClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmRunScript::btnSaveClick);
    connect(btnDryRun, &QPushButton::clicked, this, &TfrmRunScript::btnDryRunClick);
    connect(btnRun, &QPushButton::clicked, this, &TfrmRunScript::btnRunClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmRunScript::reject);
    // Item 0 is the placeholder, so only later items, whose data is the full path, open a script.
    connect(cbbRecent, &QComboBox::activated, this, [this](int i) {
        if (i > 0)
            openScript(cbbRecent->itemData(i).toString());
    });
    resize(900, 680);
    placeWindow(this);
}

TfrmRunScript::~TfrmRunScript() = default;

void TfrmRunScript::fillRecent()
{
    cbbRecent->clear();
    cbbRecent->addItem(m_host.recent.isEmpty() ? tr("（无）") : tr("（选择一个脚本）"));
    for (const QString& p : m_host.recent)
        cbbRecent->addItem(QFileInfo(p).fileName() + QStringLiteral("  —  ") + QDir::toNativeSeparators(p), p);
    // With an empty recent list the box holds only the placeholder and is disabled.
    cbbRecent->setEnabled(!m_host.recent.isEmpty());
}

bool TfrmRunScript::openScript(const QString& path)
{
    QFile f(path);
    QString error;
    QByteArray text;
    if (!f.open(QIODevice::ReadOnly))
        error = f.errorString();
    else if (f.size() > kMaxScriptSize)
        error = tr("文件太大（超过 %1 MiB）").arg(kMaxScriptSize >> 20);
    else
        text = f.readAll();
    // Catches a read error from readAll, which would otherwise leave a short text with no error
    // set.
    if (error.isEmpty() && f.error() != QFileDevice::NoError)
        error = f.errorString();
    if (!error.isEmpty()) {
        // On any failure the editor, m_path and the recent list are left as they were.
        m_host.prompter->inform(this, Prompter::Critical, msg::titleError(),
                                tr("无法读取脚本 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // A leading UTF-8 byte order mark is dropped so it does not become the first character of the
    // script.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    edtScript->setPlainText(QString::fromUtf8(text));
    // Freshly loaded text counts as unmodified, so closing straight away asks nothing.
    edtScript->document()->setModified(false);
    m_path = path;
    setWindowTitle(tr("运行脚本 - %1").arg(QFileInfo(path).fileName()));
    if (m_host.remember)
        m_host.remember(path);
    // removeAll then prepend keeps each path once, newest first.
    m_host.recent.removeAll(path);
    m_host.recent.prepend(path);
    fillRecent();
    return true;
}

ScriptInput TfrmRunScript::input() const
{
    ScriptInput in;
    in.name = m_path.isEmpty() ? tr("未命名.lua") : QFileInfo(m_path).fileName();
    in.source = edtScript->toPlainText().toUtf8();
    // Widened to 64 bits before multiplying, since the maximum of 1 000 000 millions would
    // overflow int; for example 50 gives 50 000 000.
    in.limits.instructions = std::int64_t(edtMaxInstructions->value()) * 1'000'000;
    in.limits.milliseconds = edtTimeLimit->value() * 1000;
    return in;
}

void TfrmRunScript::btnOpenClick()
{
    // Starts from the current script, else the most recent one, else startFolder, and passes the
    // folder part of that path.
    const QString start = m_path.isEmpty() ? (m_host.recent.isEmpty() ? m_host.startFolder : m_host.recent.first()) : m_path;
    const QString path = m_host.prompter->openFileName(this, tr("打开脚本"), QFileInfo(start).absolutePath(), scriptFilter());
    if (!path.isEmpty())
        openScript(path);
}

bool TfrmRunScript::saveTo(const QString& path)
{
    QSaveFile f(path);
    const QByteArray text = edtScript->toPlainText().toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write or a failed commit leaves an existing file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit()) {
        m_host.prompter->inform(this, Prompter::Critical, msg::titleError(),
                                tr("无法保存脚本 %1：%2").arg(QDir::toNativeSeparators(path), f.errorString()));
        return false;
    }
    edtScript->document()->setModified(false);
    m_path = path;
    setWindowTitle(tr("运行脚本 - %1").arg(QFileInfo(path).fileName()));
    if (m_host.remember)
        m_host.remember(path);
    m_host.recent.removeAll(path);
    m_host.recent.prepend(path);
    fillRecent();
    return true;
}

void TfrmRunScript::btnSaveClick()
{
    // Proposes the current path, or 未命名.lua inside startFolder for a script never saved.
    const QString proposed = m_path.isEmpty() ? QDir(m_host.startFolder).filePath(tr("未命名.lua")) : m_path;
    const QString path = m_host.prompter->saveFileName(this, tr("保存脚本"), proposed, scriptFilter());
    if (path.isEmpty())
        return;
    // Replacing is confirmed only for an existing file other than the script's own path; saving
    // again to m_path asks nothing.
    if (path != m_path && QFileInfo::exists(path) &&
        !m_host.prompter->askOkCancel(this, Prompter::Question, msg::titleHint(), msg::askReplace(path)))
        return;
    saveTo(path);
}

void TfrmRunScript::btnDryRunClick()
{
    // Without a scenario and its lists there is nothing to run on, so the click does nothing.
    if (!m_host.scenario || !m_host.names)
        return;
    ScenarioDiff changes;
    ScriptResult r;
    {
        // The busy scope ends with this block, before the result is drawn.
        BusyScope busy(this, tr("试运行脚本"));
        r = dryRunScript(*m_host.scenario, *m_host.names, input(), changes);
    }
    showResult(r, true, &changes);
}

void TfrmRunScript::btnRunClick()
{
    // The real run happens only through the host's callback; without one the button does nothing.
    if (!m_host.run)
        return;
    ScriptResult r;
    {
        BusyScope busy(this, tr("运行脚本"));
        r = m_host.run(input());
    }
    showResult(r, false, nullptr);
}

void TfrmRunScript::showResult(const ScriptResult& r, bool dryRun, const ScenarioDiff* changes)
{
    // Output is shown for failures as well as successes, and the previous change list is cleared
    // in both cases.
    edtOutput->setPlainText(r.output);
    lvChanges->clear();
    if (!r.ok) {
        lblResult->setText(tr("脚本出错，剧本没有改动：%1").arg(r.error));
        lblResult->setStyleSheet(QStringLiteral("color: #b00000;"));
        if (r.line > 0) {
            // The line of the error comes into view, selected.
            QTextCursor c(edtScript->document()->findBlockByLineNumber(r.line - 1));
            c.select(QTextCursor::LineUnderCursor);
            edtScript->setTextCursor(c);
            edtScript->ensureCursorVisible();
        }
        return;
    }
    lblResult->setStyleSheet(QString());
    if (!dryRun) {
        lblResult->setText(r.writes ? tr("已运行：修改了 %1 个字段（可用“撤销”取消）").arg(r.writes)
                                    : tr("已运行：没有字段改变"));
        return;
    }
    // changes is non-null here, since only the dry run reaches this point and it passes its diff.
    QString summary = changes->fields.empty() ? tr("试运行：没有字段会改变")
                                           : tr("试运行：将修改 %1 个字段（剧本未改动）").arg(changes->fields.size());
    if (changes->fields.size() > std::size_t(kShownChanges))
        summary += QLatin1Char(' ') + tr("（列出前 %1 个）").arg(kShownChanges);
    lblResult->setText(summary);
    DiffTexts texts(*m_host.scenario, *m_host.names);
    QList<QTreeWidgetItem*> items;
    // At most kShownChanges rows are built; the summary above gives the full count.
    const std::size_t n = std::min(changes->fields.size(), std::size_t(kShownChanges));
    for (std::size_t i = 0; i < n; ++i) {
        const FieldDiff& d = changes->fields[i];
        const DiffTexts::Cell cell = texts.cell(d);
        // Adds the readable text in brackets only when it differs from the number: 5 with text "5"
        // or empty shows 5, while 12 with a name shows 12 (name).
        auto shown = [](std::int64_t v, const QString& text) {
            return text.isEmpty() || text == QString::number(v) ? QString::number(v)
                                                                : QStringLiteral("%1 (%2)").arg(v).arg(text);
        };
        items << new QTreeWidgetItem({QString::fromLatin1(d.list), QString::number(d.record), texts.recordName(d),
                                      QString::fromStdString(d.name()), shown(d.a, cell.a), shown(d.b, cell.b)});
    }
    lvChanges->addTopLevelItems(items);
    // Five columns fit their contents; the sixth, the new value, stretches.
    for (int c = 0; c < 5; ++c)
        lvChanges->resizeColumnToContents(c);
}

void TfrmRunScript::reject()
{
    // Asks only when the text was changed and is not blank; declining keeps the dialog open.
    if (edtScript->document()->isModified() && !edtScript->toPlainText().trimmed().isEmpty() &&
        !m_host.prompter->askOkCancel(this, Prompter::Question, msg::titleHint(), tr("脚本尚未保存，是否关闭？")))
        return;
    QDialog::reject();
}

} // namespace trell
