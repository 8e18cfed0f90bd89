// The printing module, pennyrow-print.so beside the program: the system's
// print dialog and the printer, loaded at the first Ctrl+P so that a start
// maps none of the printing libraries.
#include <QCoreApplication>
#include <QDateTime>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include "app/PrintModule.h"
#include "app/RollPaint.h"

extern "C" __attribute__((visibility("default"))) void
PennyrowPrintRoll(QWidget* parent, const char* listing, PrintOutcome* outcome) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("RollPaint", "Pennyrow tape"));
    printer.setCreator(QStringLiteral("Pennyrow"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("RollPaint", "Print the tape"));
    if (dialog.exec() != QDialog::Accepted) {
        outcome->kind = PrintOutcome::Kind::Cancelled;
        return;
    }
    // Where it went, as the dialog named it: the file of a print to a file,
    // else the printer.
    const QString where =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    outcome->where = where.toStdString();
    outcome->kind = PaintRoll(printer, QString::fromUtf8(listing), QDateTime::currentDateTime())
                        ? PrintOutcome::Kind::Printed
                        : PrintOutcome::Kind::Failed;
}
