/*
 * Builds the independent-scenario item editor, which holds only the holder group shared with
 * TfrmItems above the button row, at a minimum width of 360.
 */
#include "gui/editors/uI_Items.h"

#include "container/table_directory.h"
#include "gui/editors/uItems.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace trell {

TfrmI_Items::TfrmI_Items(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKI_Items, slotItems, tr("名品信息"), parent)
{
    setObjectName(QStringLiteral("TfrmI_Items"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(itemHolderGroup(*this));
    top->addLayout(buttonRow());
    setMinimumWidth(360);
}

} // namespace trell
