#pragma once
// The current printer, as the Windows class library kept one for the whole
// run: printer setup changes it and every printout goes to it. Tests put a
// printer that writes a PDF file in its place.

class QPrinter;

namespace platform {

class PrinterHost {
public:
    virtual ~PrinterHost() = default;
    virtual QPrinter& printer() = 0;
};

PrinterHost& printerHost();
void setPrinterHost(PrinterHost* replacement);  // nullptr restores the real one

}  // namespace platform
