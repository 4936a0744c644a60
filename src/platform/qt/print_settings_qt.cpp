/*
 * Keeps one QPrinter for the whole program, carries the dialog host's twip-based print settings to
 * and from it, and draws paged display lists on it or into a separate PDF file. Jobs and window
 * images first go through choose_printer_output, which falls back to a user-chosen PDF file when
 * the system lists no printer. They then set paper and colour and either paint straight into that
 * file or hand the painting to send_to_queue with the CUPS print system. connect_system_printer
 * hands these functions to the program's Printer object, so its jobs, window images and paper
 * queries arrive here. Sizes cross this boundary in twips: 20 per point, 1440 per inch, about 56.7
 * per millimetre.
 */
#include "platform/qt/print_settings_qt.h"

#include "platform/printer.h"
#include "platform/qt/cups_print_system.h"
#include "platform/qt/display_list_painter.h"
#include "platform/qt/qt_convert.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>

#include "platform/dialog_host.h"
#include "platform/ui_language.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace ohmira::qt {

namespace {

constexpr double twips_per_point = 20.0;

// A text of the window layer's own boxes in the program's language.
std::string by_ui_language(const char *french, const char *spanish, const char *english) {
    const std::string &l = ui_language();
    return l == "fr" ? french : l == "es" ? spanish : english;
}
// 1440 twips per inch over 25.4 mm is about 56.69, so A4's 210 mm is about 11906 twips.
constexpr double twips_per_mm = 1440.0 / 25.4;

// Whether a PDF file can be written at `path`, tried before anything is drawn so that a box can
// name the path and say why not.
bool file_writable(const std::string &path) {
    // The existing-file check comes before the open because opening with WriteOnly creates the
    // file.
    QFile probe(qstr(path));
    const bool existed = probe.exists();
    // Append mode is used so that probing an existing file does not truncate its contents.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        MsgBox(by_ui_language("Impossible d'écrire ", "No se puede escribir ", "Cannot write ") +
                   path + "\r\n" + probe.errorString().toStdString(),
               vbExclamation);
        return false;
    }
    probe.close();
    // A file made only by the probe is removed again, so a job stopped later leaves no empty file
    // behind.
    if (!existed)
        probe.remove();
    return true;
}

} // namespace

const PrintSystem &print_system() {
    // Built on the first call and shared by every queue submission after it.
    static const PrintSystem system = cups_print_system();
    return system;
}

QPrinter &shared_printer() {
    // Created on the first call and reused afterwards; A4 is only the starting paper until
    // settings or a job change it.
    static QPrinter *printer = [] {
        auto *p = new QPrinter(QPrinter::HighResolution);
        // With full page, painter coordinates start at the paper's corner, which print_pages
        // relies on when it scales twips to device pixels.
        p->setFullPage(true); // margins are the program's, measured from the paper's edge
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    }();
    return *printer;
}

void apply_settings(const PrintSettings &s, QPrinter &printer) {
    // The name is applied only to native output, so a PDF file chosen earlier keeps receiving the
    // output.
    if (!s.printer_name.empty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(qstr(s.printer_name));
    // The shorter side becomes the width so the page size is always upright, and the orientation
    // turns it: 16838 x 11906 twips gives w = 210 and h = 297 mm.
    const double w = std::min(s.paper_width, s.paper_height) / twips_per_mm;
    const double h = std::max(s.paper_width, s.paper_height) / twips_per_mm;
    // A zero or negative side keeps the printer's current page size.
    if (w > 0 && h > 0)
        printer.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(),
                                      QPageSize::FuzzyOrientationMatch));
    printer.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Twips are divided by 20 to give points: a 1440-twip margin becomes 72 pt, one inch.
    printer.setPageMargins(QMarginsF(s.margin_left, s.margin_top, s.margin_right, s.margin_bottom) /
                               twips_per_point,
                           QPageLayout::Point);
    printer.setCopyCount(std::max(1, s.copies));
    // A range needs a positive start and an end not before it; 3 to 2, or 0 to 5, prints all
    // pages.
    if (s.from_page > 0 && s.to_page >= s.from_page) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(s.from_page, s.to_page);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
}

// Inverse of apply_settings, rounded to whole twips: A4's 210 x 297 mm reads back as 11906 x
// 16838. Any range other than PageRange is reported as 0 to 0, which apply_settings reads as all
// pages.
void read_settings(const QPrinter &printer, PrintSettings &s) {
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter); // upright
    s.paper_width = std::round(std::min(paper.width(), paper.height()) * twips_per_mm);
    s.paper_height = std::round(std::max(paper.width(), paper.height()) * twips_per_mm);
    s.landscape = layout.orientation() == QPageLayout::Landscape;
    const QMarginsF m = layout.margins(QPageLayout::Point);
    s.margin_left = std::round(m.left() * twips_per_point);
    s.margin_top = std::round(m.top() * twips_per_point);
    s.margin_right = std::round(m.right() * twips_per_point);
    s.margin_bottom = std::round(m.bottom() * twips_per_point);
    s.printer_name = printer.printerName().toStdString();
    s.copies = printer.copyCount();
    if (printer.printRange() == QPrinter::PageRange) {
        s.from_page = printer.fromPage();
        s.to_page = printer.toPage();
    } else {
        s.from_page = s.to_page = 0;
    }
}

bool print_pages(const std::vector<DisplayList> &pages, QPrinter &printer) {
    // An empty list counts as printed without starting the painter, so no blank page or file is
    // produced.
    if (pages.empty())
        return true;
    // Pages are numbered from 1. The range is clipped to the list: with 5 pages, 2 to 9 prints 2
    // to 5, 7 to 9 prints nothing and still succeeds, and 4 to 2 prints only page 4.
    int first = 1, last = static_cast<int>(pages.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, std::max(first, printer.toPage()));
    }
    if (first > last)
        return true;
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // Device pixels per twip: the paper is full page.
    const double s = printer.resolution() / twips_per_inch;
    for (int i = first; i <= last; ++i) {
        // Every page after the first needs newPage. If it fails, the painter is ended before
        // returning so the device is released.
        if (i > first && !printer.newPage()) {
            p.end();
            return false;
        }
        // Page numbers are 1-based and the list is 0-based.
        paint_display_list(p, pages[static_cast<size_t>(i - 1)], s);
    }
    return p.end();
}

namespace {

// Sets the printer's paper to a page of `width` x `height` twips, turned as the page is.
void set_paper(QPrinter &printer, double width, double height) {
    // The negated comparisons also reject NaN sizes, which keep the current paper.
    if (!(width > 0) || !(height > 0))
        return;
    printer.setPageSize(QPageSize(
        QSizeF(std::min(width, height) / twips_per_mm, std::max(width, height) / twips_per_mm),
        QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch));
    // Equal sides count as portrait.
    printer.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

void print_in_colour(QPrinter &printer) {
    printer.setColorMode(QPrinter::Color);
}

PrintOutcome print_job(const PrintJob &job) {
    // An empty job succeeds without asking where to print.
    if (job.pages.empty())
        return PrintOutcome::printed;
    QPrinter &printer = shared_printer();
    if (const PrintOutcome chosen = choose_printer_output(printer, job.file_name);
        chosen != PrintOutcome::printed)
        return chosen;
    // The paper follows the first page only; later pages of another size print on it.
    set_paper(printer, job.pages.front().width, job.pages.front().height);
    print_in_colour(printer);
    // A page range left by an earlier printer dialog would otherwise cut the job.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setDocName(job.title.empty() ? QStringLiteral("Ohmira") : qstr(job.title));
    const int copies = std::max(1, job.copies);
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    std::vector<DisplayList> pages = job.pages;
    // For 3 pages and 2 copies, a file gets 6 pages with a copy count of 1, while a queue gets 3
    // pages with a copy count of 2.
    if (to_file) {
        // A file holds every copy as pages of its own.
        for (int c = 1; c < copies; ++c)
            pages.insert(pages.end(), job.pages.begin(), job.pages.end());
        printer.setCopyCount(1);
    } else {
        printer.setCopyCount(copies);
    }
    if (to_file) {
        if (!print_pages(pages, printer))
            return PrintOutcome::failed;
    } else {
        // The queue may be gone or refuse jobs: Qt reports success either way.
        const PrintOutcome sent = send_to_queue(printer.printerName().toStdString(), print_system(),
                                                [&] { return print_pages(pages, printer); });
        if (sent != PrintOutcome::printed)
            return sent;
    }
    // The confirmation box is shown only for PDF output, after the file has been painted.
    if (to_file)
        MsgBox(
            by_ui_language("Fichier PDF écrit : ", "Archivo PDF escrito: ", "PDF file written: ") +
                printer.outputFileName().toStdString(),
            vbInformation);
    return PrintOutcome::printed;
}

PrintOutcome choose_printer_output(QPrinter &printer, const std::string &file_name) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        FileDialogRequest r;
        r.title = "Print to a PDF file";
        r.filter = "PDF (*.pdf)|*.pdf";
        // A name with its folder is proposed in that folder.
        const std::string::size_type slash = file_name.rfind('/');
        r.file_name = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
        // An empty proposal falls back to Print_File_Name when that hook is set, then to
        // "Ohmira.pdf".
        if (r.file_name.empty() && Print_File_Name)
            r.file_name = Print_File_Name();
        if (r.file_name.empty())
            r.file_name = "Ohmira.pdf";
        r.initial_dir = slash != std::string::npos ? file_name.substr(0, slash)
                        : Print_File_Folder        ? Print_File_Folder()
                                                   : std::string();
        if (r.initial_dir.empty())
            r.initial_dir = QDir::homePath().toStdString();
        r.flags = cdlOFNOverwritePrompt;
        const FileDialogResult f = dialog_host().save_file(r);
        // A cancelled dialog stops the job before anything is written.
        if (f.cancelled || f.files.empty())
            return PrintOutcome::stopped;
        // A name without a folder goes into the dialog's folder, never the working folder.
        std::string path = f.files.front();
        if (!path.empty() && path.front() != '/')
            path = r.initial_dir + "/" + path;
        // The extension check ignores case, so "Map.PDF" is kept as it is, while "map" and "a.pd"
        // get ".pdf" added.
        if (path.size() < 4 || QString::fromStdString(path.substr(path.size() - 4))
                                       .compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) != 0)
            path += ".pdf";
        if (!file_writable(path))
            return PrintOutcome::stopped;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(qstr(path));
    } else if (printer.outputFormat() == QPrinter::PdfFormat &&
               !file_writable(printer.outputFileName().toStdString())) {
        // Print to File chosen in the printer set-up, into a folder that is missing or cannot be
        // written (now, or since it was chosen).
        return PrintOutcome::stopped;
    }
    return PrintOutcome::printed;
}

void connect_system_printer(std::function<std::vector<std::string>()> font_source) {
    PrinterDevice device;
    device.font_source = std::move(font_source);
    // The printer is made, and the print system asked for its paper, when a printer document
    // first needs it: not at start-up.
    device.paper_source = [] {
        QPrinter &printer = shared_printer();
        const QPageLayout layout = printer.pageLayout();
        const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
        const QMarginsF hw = layout.minimumMargins(); // the printer's unprintable edges
        // minimumMargins are in the layout's own units, so this factor converts them: a 0.25 inch
        // edge gives 360 twips. Any other unit is treated as millimetres.
        const double unit = layout.units() == QPageLayout::Millimeter ? twips_per_mm
                            : layout.units() == QPageLayout::Point    ? twips_per_point
                            : layout.units() == QPageLayout::Inch     ? 1440.0
                                                                      : twips_per_mm;
        // fullRect was asked for in millimetres, so the paper size always uses twips_per_mm
        // whatever the layout's units are.
        const double w = paper.width() * twips_per_mm, h = paper.height() * twips_per_mm;
        return std::optional<std::array<double, 6>>{{w, h, hw.left() * unit, hw.top() * unit,
                                                     w - (hw.left() + hw.right()) * unit,
                                                     h - (hw.top() + hw.bottom()) * unit}};
    };
    device.print_sink = print_job;
    device.form_image_sink = print_form_image;
    Printer.connect_device(std::move(device));
}

// Uses a QPrinter of its own, so the shared printer's paper, range and output stay as they were.
// It returns false for a non-positive or NaN paper size.
bool write_pdf(const std::vector<DisplayList> &pages, double paper_width, double paper_height,
               const std::string &path) {
    if (!(paper_width > 0) || !(paper_height > 0))
        return false;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(qstr(path));
    pdf.setFullPage(true);
    const bool landscape = paper_width > paper_height;
    pdf.setPageSize(QPageSize(QSizeF(std::min(paper_width, paper_height) / twips_per_mm,
                                     std::max(paper_width, paper_height) / twips_per_mm),
                              QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch));
    pdf.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // An empty page list is written as one blank page, so a file is still produced.
    return print_pages(pages.empty() ? std::vector<DisplayList>{DisplayList{}} : pages, pdf);
}

} // namespace ohmira::qt
