#include "platform/printer.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace platform {
namespace {

// The system's default printer, made on first use: a QPrinter asks the
// print system for its printers, which a run that never prints should not pay.
class SystemPrinter final : public PrinterHost {
public:
    QPrinter& printer() override {
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }
    QStringList printerNames() override { return QPrinterInfo::availablePrinterNames(); }
    void selectPrinter(const QString& name) override { printer().setPrinterName(name); }

private:
    std::unique_ptr<QPrinter> printer_;
};

PrinterHost* installed = nullptr;

}  // namespace

PrinterHost& printerHost() {
    static SystemPrinter system;
    return installed ? *installed : system;
}

void setPrinterHost(PrinterHost* replacement) { installed = replacement; }

}  // namespace platform
