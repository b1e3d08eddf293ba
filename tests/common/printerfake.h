#pragma once
// A printer that writes a PDF file in a private folder, installed while
// alive, so printouts can be checked without a print system.

#include "platform/printer.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace testing_fakes {

class FakePrinter final : public platform::PrinterHost {
public:
    FakePrinter() : pdf_(QPrinter::HighResolution) {
        pdf_.setOutputFormat(QPrinter::PdfFormat);
        pdf_.setOutputFileName(path());
        platform::setPrinterHost(this);
    }
    ~FakePrinter() override { platform::setPrinterHost(nullptr); }
    QPrinter& printer() override { return pdf_; }
    // One printer, the PDF file, unless a test says there is none.
    QStringList printerNames() override { return names; }
    void selectPrinter(const QString& name) override { selected = name; }
    QStringList names = {QStringLiteral("PDF")};
    QString selected;
    QString path() const { return folder_.filePath("printout.pdf"); }
    QByteArray printed() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Pages of the PDF written, counted by their page objects.
    int pages() const {
        const QByteArray pdf = printed();
        return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                   pdf.count("/Type /Page/") + pdf.count("/Type /Page "));
    }

private:
    QTemporaryDir folder_;
    QPrinter pdf_;
};

}  // namespace testing_fakes
