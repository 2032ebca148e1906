// Every editable field of every window, typed into as a careless or hostile
// user might: after Enter and Apply no label, field, plot text or record
// shows a number that is not finite, and the plot lies at finite
// coordinates.
#include "common/window_fixture.h"

#include "keep/writer.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "services/tools.h"
#include "state/module1.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <string>

namespace {

// A window as a menu item opens it, with its first example loaded and the
// partners its "Show Table" and "Calc" buttons open.
struct WindowCase {
    const char *item;
};

const WindowCase windowCases[] = {
    {"TitrateE"},
    {"Pourbaix"},
    {"OptionDavies"},
    {"OptionBaseSaturation"},
    {"OptionTitle"},
    {"TitrateAcid"},
    {"SolveHydrogen"},
    {"SolveAlpha"},
    {"TitrateKf"},
    {"SolveLigand"},
    {"SolveDelta"},
    {"SolveMaster"},
    {"SolveSpecies"},
    {"TitrateKs"},
    {"SolveRho"},
    {"DistributionE"},
    {"CyclicVoltammetry"},
};

QStringList hostileValues()
{
    return {QString(),
            QStringLiteral("-"),
            QStringLiteral("1e999"),
            QStringLiteral("-1e999"),
            QStringLiteral("1e308"),
            QStringLiteral("-2147483648"),
            QString(20, QLatin1Char('9')),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QString(3000, QLatin1Char('7')),
            QStringLiteral("\x01\x1b\t\r\n\x7f")};
}

// A number the program wrote that is not finite: "Inf", "-Inf", "NaN" as
// the text helpers once wrote them, "inf" and "nan" as C++ and Qt do. A
// typed "inf" or "nan" may stand as typed where a text is echoed, so for
// those only the program's own spelling counts.
QRegularExpression notFinite(const QString &typed)
{
    const bool echoed = typed == QLatin1String("nan") || typed == QLatin1String("inf");
    return echoed ? QRegularExpression(QStringLiteral("\\b(Inf|NaN|INF|NAN)\\b"))
                  : QRegularExpression(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
}

class HostileInput : public InputWindowFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        Windows::registerAll();
        KeepRecord::registerWriter();
    }

    // The tool windows on the screen, the main window aside.
    static QList<QWidget *> toolWindows()
    {
        QList<QWidget *> shown;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits("ToolWindow"))
                shown << top;
        }
        return shown;
    }

    static QList<QLineEdit *> editableFields(QWidget *window)
    {
        QList<QLineEdit *> fields;
        for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
            if (!field->isHidden() && field->isEnabled() && !field->isReadOnly())
                fields << field;
        }
        return fields;
    }

    static void click(QWidget *window, const std::function<bool(const QPushButton *)> &which)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isHidden() && which(button))
                button->click();
        }
        QApplication::processEvents();
    }

    // Opens the window of a case with its first example and its partners.
    QWidget *openCase(const WindowCase &c)
    {
        for (QWidget *w : toolWindows())
            w->close();
        QApplication::processEvents();
        chooseAnew(c.item);
        const QList<QWidget *> shown = toolWindows();
        if (shown.size() != 1)
            return nullptr;
        QWidget *opened = shown.first();
        bool exampled = false;
        click(opened, [&exampled](const QPushButton *b) {
            const bool first = !exampled && b->objectName().startsWith(QLatin1String("BevelButtonExample"));
            exampled = exampled || first;
            return first;
        });
        click(opened, [](const QPushButton *b) { return b->text() == "Show Table" || b->text() == "Calc"; });
        return opened;
    }

    // Enter in the field, then Apply of its window where it has one.
    static void enterAndApply(QLineEdit *field)
    {
        pressEnter(field);
        if (auto *apply = field->window()->findChild<QPushButton *>(QStringLiteral("PushButton4")))
            apply->click();
        QApplication::processEvents();
    }

    // What a user sees in every tool window, and the record of the plot type.
    void expectEverythingFinite(const QString &where, const QString &typed)
    {
        const QRegularExpression bad = notFinite(typed);
        for (QWidget *w : toolWindows()) {
            for (const QLabel *label : w->findChildren<QLabel *>()) {
                if (!label->isHidden()) {
                    EXPECT_FALSE(label->text().contains(bad))
                        << where.toStdString() << " label " << label->objectName().toStdString() << ": "
                        << label->text().toStdString();
                }
            }
            for (const QLineEdit *field : w->findChildren<QLineEdit *>()) {
                if (!field->isHidden() && field->text() != typed) {
                    EXPECT_FALSE(field->text().contains(bad))
                        << where.toStdString() << " field " << field->objectName().toStdString() << ": "
                        << field->text().toStdString();
                }
            }
        }
        paint();
        expectFiniteGeometry(where.toLatin1().constData());
        for (const Item &item : recorded.items)
            EXPECT_FALSE(item.text.contains(bad)) << where.toStdString() << " plot text " << item.text.toStdString();
        const QString record = KeepRecord::recordText(Module1::itype);
        EXPECT_FALSE(record.contains(bad)) << where.toStdString() << " record:\n" << record.toStdString();
    }

};

TEST_P(HostileInput, NoFieldLetsANumberThatIsNotFiniteThrough)
{
    const WindowCase &c = GetParam();
    QWidget *opened = openCase(c);
    ASSERT_NE(opened, nullptr) << c.item;
    const QStringList values = hostileValues();
    for (QWidget *w : toolWindows()) {
        for (QLineEdit *field : editableFields(w)) {
            if (field->isHidden())
                continue;
            const QString original = field->text();
            for (const QString &typed : values) {
                const QString where = QString::fromLatin1(c.item) + QLatin1Char(' ') + w->objectName() +
                                      QLatin1Char('.') + field->objectName() + QStringLiteral(" = ") +
                                      typed.left(24);
                type(field, typed);
                enterAndApply(field);
                expectEverythingFinite(where, typed);
            }
            type(field, original);
            enterAndApply(field);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, HostileInput, ::testing::ValuesIn(windowCases),
                         [](const ::testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.item); });

} // namespace
