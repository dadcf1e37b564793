#include "print/PrintSetupDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// The accept button as the desktop words a dialog's OK.
QString OkText() {
    const QDialogButtonBox standard(QDialogButtonBox::Ok);
    return standard.button(QDialogButtonBox::Ok)->text();
}

// OK and Cancel stay; the button that opens the range and copies goes.
void KeepOkAndCancel(QDialogButtonBox& buttons) {
    for (QAbstractButton* button : buttons.buttons()) {
        switch (buttons.buttonRole(button)) {
        case QDialogButtonBox::AcceptRole:
            button->setText(OkText());
            break;
        case QDialogButtonBox::RejectRole:
            break;
        default:
            button->hide();
            break;
        }
    }
}

} // namespace

bool RunPrintSetupDialog(QPrinter& printer, const QString& title, QWidget* parent) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        KeepOkAndCancel(*buttons);
    return dialog.exec() == QDialog::Accepted;
}
