#pragma once
// Internal: Print Setup, the desktop's print dialog cut down to what it sets: the printer and,
// through its Properties, the paper and page setup. It prints nothing, so its accept button
// reads "OK", and it offers neither a range of pages nor copies, which belong to each Print.

class QPrinter;
class QString;
class QWidget;

// True when the user accepted; the printer then holds the choice.
bool RunPrintSetupDialog(QPrinter& printer, const QString& title, QWidget* parent);
