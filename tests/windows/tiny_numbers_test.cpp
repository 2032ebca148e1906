// Numbers too small for single precision, typed into the windows: a text
// that is not 0 but that a float holds only as 0 (1e-46, 1e-300, log K
// -300) is refused as a number beyond the range is, so that no series
// silently works with 0; a typed 0 is still taken. A charge beyond the
// bound, or one that is no whole number, shows as the charge in use.
#include "common/window_fixture.h"

#include "keep/writer.h"
#include "state/module1.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A field of a window that a menu item opens, with its first example loaded
// and the partner window its "Calc" button opens.
struct Field {
    const char *what;
    const char *item;
    const char *window;
    const char *field;
    const char *logBox; // "CheckboxLogK" or "CheckboxpL" checked, else both unchecked
    const char *typed;  // not 0, and 0 as a float (a 0 where zeros are taken)
    const char *beyond; // beyond the range, refused the same way
};

const Field fields[] = {
    {"solubility constant", "TitrateKs", "WindowKs", "EditField2", "", "1e-46", "1e39"},
    {"solubility constant below a double", "TitrateKs", "WindowKs", "EditField2", "", "1e-300", "1e39"},
    {"solubility constant as log K", "TitrateKs", "WindowKs", "EditField2", "CheckboxLogK", "-300", "39"},
    {"total acid", "SolveHydrogen", "WindowKa", "EditField1", "", "1e-46", "1e39"},
    {"acid constant", "SolveHydrogen", "WindowKa", "EditField2", "", "1e-46", "1e39"},
    {"master-ion constant as log K", "SolveMaster", "WindowK", "EditField3", "CheckboxLogK", "-300", "39"},
    {"buffer base form", "TitrateKf", "WindowBufferKf", "EditField1", "", "1e-46", "1e39"},
    {"fraction fully deprotonated", "TitrateKf", "WindowKf", "EditField9", "", "1e-46", "1e39"},
    {"reduction pH", "SolveRho", "WindowE", "EditField5", "", "1e-46", "-1e39"},
};

class TinyNumbers : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        Windows::registerAll();
        KeepRecord::registerWriter();
    }

    // What the user is shown after a text is typed into the field and
    // applied: the field, every shown label of the window, the messages and
    // the record, with the typed text written as "<typed>" wherever it
    // stands as typed.
    struct Shown {
        QString field;
        QStringList labels;
        QStringList messages;
        QString record;

        bool operator==(const Shown &) const = default;
    };

    // The row's field, in its window opened as the row says; nullptr when
    // either is missing.
    QLineEdit *open(const Field &f)
    {
        chooseAnew(f.item);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QPushButton *button : top->findChildren<QPushButton *>()) {
                if (button->objectName().startsWith(QLatin1String("BevelButtonExample"))) {
                    button->click();
                    break;
                }
            }
            if (auto *calc = findButton(top, QStringLiteral("Calc")))
                calc->click();
        }
        QApplication::processEvents();
        QWidget *window = windowNamed(QString::fromLatin1(f.window));
        if (window == nullptr)
            return nullptr;
        for (const char *box : {"CheckboxLogK", "CheckboxpL"}) {
            if (auto *found = window->findChild<QCheckBox *>(QString::fromLatin1(box)))
                found->setChecked(qstrcmp(box, f.logBox) == 0);
        }
        return window->findChild<QLineEdit *>(QString::fromLatin1(f.field));
    }

    static QWidget *windowNamed(const QString &name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == name)
                return top;
        }
        return nullptr;
    }

    static QPushButton *findButton(QWidget *window, const QString &caption)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isHidden() && button->text() == caption)
                return button;
        }
        return nullptr;
    }

    Shown typeAndApply(QLineEdit *field, const QString &text)
    {
        QWidget *window = field->window();
        type(field, text);
        messages.clear();
        apply(window);
        const auto asTyped = [&text](QString shown) {
            return text.isEmpty() ? shown : shown.replace(text, QStringLiteral("<typed>"));
        };
        Shown shown{asTyped(field->text()), {}, {}, asTyped(KeepRecord::recordText(Module1::itype))};
        for (const QString &message : std::as_const(messages))
            shown.messages << asTyped(message);
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisibleTo(window))
                shown.labels << label->objectName() + QLatin1Char('=') + asTyped(label->text());
        }
        return shown;
    }
};

TEST_F(TinyNumbers, ANumberAFloatHoldsOnlyAsZeroIsRefusedAsOneBeyondTheRange)
{
    for (const Field &f : fields) {
        SCOPED_TRACE(f.what);
        QLineEdit *field = open(f);
        ASSERT_NE(field, nullptr);
        const QString original = field->text();
        const Shown before = typeAndApply(field, original);
        const Shown beyond = typeAndApply(field, QString::fromLatin1(f.beyond));
        EXPECT_NE(beyond, before) << "the window shows no refusal of " << f.beyond;
        typeAndApply(field, original);
        const Shown tiny = typeAndApply(field, QString::fromLatin1(f.typed));
        EXPECT_EQ(tiny.field.toStdString(), beyond.field.toStdString());
        EXPECT_EQ(tiny.labels.join('\n').toStdString(), beyond.labels.join('\n').toStdString());
        EXPECT_EQ(tiny.messages, beyond.messages);
        EXPECT_EQ(tiny.record.toStdString(), beyond.record.toStdString());
    }
}

TEST_F(TinyNumbers, AChosenFreeLigandAFloatHoldsOnlyAsZeroKeepsTheSeriesLigand)
{
    // [L] = 1e-46 mol/L, or pL 50 (1e-50 mol/L), is 0 as a float: the
    // series keeps the 1e-3 mol/L it held, as for [L] 1e39 or pL -39.
    struct Chosen {
        const char *box;
        const char *held;
        const char *typed;
    };
    const Chosen rows[] = {{"", "0.001", "1e-46"}, {"", "0.001", "1e39"},
                           {"CheckboxpL", "3", "50"}, {"CheckboxpL", "3", "-39"}};
    for (const Chosen &row : rows) {
        SCOPED_TRACE(std::string(row.box) + " " + row.typed);
        QLineEdit *field = open({"", "SolveDelta", "WindowKf", "EditField13", row.box, nullptr, nullptr});
        ASSERT_NE(field, nullptr);
        typeAndApply(field, QString::fromLatin1(row.held));
        ASSERT_FLOAT_EQ(Module1::L[1], 1e-3f);
        typeAndApply(field, QString::fromLatin1(row.typed));
        EXPECT_FLOAT_EQ(Module1::L[1], 1e-3f);
    }
}

TEST_F(TinyNumbers, ATypedZeroIsTaken)
{
    // Zero is a value each of these fields takes (a solubility constant,
    // an acid constant and a master-ion constant of 0 leave their species
    // out; pH 0 is a pH); log K 0 is K = 1.
    const Field zeros[] = {
        {"solubility constant", "TitrateKs", "WindowKs", "EditField2", "", "0", nullptr},
        {"solubility constant, 0 to a power", "TitrateKs", "WindowKs", "EditField2", "", "0.000e-999", nullptr},
        {"acid constant", "SolveHydrogen", "WindowKa", "EditField2", "", "0", nullptr},
        {"master-ion constant as log K", "SolveMaster", "WindowK", "EditField3", "CheckboxLogK", "0", nullptr},
        {"chosen free ligand", "SolveDelta", "WindowKf", "EditField13", "", "0", nullptr},
        {"reduction pH", "SolveRho", "WindowE", "EditField5", "", "0", nullptr},
    };
    for (const Field &z : zeros) {
        SCOPED_TRACE(z.what);
        QLineEdit *field = open(z);
        ASSERT_NE(field, nullptr);
        const Shown zero = typeAndApply(field, QString::fromLatin1(z.typed));
        EXPECT_EQ(zero.field.toStdString(), "<typed>");
        EXPECT_TRUE(zero.messages.isEmpty());
    }
}

// A charge is kept as its whole part within +-1000: after Apply its field
// shows the charge in use, in every window with a charge field, with its
// corrections asked for, and the record writes no other.
TEST_F(TinyNumbers, AChargeKeptOtherThanTypedShowsAsTheChargeInUse)
{
    struct Charge {
        const char *what;
        const char *item;
        const char *window;
        const char *field;
    };
    const Charge charges[] = {
        {"acid's fully protonated species", "TitrateAcid", "WindowKa", "EditField9"},
        {"acid's spectator ion", "TitrateAcid", "WindowKa", "EditField10"},
        {"metal", "TitrateKf", "WindowKf", "EditField14"},
        {"ligand", "TitrateKf", "WindowKf", "EditField15"},
        {"second ligand's metal", "TitrateKf", "WindowBufferKf", "EditField10"},
        {"buffer ligand", "TitrateKf", "WindowBufferKf", "EditField11"},
    };
    struct Typed {
        const char *typed;
        const char *shown;
    };
    const Typed typed[] = {{"1e400", "1000"}, {"1e39", "1000"}, {"-1e39", "-1000"}, {"1001", "1000"},
                           {"-2.7", "-2"},    {"abc", "0"},     {"+2", "+2"},       {"", ""}};
    for (const Charge &c : charges) {
        QLineEdit *field = open({c.what, c.item, c.window, c.field, "", nullptr, nullptr});
        ASSERT_NE(field, nullptr) << c.what;
        for (const Typed &t : typed) {
            SCOPED_TRACE(std::string(c.what) + " \"" + t.typed + "\"");
            if (auto *box = field->window()->findChild<QCheckBox *>(QStringLiteral("Checkboxf")))
                box->setChecked(true);
            const Shown shown = typeAndApply(field, QString::fromLatin1(t.typed));
            EXPECT_EQ(field->text().toStdString(), t.shown);
            if (qstrcmp(t.typed, t.shown) != 0) {
                EXPECT_FALSE(shown.record.contains("<typed>")) << shown.record.toStdString();
            }
        }
    }
}

} // namespace
