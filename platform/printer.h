#pragma once
// The current printer, as the Windows class library kept one for the whole
// run: printer setup changes it and every printout goes to it. Tests put a
// printer that writes a PDF file in its place.

#include <QString>
#include <QStringList>

class QPrinter;

namespace platform {

class PrinterHost {
public:
    virtual ~PrinterHost() = default;
    virtual QPrinter& printer() = 0;
    // The installed printers; empty when none is.
    virtual QStringList printerNames() = 0;
    // Makes the named installed printer the current one.
    virtual void selectPrinter(const QString& name) = 0;
};

PrinterHost& printerHost();
void setPrinterHost(PrinterHost* replacement);  // nullptr restores the real one

}  // namespace platform
