#include "acid_fixture.h"

#include "app/menu.h"
#include "state/module1.h"

#include <QAction>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FakeCompanion::FakeCompanion(Tool tool, const QString &windowName, QStringList &calls)
    : ToolWindow(Tools::openFlag(tool)), name(windowName), log(calls)
{
    resize(300, 200);
    for (const char *field : {"EditField3", "EditField4", "EditField9", "EditField12",
                              "EditField16", "Editfield10"}) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(field));
    }
    auto *caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("StaticText10"));
}

void FakeCompanion::process()
{
    log << name + QStringLiteral(".process");
}

void FakeCompanion::retrieve(int k)
{
    log << name + QStringLiteral(".retrieve ") + QString::number(k);
}

void FakeCompanion::wDavies(int k)
{
    log << name + QStringLiteral(".wDavies ") + QString::number(k);
}

QString FakeCompanion::text(const char *control) const
{
    const QString controlName = QString::fromLatin1(control);
    if (auto *field = findChild<QLineEdit *>(controlName))
        return field->text();
    return findChild<QLabel *>(controlName)->text();
}

void AcidWindowTest::SetUp()
{
    ShellFixture::SetUp();
    WindowKa::registerWindow();
    // A port into a control the companion lacks is a fault, never a no-op.
    Companions::setMissingControlReport(
        [](const Port &port) { ADD_FAILURE() << "an open window has no " << port.control; });
}

void AcidWindowTest::TearDown()
{
    Companions::setMissingControlReport({});
    ShellFixture::TearDown();
}

WindowKa *AcidWindowTest::openFromMenu(const char *item)
{
    // A second choice of a checked item would only clear its mark.
    menuItem(QString::fromLatin1(item))->setChecked(false);
    choose(item);
    QApplication::processEvents();
    return qobject_cast<WindowKa *>(Tools::existing(Tool::Ka));
}

WindowKa *AcidWindowTest::openForType(int plotType)
{
    Module1::itype = plotType;
    WindowKa *w = WindowKa::instance();
    QApplication::processEvents();
    return w;
}

FakeCompanion *AcidWindowTest::openCompanion(Tool tool, const QString &name)
{
    Tools::registerWindow(tool, [this, tool, name] { return new FakeCompanion(tool, name, companionLog); });
    auto *companion = dynamic_cast<FakeCompanion *>(Tools::instance(tool));
    QApplication::processEvents();
    return companion;
}

void AcidWindowTest::type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    field->insert(text);
}

void AcidWindowTest::typeConstants(WindowKa *w, const QStringList &constants)
{
    for (int i = 0; i < 6; ++i)
        type(w->EditField2[i], i < constants.size() ? constants[i] : QString());
}

void AcidWindowTest::apply(WindowKa *w)
{
    w->PushButton4->click();
    QApplication::processEvents();
}
