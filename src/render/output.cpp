#include "output.h"

#include "formula.h"
#include "geometry.h"
#include "plots.h"
#include "png_file.h"
#include "surface.h"

#include "services/dialogs.h"
#include "services/whole_file.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "services/shell.h"

#include <QBuffer>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace Render {

namespace {

// Plain-letter symbols while a PDF is drawn, the Greek ones again afterwards.
class PdfSymbols {
public:
    PdfSymbols()
    {
        Module1::symbol_alpha = QStringLiteral("a");
        Module1::symbol_delta = QStringLiteral("d");
        Module1::symbol_phi = QStringLiteral("Fraction titrated");
    }
    ~PdfSymbols()
    {
        Module1::symbol_alpha = QString(QChar(945));
        Module1::symbol_delta = QString(QChar(948));
        Module1::symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(981);
    }
};

QString timeText()
{
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// Canvas size of the main window enlarged by the saving scale.
void scaleCanvasFromScreen()
{
    Module1::pf = outputScale();
    Module1::screen();
    Module1::canvaswidth = static_cast<int>(Module1::pf * Module1::canvaswidth);
    Module1::canvasheight = static_cast<int>(Module1::pf * Module1::canvasheight);
    Module1::deriveBorderAndFont();
}

// A printed page's canvas: the page, or its upper half where it stands upright.
void canvasFromPage(QSize page)
{
    Module1::canvaswidth = page.width();
    Module1::canvasheight = page.width() < page.height() ? page.height() / 2 : page.height();
    Module1::pf = outputScale();
    Module1::deriveBorderAndFont();
}

void backToScreen()
{
    Module1::pf = 1.0f;
    Module1::screen();
}

// Where the stamp stands while the plot under it is drawn.
std::optional<Span> stampWhileDrawn;

// The stamp's text (the plain-text marker ":" in front), its left end and baseline.
struct PlacedStamp {
    QString text;
    double x;
    double y;
};

// The date and time at the right of the plot area (centred for the split
// plot of type 10), on a picture at the foot of the page, on paper under the plot.
PlacedStamp placeStamp(Surface &g, const QString &when, bool printing)
{
    const QString text = QLatin1Char(':') + when + QLatin1Char(' ');
    const double width = g.textWidth(text);
    const double x = Module1::itype == PlotTypes::AcidTitrationLogConc ? 0.5 * Module1::xw(1) - 0.5 * width
                                                                       : Module1::xw(1) - width;
    const double h = g.textHeight();
    const double y = printing ? Module1::yh(1) + Module1::bord + h : Module1::canvasheight - 0.25 * h;
    return {text, x, y};
}

// What the settings text holds, one name=value line each.
const QStringList settingNames = {"printer", "paper", "paperUnits", "width", "height", "paperName",
                                  "orientation", "units", "left", "top", "right", "bottom", "mode",
                                  "colour", "duplex", "copies"};

QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

// The printer, the whole page layout (paper, orientation, margins) and the
// colour, duplex and copy choices of the last accepted page setup, as one text.
QString printerSettings(const QPrinter &setup)
{
    const QPageLayout layout = setup.pageLayout();
    const QPageSize paper = layout.pageSize();
    const QMarginsF margins = layout.margins();
    const QStringList values = {
        setup.printerName(), QString::number(paper.id()), QString::number(paper.definitionUnits()),
        exact(paper.definitionSize().width()), exact(paper.definitionSize().height()), paper.name(),
        QString::number(layout.orientation()), QString::number(layout.units()), exact(margins.left()),
        exact(margins.top()), exact(margins.right()), exact(margins.bottom()),
        QString::number(layout.mode()), QString::number(setup.colorMode()),
        QString::number(setup.duplex()), QString::number(setup.copyCount())};
    QStringList lines;
    for (qsizetype i = 0; i < settingNames.size(); ++i)
        lines << settingNames[i] + QLatin1Char('=') + values[i];
    return lines.join(QLatin1Char('\n'));
}

void restorePrinterSettings(QPrinter &setup, const QString &settings)
{
    QHash<QString, QString> value;
    for (const QString &line : settings.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at > 0)
            value.insert(line.left(at), line.mid(at + 1));
    }
    for (const QString &name : settingNames) {
        if (!value.contains(name))
            return;
    }
    auto number = [&](const char *name) { return value.value(QLatin1String(name)).toDouble(); };
    auto whole = [&](const char *name) { return value.value(QLatin1String(name)).toInt(); };
    if (!value.value(QStringLiteral("printer")).isEmpty())
        setup.setPrinterName(value.value(QStringLiteral("printer")));
    const auto id = QPageSize::PageSizeId(whole("paper"));
    const QPageSize paper =
        id != QPageSize::Custom
            ? QPageSize(id)
            : QPageSize(QSizeF(number("width"), number("height")), QPageSize::Unit(whole("paperUnits")),
                        value.value(QStringLiteral("paperName")), QPageSize::ExactMatch);
    QPageLayout layout(paper, QPageLayout::Orientation(whole("orientation")),
                       QMarginsF(number("left"), number("top"), number("right"), number("bottom")),
                       QPageLayout::Unit(whole("units")));
    layout.setMode(QPageLayout::Mode(whole("mode")));
    if (layout.isValid())
        setup.setPageLayout(layout);
    setup.setColorMode(QPrinter::ColorMode(whole("colour")));
    setup.setDuplex(QPrinter::DuplexMode(whole("duplex")));
    setup.setCopyCount(std::max(1, whole("copies")));
}

void startPlotSurface(Surface &g)
{
    g.setColor(QColor(1, 1, 1));
    g.setFontSize(Module1::textfontsize);
}

// Measures text as the screen does; what is drawn on it is not kept.
class ScreenMeasure {
public:
    ScreenMeasure() : image(1, 1, QImage::Format_ARGB32_Premultiplied), painter(&image), surface(painter) {}
    Surface &measuring() { return surface; }

private:
    QImage image;
    QPainter painter;
    PainterSurface surface;
};

// Characters a file name must not hold: folder separators, and control,
// format (such as a direction override) and line or paragraph separators,
// which would hide or reorder what the save dialog shows.
bool unsafeInFileName(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c == QLatin1Char('/') || c == QLatin1Char('\\');
    }
}

// The longest file name base in UTF-8 bytes: with the longest extension,
// "_keep.txt", it stays well inside the 255 bytes a file system allows.
constexpr qsizetype longestBaseBytes = 200;

// The text cut after its last whole character within that many UTF-8 bytes.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const qsizetype step = pair ? 2 : 1;
        used += QStringView(text).mid(end, step).toUtf8().size();
        if (used > bytes)
            break;
        end += step;
    }
    return text.left(end);
}

// A data note as a file name: without the plain-text marker ":" in front,
// unsafe characters made "_", cut to a length every file system takes, and
// "Tavix" for a note that leaves nothing.
QString safeFileBase(QString note)
{
    if (note.startsWith(QLatin1Char(':')))
        note.remove(0, 1);
    for (QChar &c : note) {
        if (unsafeInFileName(c))
            c = QLatin1Char('_');
    }
    note = cutToBytes(note.trimmed(), longestBaseBytes).trimmed();
    return note.isEmpty() ? QStringLiteral("Tavix") : note;
}

// A save that failed, said as a failed keep is: what was not saved, the
// file, then why, so that a refused folder is told from a full disk.
void sayNotSaved(const QString &what, const QString &path, const QString &reason)
{
    Dialogs::message(what + path + QStringLiteral(": ") + reason);
}

} // namespace

OutputPlot::OutputPlot(Surface &screen, std::optional<QSize> page)
    : page(page), cuts([&screen] {
          backToScreen();
          startPlotSurface(screen);
          drawByType(screen, Module1::itype);
      })
{
    if (page)
        canvasFromPage(*page);
    else
        scaleCanvasFromScreen();
}

OutputPlot::~OutputPlot()
{
    backToScreen();
    Shell::requestMainRepaint();
}

QSize OutputPlot::canvas() const
{
    return {Module1::canvaswidth, Module1::canvasheight};
}

void OutputPlot::draw(Surface &g, const QString &when)
{
    startPlotSurface(g);
    const bool definition = page && PlotTypes::isDefinitionPage(Module1::itype);
    if (definition) {
        Module1::iprint = 1;
        drawByType(g, Module1::itype);
        Module1::iprint = 0;
        return;
    }
    // Placed before the plot is drawn, as a split plot draws its halves on
    // canvases of their own.
    const PlacedStamp placed = placeStamp(g, when, page.has_value());
    cuts.follow([&] {
        // The marker is not drawn.
        if (Module1::istamp == 1)
            stampWhileDrawn = Span{placed.x, placed.x + g.textWidth(placed.text.mid(1))};
        drawByType(g, Module1::itype);
        stampWhileDrawn.reset();
    });
    if (Module1::istamp == 1) {
        g.setFontSize(Module1::textfontsize);
        Module1::subscript(g, placed.text, placed.x, placed.y);
    }
}

std::optional<Span> stampSpan()
{
    return stampWhileDrawn;
}

float outputScale()
{
    return Module1::ipf == 0 ? 0.5f : static_cast<float>(Module1::ipf);
}

QString defaultFileName(const QString &extension)
{
    const int slot = PlotTypes::dataNoteSlot(Module1::itype);
    QString base;
    if (slot >= 0 && slot < int(Module1::name.size()))
        base = Module1::name[slot];
    // Type 10 falls back on the metal window's note.
    if (base.isEmpty() && Module1::itype == PlotTypes::AcidTitrationLogConc)
        base = Module1::name[PlotTypes::NoteSlot::Metal];
    return safeFileBase(base) + extension;
}

} // namespace Render

namespace Module1 {

using namespace Render;

void saveplotpng()
{
    const QString when = timeText();
    ScreenMeasure screen;
    OutputPlot plot(screen.measuring(), std::nullopt);
    QImage picture = blankPicture(plot.canvas().width(), plot.canvas().height());
    {
        QPainter painter(&picture);
        PainterSurface g(painter);
        plot.draw(g, when);
    }
    const QString path = Dialogs::saveFile(QStringLiteral("image/png"), defaultFileName(".png"));
    if (path.isEmpty())
        return;
    if (const WholeFile::Failure failure = writePng(picture, path))
        sayNotSaved(QStringLiteral("The picture could not be saved as "), path, *failure);
}

void saveplotpdf()
{
    const QString when = timeText();
    PdfSymbols symbols;
    ScreenMeasure screen;
    OutputPlot plot(screen.measuring(), std::nullopt);
    // The page is drawn into memory before the save dialog asks where the
    // document goes.
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tavix"));
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(plot.canvas()), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        PainterSurface g(painter, &writer);
        plot.draw(g, when);
    }
    const QString path = Dialogs::saveFile(QStringLiteral("pdf"), defaultFileName(".pdf"));
    if (path.isEmpty())
        return;
    if (const WholeFile::Failure failure = WholeFile::save(path, document))
        sayNotSaved(QStringLiteral("The document could not be saved as "), path, *failure);
}

void printer()
{
    const QString when = timeText();
    QPrinter setup(QPrinter::HighResolution);
    if (!psettings.isEmpty())
        restorePrinterSettings(setup, psettings);
    if (!Dialogs::pageSetup(setup))
        return;
    psettings = printerSettings(setup);
    if (!Dialogs::print(setup))
        return;

    QPainter painter;
    if (!painter.begin(&setup)) {
        Dialogs::message(QStringLiteral("The plot could not be printed."));
        return;
    }
    {
        ScreenMeasure screen;
        OutputPlot plot(screen.measuring(), painter.viewport().size());
        PainterSurface g(painter, &setup);
        plot.draw(g, when);
    }
    painter.end();
}

} // namespace Module1
