#include "gui/editors/uTactical.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

namespace {

const char* const kHelp =
    QT_TRANSLATE_NOOP("trell::TfrmTactical", "lp6：不知\n"
                                             "\n"
                                             "lp7、lp8、lp9、lpA：战术效果，255为无效果\n"
                                             "1：兵力减少（每个阶段都减少，按比例，17000兵第一阶段减9999）\n"
                                             "2：伤兵恢复\n"
                                             "3：士气回复\n"
                                             "4：士气减少（每个阶段减1点）\n"
                                             "5：攻击士气\n"
                                             "6：指挥\n"
                                             "9：伏兵效果\n"
                                             "10：挖隧道\n"
                                             "11：毒化\n"
                                             "12：崎岖地形移动（测试无效果，可用17代替）\n"
                                             "13：挑唆\n"
                                             "14：攻击时兵力回复\n"
                                             "15：攻击\n"
                                             "16：防御\n"
                                             "17：速度\n"
                                             "18：夹击\n"
                                             "19：射程\n"
                                             "20：部队面积增加（测试无效果）\n"
                                             "21：士气上升（当地征兵战术）\n"
                                             "22：兵力减少且变成伤兵\n"
                                             "23：奇袭效果\n"
                                             "24：资金减少\n"
                                             "25：必要指挥减少\n"
                                             "26：指挥上限下降\n"
                                             "27：不可移动\n"
                                             "28：兵力减少（无伤兵）\n"
                                             "29：伤兵回复（当地征兵战术）\n"
                                             "30：士气减少\n"
                                             "12、20、23测试无效果，21、29也看不出效果；26、27、30只能单独使用，"
                                             "例如lp7为27，lp8、lp9、lpA为255。\n"
                                             "\n"
                                             "lp8E、lp8F、lp90、lp91：效果对象，依次对应lp7、lp8、lp9、lpA\n"
                                             "1：友\n"
                                             "2：敌\n"
                                             "4：阵\n"
                                             "6：隧道战术指定点效果\n"
                                             "\n"
                                             "效果：战术图标样式\n"
                                             "lp94：战术释放时间。720是游戏内3秒");

} // namespace

TfrmTactical::TfrmTactical(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKTactical, slotTactical, tr("战术"), parent)
{
    setObjectName(QStringLiteral("TfrmTactical"));

    auto* fields = new QGroupBox(tr("战术参数"), this);
    fields->setObjectName(QStringLiteral("grpTactical"));
    auto* grid = new QGridLayout(fields);
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 2);
    f.add(tr("战术力："), addEdit(QStringLiteral("edtTacticalV"), "TacticalV"), false, true);
    f.add(tr("地形："), addCombo(QStringLiteral("cbbTerrain"), "Terrain"));
    // The four effects and their targets side by side, then the unnamed bytes.
    const char* effects[] = {"lp7", "lp8", "lp9", "lpA"};
    const char* targets[] = {"lp8E", "lp8F", "lp90", "lp91"};
    auto byteEdit = [&](const char* name) {
        const QString n = QString::fromLatin1(name);
        f.add(fieldCaption(n), addEdit(QStringLiteral("edt") + n, name), false, true);
    };
    byteEdit("lp6");
    f.addWide(new QWidget(fields)); // lp6 stands alone: it is not an effect
    for (int k = 0; k < 4; ++k) {
        byteEdit(effects[k]);
        byteEdit(targets[k]);
    }
    for (const char* name : {"lpC", "lpD", "lpE", "lpF", "lp10", "lp11", "lp12", "lp13", "lp14", "lp15"})
        byteEdit(name);
    f.add(tr("效果："), addEdit(QStringLiteral("edtlp92"), "lp92"), false, true);
    // A release time of 65535 shows empty, and an empty edit stores it again.
    QLineEdit* release = addEdit(QStringLiteral("edtlp94"), "lp94");
    showNoneAsEmpty(*bindingOf(release));
    release->setToolTip(tr("范围：0-65534"));
    f.add(tr("lp94："), release);
    grid->setRowStretch(grid->rowCount(), 1);

    QGroupBox* help = helpGroup(tr(kHelp), this);
    help->setMinimumWidth(330);
    auto* body = new QHBoxLayout;
    body->addWidget(fields, 1);
    body->addWidget(help, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(referenceNote(this, {{tr("战术表"), RecordType::PKTactical}}));
    top->addLayout(buttonRow());
}

} // namespace trell
