// Saving and printing: the files written through the dialogs, the scale and
// geometry while drawing, and the screen geometry afterwards.
#include "support/plot_fixture.h"

#include "state/module1.h"
#include "render/output.h"
#include "support/file_limit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>

using namespace Module1;

namespace {

// Fixture that stands in for the user at the file, page setup and print dialogs. A test sets the
// plot type, calls answerSaveWith once or more, then runs saveplotpng, saveplotpdf or printer and
// inspects the files, messages and module state left behind. The page setup and print replies go
// through this object, so a test can change the answer flags or onPageSetup between two prints
// without installing the replies again.
class Output : public PlotFixture {
protected:
    // Installs replies for all four dialogs, so tests that only print call it too, with an empty
    // path they don't use. For a save, an empty path stands for a cancelled dialog. The path is
    // captured by value because the reply runs after this call has returned.
    void answerSaveWith(const QString &path)
    {
        Dialogs::Answers replies;
        replies.message = [this](const QString &text) { messages << text; };
        replies.saveFile = [this, path](const QString &type, const QString &name) {
            savedType = type;
            proposedName = name;
            return path;
        };
        replies.pageSetup = [this](QPrinter &printer) {
            // An empty std::function throws when called, so tests that leave the page setup alone
            // need this check. The handler runs even when the answer is to cancel.
            if (onPageSetup)
                onPageSetup(printer);
            return pageSetupAnswer;
        };
        // Sends the job to a PDF in the temporary folder before answering, so whether printed.pdf
        // exists tells if anything was printed.
        replies.print = [this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath("printed.pdf"));
            return printAnswer;
        };
        // Plain assignment would construct the new ScopedAnswers while the old one still existed,
        // and destroy the old one last.
        answers.reset(); // the fixture's answers go before these come
        answers = std::make_unique<Dialogs::ScopedAnswers>(replies);
    }

    QTemporaryDir folder;
    QString savedType, proposedName;
    bool pageSetupAnswer = true, printAnswer = true;
    std::function<void(QPrinter &)> onPageSetup;
};

} // namespace

TEST_F(Output, PngIsTheWindowEnlargedByTheSavingFactor)
{
    itype = 2;
    answerSaveWith(folder.filePath("plot.png"));
    saveplotpng();
    EXPECT_EQ(savedType, "image/png");
    EXPECT_EQ(proposedName, "Tavix.png");
    const QImage saved(folder.filePath("plot.png"));
    // Four times the 1024 by 768 screen canvas, so 4096 by 3072 pixels.
    EXPECT_EQ(saved.size(), QSize(4 * 1024, 4 * 768));
    // The scale, canvas and border must be back at their screen values, or the next paint on
    // screen would use those of the enlarged picture.
    EXPECT_FLOAT_EQ(pf, 1.0f);
    EXPECT_EQ(canvaswidth, 1024);
    EXPECT_EQ(bord, 38);
}

TEST_F(Output, PdfIsWrittenAndTheSymbolsComeBack)
{
    itype = 1;
    ipf = 0;
    name[0] = "acetic acid";
    answerSaveWith(folder.filePath("plot.pdf"));
    saveplotpdf();
    EXPECT_EQ(savedType, "pdf");
    EXPECT_EQ(proposedName, "acetic acid.pdf");
    QFile pdf(folder.filePath("plot.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // 945 is the Greek small alpha and 981 the phi symbol, the characters the screen labels use.
    EXPECT_EQ(symbol_alpha, QString(QChar(945)));
    EXPECT_EQ(symbol_phi, QString("Fraction titrated, ") + QChar(981));
}

TEST_F(Output, DefaultNamesFollowTheDataNoteOfThePlotsWindow)
{
    // name[0] is left unset for these rows, so a type without a note of its own, such as 5, falls
    // back to Tavix.
    struct Row { int code; QString expected; };
    name[1] = "metal";
    name[2] = "master";
    name[3] = "redox";
    name[4] = "silver";
    // The stacked redox titration, type 40, takes the redox windows' note,
    // the precipitation titrations the solubility window's.
    const Row rows[] = {{10, "metal.png"}, {13, "metal.png"}, {23, "silver.png"}, {24, "silver.png"},
                        {22, "master.png"}, {40, "redox.png"}, {33, "redox.png"}, {5, "Tavix.png"}};
    for (const Row &row : rows) {
        itype = row.code;
        EXPECT_EQ(Render::defaultFileName(".png"), row.expected) << "code " << row.code;
    }
    // Once name[0] is set it goes before the window's own note: type 10 gave metal above and now
    // gives acid.
    name[0] = "acid";
    itype = 10;
    EXPECT_EQ(Render::defaultFileName(".pdf"), "acid.pdf");
}

TEST_F(Output, AFileThatCannotBeWrittenIsReported)
{
    itype = 3;
    answerSaveWith(folder.filePath("no such folder/plot.png"));
    saveplotpng();
    // ASSERT rather than EXPECT, since messages[0] below needs an entry to read.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("could not be saved"));
    // The screen geometry has to return on the failing path as well.
    EXPECT_FLOAT_EQ(pf, 1.0f);
    EXPECT_EQ(canvasheight, 768);
}

TEST_F(Output, AShortWriteLeavesTheOlderPictureOrDocumentAsItWas)
{
    struct Case {
        const char *file;
        void (*save)();
        const char *said;
    };
    const Case cases[] = {
        {"plot.png", saveplotpng, "The picture could not be saved as "},
        {"plot.pdf", saveplotpdf, "The document could not be saved as "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QFile older(folder.filePath(c.file));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
        older.close();
        itype = 3;
        answerSaveWith(folder.filePath(c.file));
        // The older file's five bytes are written before the limit of 40 bytes applies, so only
        // the new save runs into it.
        expectWithFileLimit(40, [&] {
            QStringList problems;
            // Listed before the save and compared afterwards, hidden files included, so a partly
            // written temporary file left behind shows up. In the second pass the list already
            // holds plot.png.
            const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            c.save();
            if (messages != QStringList{c.said + folder.filePath(c.file) + ": File too large"})
                problems << "said: " + messages.join(" | ");
            QFile there(folder.filePath(c.file));
            if (!there.open(QIODevice::ReadOnly) || there.readAll() != "older")
                problems << "the older file was replaced";
            if (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) != files)
                problems << "left: " + QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(", ");
            return problems;
        }, {&folder});
    }
}

TEST_F(Output, AFailedSaveSaysWhy)
{
    // A regular file used as a folder: a path below it cannot be opened by any user, whatever
    // their rights.
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        void (*save)();
        const char *said;
        QString path;
        const char *reason;
    };
    // Places that fail for an administrator too; the file-size limit is
    // said the same way (above).
    const Case cases[] = {
        {saveplotpng, "The picture could not be saved as ", folder.filePath("plain/plot.png"), "Not a directory"},
        {saveplotpdf, "The document could not be saved as ", folder.filePath("plain/plot.pdf"), "Not a directory"},
        {saveplotpng, "The picture could not be saved as ", folder.path(), "Not a regular file"},
        {saveplotpdf, "The document could not be saved as ", folder.path(), "Not a regular file"},
    };
    itype = 3;
    for (const Case &c : cases) {
        // Messages accumulate, and the comparison below joins them all, so one from the previous
        // case would make this one fail.
        messages.clear();
        answerSaveWith(c.path);
        c.save();
        EXPECT_EQ(messages.join(" | ").toStdString(), (c.said + c.path + ": " + c.reason).toStdString());
    }
}

TEST_F(Output, ACancelledSaveWritesNothing)
{
    itype = 3;
    answerSaveWith(QString());
    saveplotpng();
    // Cancelling is the user's choice, not a failure, so nothing is reported.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Output, PrintingADefinitionPageKeepsTheSettingsAndRestoresTheScreen)
{
    itype = 45;
    answerSaveWith(QString());
    printer();
    QFile printed(folder.filePath("printed.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    EXPECT_FALSE(psettings.isEmpty());
    EXPECT_EQ(iprint, 0);
    EXPECT_FLOAT_EQ(pf, 1.0f);
    EXPECT_EQ(canvaswidth, 1024);
    EXPECT_EQ(canvasheight, 768);
}

TEST_F(Output, CancellingThePrintDialogsPrintsNothing)
{
    itype = 45;
    // The first print stops at page setup. The second accepts it and stops at the print dialog,
    // which separates keeping the settings from printing.
    pageSetupAnswer = false;
    answerSaveWith(QString());
    printer();
    EXPECT_TRUE(psettings.isEmpty()) << "a cancelled page setup changes nothing";
    pageSetupAnswer = true;
    printAnswer = false;
    printer();
    EXPECT_FALSE(psettings.isEmpty()) << "the accepted page setup is kept";
    EXPECT_FALSE(QFile::exists(folder.filePath("printed.pdf")));
}

TEST_F(Output, ThePageSetupChosenIsOfferedWholeAtTheNextPrint)
{
    struct Choice {
        QPageLayout layout;
        QPrinter::ColorMode colour;
        QPrinter::DuplexMode duplex;
        int copies;
    };
    // Reads the printer back into the same form as the choice, so what was set and what is later
    // offered can be compared field by field.
    auto choiceOf = [](const QPrinter &printer) {
        return Choice{printer.pageLayout(), printer.colorMode(), printer.duplex(), printer.copyCount()};
    };
    struct Case {
        const char *what;
        Choice choice;
    };
    const Case cases[] = {
        {"custom paper in millimetres",
         {QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter, "Card", QPageSize::ExactMatch),
                      QPageLayout::Landscape, QMarginsF(5, 7, 9, 11), QPageLayout::Millimeter),
          QPrinter::GrayScale, QPrinter::DuplexLongSide, 3}},
        {"A5 with margins in points",
         {QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(36, 18, 24, 30),
                      QPageLayout::Point),
          QPrinter::Color, QPrinter::DuplexNone, 1}},
        {"letter across in inches",
         {QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.25, 0.75, 1),
                      QPageLayout::Inch),
          QPrinter::Color, QPrinter::DuplexShortSide, 12}},
    };
    itype = 45;
    // Refusing the print still keeps the accepted page setup, so the round trip can be tested
    // without printing a page.
    printAnswer = false;
    answerSaveWith(QString());
    for (const Case &c : cases) {
        // Without this, the first print of a case would start from the settings of the case
        // before.
        psettings.clear();
        // A default QPageLayout is invalid, so the isValid check below fails if the second page
        // setup was never reached.
        Choice chosen{}, offered{};
        onPageSetup = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageLayout(c.choice.layout);
            printer.setColorMode(c.choice.colour);
            // A PDF setup takes no duplex; a printer's does.
            printer.setDuplex(c.choice.duplex);
            printer.setCopyCount(c.choice.copies);
            // Read back after setting, because the printer may not take every value. Duplex is
            // therefore compared with what was taken, not with what was asked for.
            chosen = choiceOf(printer);
        };
        printer();
        // The second handler changes nothing and only records what the printer holds when the
        // dialog would open.
        onPageSetup = [&](QPrinter &printer) { offered = choiceOf(printer); };
        printer();
        EXPECT_TRUE(offered.layout.isValid()) << c.what;
        EXPECT_EQ(chosen.layout.pageSize().id(), c.choice.layout.pageSize().id()) << c.what;
        EXPECT_EQ(offered.layout.pageSize().id(), c.choice.layout.pageSize().id()) << c.what;
        // The id of a custom paper doesn't tell its measurements, so the size itself is compared
        // too, 100 by 150 mm for the card.
        EXPECT_EQ(offered.layout.pageSize().size(QPageSize::Millimeter),
                  c.choice.layout.pageSize().size(QPageSize::Millimeter))
            << c.what;
        EXPECT_EQ(offered.layout.orientation(), c.choice.layout.orientation()) << c.what;
        // Margins are numbers in the layout's own units: half an inch turned into millimetres
        // would read 12.7 instead of 0.5. Both units and margins must therefore survive.
        EXPECT_EQ(offered.layout.units(), c.choice.layout.units()) << c.what;
        EXPECT_EQ(offered.layout.margins(), c.choice.layout.margins()) << c.what;
        EXPECT_EQ(offered.colour, c.choice.colour) << c.what;
        EXPECT_EQ(offered.duplex, chosen.duplex) << c.what;
        EXPECT_EQ(offered.copies, c.choice.copies) << c.what;
    }
}
