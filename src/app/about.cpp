/*
 * Builds the three texts of the intro window and shows them in it. The entry is about(), which
 * stores the version and the update site in the shared state of Module1, asks for a main window
 * repaint, then gives each text to its own label and brings the window forward. The summary and
 * the notes are fixed, while the version lines depend on the stored version and on the appearance,
 * so the version has to be set before they are built.
 */
#include "about.h"

#include "state/module1.h"
#include "services/shell.h"
#include "window1.h"
#include "window_intro.h"

#include <QLabel>
#include <QStringList>

namespace Module1 {

namespace {
// The update site's base address; the version file and the download are
// fetched relative to it. The program has no web site yet: the host lies in
// the reserved ".invalid" domain, so the check reports no connection.
const char *const updateSite = "https://updates.tavix.invalid/classes/programs/";
} // namespace

QString aboutSummary()
{
    return QStringLiteral("Logarithmic concentration, distribution, and titration plots ") +
           QStringLiteral("for acid-base, solubility, metal-ligand and redox equilibria, ") +
           QStringLiteral("as well as cyclic voltammograms, Frost, and Pourbaix diagrams.");
}

QString aboutNotes()
{
    // Each entry becomes one line of the text: pieces joined with + stay on the same line, and an
    // empty QString leaves a blank line between two paragraphs.
    const QStringList lines = {
        QStringLiteral("To begin choose a plot type from the Plot menu, "),
        QStringLiteral("or a solve type from the Solve menu, "),
        QStringLiteral("after which the Run command will repeat the same type."),
        QString(),
        QStringLiteral("For multiple acid-base equilibria in the same solution, "),
        QStringLiteral("or to compare graphs by stacking, use Overlay instead of Run."),
        QString(),
        QStringLiteral("Buttons usually cause immediate changes, but text entries require ") +
            QStringLiteral("pressing the enter/return key or clicking the apply button before they "
                           "take effect. ") +
            QStringLiteral("The tab key is useful when entering data."),
        QString(),
        QStringLiteral("Use menu File/Save plot as png or ") + QStringLiteral("CTRL-S") +
            QStringLiteral(" to save the picture as png."),
        QStringLiteral("Use menu File/Save plot as pdf or ") + QStringLiteral("CTRL-N") +
            QStringLiteral(" to save the picture as pdf."),
        QStringLiteral("The keep button saves a text record of your input parameters."),
        QStringLiteral("Double click on Log C diagrams to toggle the y-scale."),
        QStringLiteral("Double click on distribution diagrams to toggle the x-scale."),
        QStringLiteral("See menu Definitions for the theory and equations used."),
        QString(),
        QStringLiteral("This program does not solve for ionic strength but if you check f"),
        QStringLiteral("and supply an ionic strength value then the equilibrium constants"),
        QStringLiteral("will be modified using the Davies activity corrections."),
    };
    return lines.join(CR);
}

QString aboutVersionLines(bool dark)
{
    const QString credit = QStringLiteral("\u00A9 2003-2024 The Tavix authors. Tavix project.");
    QString versionLine = QStringLiteral("Version ") + version + QStringLiteral(" (32 bit)");
    // The full stop is added after this suffix, so a version of "6.5" ends as "Version 6.5 (32
    // bit) dark mode." when dark and as "Version 6.5 (32 bit)." otherwise.
    if (dark)
        versionLine += QStringLiteral(" dark mode");
    return credit + CR + versionLine + QStringLiteral(".");
}

void about()
{
    version = QStringLiteral("6.50 March 7, 2024");
    websource = QString::fromLatin1(updateSite);
    Shell::requestMainRepaint();
    WindowIntro *intro = windowIntro();
    intro->Label1->setText(aboutSummary());
    intro->Label2->setText(aboutNotes());
    intro->Label3->setText(aboutVersionLines(Shell::isDarkAppearance()));
    // On a window that is already open, show() alone can leave it behind others; raise() puts it
    // on top and activateWindow() asks for the keyboard focus.
    intro->show();
    intro->raise();
    intro->activateWindow();
}

} // namespace Module1
