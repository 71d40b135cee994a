/*
 * Builds the monarch command editor from the field list of the PKMonarchCmd record type, with one
 * numeric edit per field. Each edit is named "edt" plus the field name and captioned by
 * fieldCaption, so the form follows the type's field description. A help group beside the form
 * shows kHelp, and a reference note for the monarch command table sits above the buttons.
 */
#include "gui/editors/uMonarchCmd.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

namespace {

// QT_TRANSLATE_NOOP only marks the text under the context "trell::TfrmMonarchCmd"; tr(kHelp) in
// the constructor translates it at run time, so that context has to match the class's own.
const char* const kHelp =
    QT_TRANSLATE_NOOP("trell::TfrmMonarchCmd", "游戏内数值最高5点，相当于↑↑↑↑\n"
                                               "游戏内数值实际效果有上限，修改值100\n"
                                               "跟255在钱粮收入、俸禄上没差别。\n"
                                               "\n"
                                               "lp5：君令前的小图标（钱币、铃铛等）\n"
                                               "lp6：资金收入（商业6000时，1点使收入由11228升至12350）\n"
                                               "lp7：军粮收入（农业5000时，1点使收入由15640升至17204）\n"
                                               "lp8：文化成果\n"
                                               "lp9：麾下功绩\n"
                                               "lpA：麾下俸禄降低（俸禄支出7600时，1点节省1140）\n"
                                               "lpB：怀柔效果\n"
                                               "lpC：外交交涉率\n"
                                               "lpD：内政下降\n"
                                               "lpE：民心降低\n"
                                               "lpF：训练成果\n"
                                               "lp10：巡查\n"
                                               "lp11：人口增加\n"
                                               "lp12：军队士气下降（252时士气不再下降）\n"
                                               "lp13：军队速度（机动50的轻枪兵由长安到潼关，5点快一天）\n"
                                               "lp14：压制破坏\n"
                                               "lp15：都市耐久（1点增加500）\n"
                                               "lp16：伤兵恢复（伤兵10000时，10点使恢复由175升至393）");

} // namespace

TfrmMonarchCmd::TfrmMonarchCmd(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKMonarchCmd, slotMonarchCmd, tr("君令"), parent)
{
    setObjectName(QStringLiteral("TfrmMonarchCmd"));

    auto* fields = new QGroupBox(tr("君令参数"), this);
    fields->setObjectName(QStringLiteral("grpMonarchCmd"));
    auto* grid = new QGridLayout(fields);
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 2);
    // Edits appear in the order fieldsOf returns the fields.
    for (const FieldDesc& fd : fieldsOf(RecordType::PKMonarchCmd)) {
        const QString n = QString::fromStdString(fd.name);
        f.add(fieldCaption(n), addEdit(QStringLiteral("edt") + n, fd.name.c_str()), false, true);
    }
    grid->setRowStretch(grid->rowCount(), 1);

    QGroupBox* help = helpGroup(tr(kHelp), this);
    help->setMinimumWidth(360);
    auto* body = new QHBoxLayout;
    body->addWidget(fields);
    // The help group takes the spare width, and the field form keeps its natural size.
    body->addWidget(help, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(referenceNote(this, {{tr("君令表"), RecordType::PKMonarchCmd}}));
    top->addLayout(buttonRow());
}

} // namespace trell
