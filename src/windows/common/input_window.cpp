#include "input_window.h"

#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/labels.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

InputWindow::InputWindow(Tool tool, const QString &title, int width, int height)
    : ToolWindow(Tools::openFlag(tool))
{
    setWindowTitle(title);
    setFixedSize(width, height);
}

void InputWindow::requestRepaint()
{
    refreshControls();
    update(drawnRegion());
}

void InputWindow::refreshControls()
{
    refresh();
    overlay();
}

void InputWindow::repaintAfterProcess(bool plotToo)
{
    if (Module1::doprocess)
        requestRepaint();
    Companions::requestRepaint(Tool::Title);
    if (plotToo)
        Shell::requestMainRepaint();
}

void InputWindow::fillAndApply(const std::function<void()> &fill)
{
    {
        ProcessingOff filling;
        fill();
    }
    controls.apply->click();
}

bool InputWindow::event(QEvent *event)
{
    // Every repaint, whoever asked for it, starts here before any painting.
    if (event->type() == QEvent::UpdateRequest)
        refreshControls();
    return ToolWindow::event(event);
}

namespace {

// The design's sizes are points on a desktop whose system font has 13.
constexpr double designSystemFontSize = 13;

// The left edge of the constant fields, beside their drawn labels.
constexpr int constantFieldsLeft = 70;

void scaleFont(QFont &font, int designSize)
{
    const double scale = designSize / designSystemFontSize;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
}

} // namespace

template <typename Control>
Control *InputWindow::add(const Design &design)
{
    if constexpr (std::is_same_v<Control, QLabel>)
        return addLabel(design);
    else if constexpr (std::is_same_v<Control, QLineEdit>)
        return addField(design);
    else if constexpr (std::is_same_v<Control, QPushButton>)
        return addButton(design);
    else if constexpr (std::is_same_v<Control, QCheckBox>)
        return addCheckBox(design);
    else if constexpr (std::is_same_v<Control, QRadioButton>)
        return addRadioButton(design);
    else if constexpr (std::is_same_v<Control, QFrame>)
        return addSeparator(design);
    else if constexpr (std::is_same_v<Control, QComboBox>)
        return addPopupMenu(design);
    else
        return addGroupBox(design);
}

template QLabel *InputWindow::add<QLabel>(const Design &);
template QLineEdit *InputWindow::add<QLineEdit>(const Design &);
template QPushButton *InputWindow::add<QPushButton>(const Design &);
template QCheckBox *InputWindow::add<QCheckBox>(const Design &);
template QRadioButton *InputWindow::add<QRadioButton>(const Design &);
template QGroupBox *InputWindow::add<QGroupBox>(const Design &);
template QFrame *InputWindow::add<QFrame>(const Design &);
template QComboBox *InputWindow::add<QComboBox>(const Design &);

void InputWindow::build(std::initializer_list<Placed> table)
{
    for (const Placed &row : table)
        row.make(*this, row.design);
}

void InputWindow::buildConstantColumn(std::array<QLineEdit *, 6> &fields,
                                      const std::array<QLabel **, 6> &sixthToFirstLabel,
                                      const char *symbol, int labelLeft, int top)
{
    const int pitch = 35;
    for (int row = 0; row < 6; ++row)
        fields[row] = addField({"EditField2", {constantFieldsLeft, top + row * pitch, 80, 22}, QString(), Shown});
    for (int row = 5; row >= 0; --row) {
        const QByteArray name = QStringLiteral("StaticText%1").arg(row + 2).toLatin1();
        *sixthToFirstLabel[5 - row] =
            addLabel({name.constData(), {labelLeft, top + row * pitch, 52, 20},
                      QStringLiteral("Log %1%2").arg(QLatin1String(symbol)).arg(row + 1)});
    }
}

void InputWindow::paintConstantLabels(Surface &g, const QString &name1, int count1, const QString &name2,
                                      int count2, int logFlag) const
{
    const int size = fontPixels();
    g.setFontSize(Module1::labelSize(g, name1, count1, name2, count2, logFlag, constantFieldsLeft - 2, size));
    Module1::label(g, name1, count1, name2, count2, logFlag);
    g.setFontSize(size);
}

template <typename Control>
Control *InputWindow::place(Control *control, const Design &design)
{
    control->setObjectName(QString::fromLatin1(design.name));
    control->setGeometry(design.place);
    QFont font = control->font();
    font.setBold((design.style & Bold) != 0);
    font.setItalic((design.style & Italic) != 0);
    if (design.fontSize > 0)
        scaleFont(font, design.fontSize);
    control->setFont(font);
    if ((design.style & Shown) == 0)
        control->setVisible(false);
    // Only the fields are tab stops; the rest take the focus when clicked.
    control->setFocusPolicy(Qt::ClickFocus);
    return control;
}

QLabel *InputWindow::addLabel(const Design &design)
{
    QLabel *label = place(new QLabel(design.text, this), design);
    const bool multiLine = (design.style & MultiLine) != 0;
    label->setWordWrap(multiLine);
    Qt::Alignment across = Qt::AlignLeft;
    if ((design.style & Centred) != 0)
        across = Qt::AlignHCenter;
    else if ((design.style & RightAligned) != 0)
        across = Qt::AlignRight;
    label->setAlignment(across | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    label->setFocusPolicy(Qt::NoFocus);
    if ((design.style & Warning) != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
        warnings << label;
    }
    return label;
}

QLineEdit *InputWindow::addField(const Design &design)
{
    QLineEdit *field = place(new QLineEdit(design.text, this), design);
    // A typed text is never cut short.
    field->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

QPushButton *InputWindow::addButton(const Design &design)
{
    return place(new QPushButton(design.text, this), design);
}

QCheckBox *InputWindow::addCheckBox(const Design &design)
{
    return place(new QCheckBox(design.text, this), design);
}

QRadioButton *InputWindow::addRadioButton(const Design &design)
{
    return place(new QRadioButton(design.text, this), design);
}

QGroupBox *InputWindow::addGroupBox(const Design &design)
{
    QGroupBox *group = place(new QGroupBox(design.text, this), design);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

QFrame *InputWindow::addSeparator(const Design &design)
{
    QFrame *separator = place(new QFrame(this), design);
    const bool across = design.place.width() >= design.place.height();
    separator->setFrameShape(across ? QFrame::HLine : QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFocusPolicy(Qt::NoFocus);
    return separator;
}

QComboBox *InputWindow::addPopupMenu(const Design &design)
{
    auto *menu = new QComboBox(this);
    menu->addItems(design.text.split(QLatin1Char('\n')));
    return place(menu, design);
}

void InputWindow::setTabStops(const QList<QWidget *> &order)
{
    for (QWidget *stop : order)
        stop->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void InputWindow::placeBesideMain()
{
    moveContentTo(leftBesideMain(), Shell::mainWindowRect().top());
}

int InputWindow::leftBesideMain() const
{
    const QRect main = Shell::mainWindowRect();
    int left = main.left() + main.width();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        left = std::min(left, screen->geometry().width() - width());
    return std::max(left, 0);
}

void InputWindow::placeLeftOf(const QWidget *partner)
{
    const QRect beside = partner->geometry();
    moveContentTo(std::max(beside.left() - width() - Module1::windowgapside, 0), beside.top());
}

void InputWindow::colourWarnings()
{
    if (!Shell::isDarkAppearance())
        return;
    for (QLabel *warning : warnings) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 225, 0));
        warning->setPalette(palette);
    }
}

void InputWindow::setInk(Surface &g)
{
    if (Shell::isDarkAppearance())
        g.setColor(Qt::white);
}

void InputWindow::setControlsVisible(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

void InputWindow::showControls(std::initializer_list<QWidget *> controls)
{
    setControlsVisible(controls, true);
}

void InputWindow::hideControls(std::initializer_list<QWidget *> controls)
{
    setControlsVisible(controls, false);
}

QString InputWindow::stackedConcentrationNote()
{
    return QStringLiteral("Titrant and analyte") + Module1::CR + QStringLiteral("will have same mol/L") +
           Module1::CR + QStringLiteral("(see key on plot)");
}

bool InputWindow::showSolveCursor(std::optional<float> found, const QString &noAnswer)
{
    Module1::icursor = found ? 1 : 2;
    Module1::cursor_pos = found ? Module1::pValueText(*found) : noAnswer;
    return found.has_value();
}

void InputWindow::markChosenValue(const QString &chosen)
{
    Module1::cursor_pos = chosen;
    Module1::icursor = Module1::readsAsNumber(chosen) ? 1 : 0;
}

void InputWindow::switchSolveView(const std::array<QRadioButton *, 2> &radio, int &style,
                                  int pair, int pairWithTotal,
                                  std::initializer_list<QWidget *> total)
{
    switchView(radio, style, pair, pairWithTotal, total);
}

void InputWindow::switchSolveView(const std::array<QRadioButton *, 2> &radio, int &style,
                                  int pairWithTotal, std::initializer_list<QWidget *> total)
{
    switchView(radio, style, std::nullopt, pairWithTotal, total);
}

void InputWindow::switchView(const std::array<QRadioButton *, 2> &radio, int &style,
                             std::optional<int> pair, int pairWithTotal,
                             std::initializer_list<QWidget *> total)
{
    using Module1::itype;
    const bool distribution = radio[0]->isChecked();
    style = distribution ? -1 : 1;
    Module1::iscale = 0;
    const int from = distribution ? 1 : 0; // the view left
    if (pair && itype == *pair + from) {
        itype = *pair + 1 - from;
    } else if (itype == pairWithTotal + from) {
        itype = pairWithTotal + 1 - from;
        setControlsVisible(total, !distribution);
    }
    if (Module1::doprocess)
        process();
}

bool InputWindow::visible(const QWidget *control)
{
    return !control->isHidden();
}

std::optional<Tool> InputWindow::placeBesideFirstOpen(const QList<Tool> &partners)
{
    for (Tool partner : partners) {
        const QWidget *window = Tools::isOpen(partner) ? Tools::existing(partner) : nullptr;
        if (window != nullptr) {
            placeLeftOf(window);
            return partner;
        }
    }
    placeBesideMain();
    return std::nullopt;
}

void InputWindow::paintDataNote(Surface &g, int slot) const
{
    paintDataNote(g, slot, Module1::nameleft[slot]);
}

void InputWindow::paintDataNote(Surface &g, int slot, int left) const
{
    const QString &note = Module1::name[slot];
    if (!note.isEmpty())
        Module1::subscript(g, note, left, height() - g.textHeight() / 2);
}

int InputWindow::fontPixels() const
{
    return QFontInfo(font()).pixelSize();
}

void InputWindow::trace(const char *handler) const
{
    Shell::trace(objectName() + QLatin1Char('.') + QLatin1String(handler));
}

void InputWindow::trace(const char *handler, int k) const
{
    Shell::trace(objectName() + QLatin1Char('.') + QLatin1String(handler) +
                 QStringLiteral(", ") + QString::number(k));
}

// --- The standard controls ---

void InputWindow::bindStandardControls(const StandardControls &standardControls)
{
    controls = standardControls;
    const auto bind = [this](QPushButton *button, void (InputWindow::*body)()) {
        if (button != nullptr)
            connect(button, &QPushButton::clicked, this, body);
    };
    bind(controls.apply, &InputWindow::applyPressed);
    bind(controls.help, &InputWindow::helpPressed);
    bind(controls.keep, &InputWindow::keepPressed);
    bind(controls.clear, &InputWindow::clearPressed);
    if (controls.previous != nullptr)
        connect(controls.previous, &QPushButton::clicked, this, [this] { stepSeries(-1); });
    if (controls.next != nullptr)
        connect(controls.next, &QPushButton::clicked, this, [this] { stepSeries(1); });
    if (controls.close != nullptr)
        connect(controls.close, &QPushButton::clicked, this, &QWidget::close);
    if (controls.activity != nullptr)
        connect(controls.activity, &QCheckBox::toggled, this, &InputWindow::activityChanged);
    if (controls.logK != nullptr)
        connect(controls.logK, &QCheckBox::toggled, this, &InputWindow::logKChanged);
}

void InputWindow::bindNamedStandardControls(StandardControls own)
{
    const auto named = [this]<typename Control>(Control *&target, const char *name) {
        target = findChild<Control *>(QString::fromLatin1(name));
    };
    named(own.previous, "PushButton2");
    named(own.next, "PushButton3");
    named(own.seriesCaption, "LabelOverlay");
    named(own.seriesFrame, "GroupBox2");
    named(own.apply, "PushButton4");
    named(own.close, "PushButton1");
    named(own.help, "BevelButtonHelp");
    named(own.keep, "BevelButtonKeep");
    named(own.clear, "BevelButtonClear");
    named(own.enterHint, "LabelEnter");
    named(own.activity, "Checkboxf");
    named(own.logK, "CheckboxLogK");
    named(own.constantsCaption, "StaticText8");
    const auto byDefault = [](QString &text, const char *usual) {
        if (text.isEmpty())
            text = QString::fromUtf8(usual);
    };
    byDefault(own.seriesIntro, "Equilibrium series ");
    byDefault(own.kCaption, "K values (may use E notation, leave blank if no value)");
    byDefault(own.logKCaption, "Log K values (leave blank if no value)");
    bindStandardControls(own);
}

void InputWindow::bindExampleButtons(std::initializer_list<QPushButton *> buttons,
                                     const std::function<void(int)> &pressed)
{
    int number = 0;
    for (QPushButton *button : buttons) {
        ++number;
        connect(button, &QPushButton::clicked, this, [pressed, number] { pressed(number); });
    }
}

void InputWindow::bindRadioPair(const std::array<QRadioButton *, 2> &pair,
                                const std::function<void(int)> &changed)
{
    bindRadioSet({pair[0], pair[1]}, changed);
}

void InputWindow::bindRadioSet(const QList<QRadioButton *> &set, const std::function<void(int)> &changed)
{
    auto *group = new QButtonGroup(this);
    // Only the member that becomes selected reports the change.
    for (int i = 0; i < set.size(); ++i) {
        group->addButton(set[i], i);
        connect(set[i], &QRadioButton::toggled, this, [changed, i](bool selected) {
            if (selected)
                changed(i);
        });
    }
}

void InputWindow::stepSeries(int step)
{
    using Module1::no;
    using Module1::no2;
    store(no2);
    no2 = std::clamp(no2 + step, 1, std::max(no, 1));
    overlay();
    retrieve(no2);
    afterSeriesStep();
}

void InputWindow::applyPressed()
{
    if (Module1::doprocess)
        applyProcess();
}

void InputWindow::helpPressed()
{
    if (QWidget *help = Tools::instance(Tool::Message))
        help->raise();
}

void InputWindow::keepPressed()
{
    controls.apply->click();
    beforeKeep();
    Keep::textfile(Module1::itype);
}

void InputWindow::clearPressed()
{
    fillAndApply([this] { clearFields(); });
}

void InputWindow::activityChanged()
{
    if (!Module1::doprocess)
        return;
    Module1::iDavies[Module1::no2] = controls.activity->isChecked() ? 1 : 0;
    wDavies(Module1::no2);
    process();
}

void InputWindow::wDavies(int k)
{
    // A window without activity corrections has no "f" box.
    if (controls.activity == nullptr)
        return;
    trace("wDavies", k);
    const bool corrected = Module1::iDavies[k] == 1;
    ProcessingOff filling;
    controls.activity->setChecked(corrected);
    for (QWidget *field : controls.activityFields)
        field->setVisible(corrected);
}

namespace {

// A constant's text turned into log K or back into K; nothing when the value
// has no finite counterpart: no logarithm, or a power of ten that is 0 or
// beyond the range of numbers. Such a text is left as typed.
std::optional<QString> convertedConstant(const QString &text, bool toLog)
{
    if (text.isEmpty())
        return std::nullopt;
    const double value = Module1::val(text);
    if (toLog) {
        if (value > 0 && std::isfinite(value))
            return Module1::str(Module1::log10(value));
        return std::nullopt;
    }
    const double power = std::pow(10.0, value);
    if (power > 0 && std::isfinite(power))
        return Module1::str(power);
    return std::nullopt;
}

} // namespace

void InputWindow::logKChanged()
{
    const bool typedAsLog = controls.logK->isChecked();
    (*controls.logKFlags)[Module1::no2] = typedAsLog ? 1 : 0;
    controls.constantsCaption->setText(typedAsLog ? controls.logKCaption : controls.kCaption);
    for (QLineEdit *field : controls.logConverted) {
        if (const std::optional<QString> converted = convertedConstant(field->text(), typedAsLog))
            field->setText(*converted);
    }
    if (Module1::doprocess)
        process();
    else
        requestRepaint();
}

void InputWindow::showLogKBox(int logFlag)
{
    const bool typedAsLog = logFlag == 1;
    controls.logK->setChecked(typedAsLog);
    controls.constantsCaption->setText(typedAsLog ? controls.logKCaption : controls.kCaption);
}

void InputWindow::overlay()
{
    using Module1::no;
    using Module1::no2;
    const bool shown = offersSeriesCaption() && Module1::io == 1 && no >= 2;
    if (shown)
        controls.seriesCaption->setText(controls.seriesIntro + QString::number(no2) +
                                        QStringLiteral(" of ") + QString::number(no));
    controls.seriesCaption->setVisible(shown);
    controls.seriesFrame->setVisible(shown);
    controls.previous->setVisible(shown && no2 != 1);
    controls.next->setVisible(shown && no2 != no);
}

// --- Opening and paint ---

void InputWindow::Event_Opening()
{
    trace("Opening");
    // The small bottom-row buttons keep their height.
    QList<QPushButton *> enlarged;
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("BevelButton")))
            enlarged << button;
    }
    setUpButtons(controls.apply, controls.enterHint, enlarged);
    // Pop-up menus stand as high as the main buttons.
    for (QComboBox *menu : findChildren<QComboBox *>())
        menu->resize(menu->width(), 30);
    colourWarnings();
    placeOnOpening();
    wDavies(Module1::no2);
    retrieve(Module1::no2);
    {
        ProcessingOff filling;
        configureForType();
    }
    finishOpening();
}

void InputWindow::finishOpening()
{
    controls.apply->click();
}

void InputWindow::paintEvent(QPaintEvent *)
{
    trace("Paint");
    QPainter painter(this);
    PainterSurface g(painter);
    paintOn(g);
}

void InputWindow::paintOn(Surface &g)
{
    g.setFontSize(fontPixels());
    setInk(g);
    paint(g);
}
