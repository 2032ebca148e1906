/*
 * Makes labels, push buttons, check boxes and radio buttons as children of a given parent, so Qt
 * deletes them with it and callers just keep the pointers. label sets bold before it scales the
 * size, because the scaling starts from the font the label then has. The two report functions
 * connect a finished radio set to one handler that takes the member's index, one on selection and
 * one on clicks.
 */
#include "controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace SettingsControls {

namespace {

constexpr double designSystemPointSize = 13;

void setPointSize(QWidget *control, int pointSize)
{
    if (pointSize <= 0)
        return;
    QFont font = control->font();
    // A 26-point design size on a 10-point system font gives 10 * 26 / 13 = 20 points. A font
    // sized in pixels reports -1 and keeps its size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * pointSize / designSystemPointSize);
    control->setFont(font);
}

} // namespace

QLabel *label(QWidget *parent, const QString &text, const QRect &place, unsigned style,
              int pointSize)
{
    auto *made = new QLabel(text, parent);
    made->setGeometry(place);
    QPalette palette = made->palette();
    // Disabled labels keep the style's greyed text.
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    made->setPalette(palette);
    QFont font = made->font();
    font.setBold((style & Bold) != 0);
    made->setFont(font);
    setPointSize(made, pointSize);
    made->setEnabled((style & Disabled) == 0);
    made->setWordWrap((style & Wrapped) != 0);
    made->setAlignment(((style & Centred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) |
                       ((style & Wrapped) != 0 ? Qt::AlignTop : Qt::AlignVCenter));
    return made;
}

QPushButton *button(QWidget *parent, const QString &text, const QRect &place)
{
    auto *made = new QPushButton(text, parent);
    made->setGeometry(place);
    made->setAutoDefault(false);
    return made;
}

QCheckBox *checkBox(QWidget *parent, const QString &text, const QRect &place)
{
    auto *made = new QCheckBox(text, parent);
    made->setGeometry(place);
    return made;
}

std::vector<QRadioButton *> radioSet(QWidget *parent, QPoint parentOrigin,
                                     const std::vector<Member> &members)
{
    std::vector<QRadioButton *> set;
    for (const Member &member : members) {
        auto *made = new QRadioButton(member.caption, parent);
        // A member at (30, 50) in a parent at (20, 40) lands at (10, 10) inside it.
        made->setGeometry(member.place.translated(-parentOrigin));
        // A bold group caption does not make its members bold.
        QFont font = made->font();
        font.setBold(false);
        made->setFont(font);
        set.push_back(made);
    }
    return set;
}

void reportSelections(const std::vector<QRadioButton *> &set, const std::function<void(int)> &handler)
{
    for (std::size_t k = 0; k < set.size(); ++k) {
        // toggled also fires on the member being deselected, hence the test. The button is the
        // context object, so the connection ends with it, but whatever the handler captures by
        // reference must live as long.
        QObject::connect(set[k], &QRadioButton::toggled, set[k], [handler, k](bool selected) {
            if (selected)
                handler(static_cast<int>(k));
        });
    }
}

void reportClicks(const std::vector<QRadioButton *> &set, const std::function<void(int)> &handler)
{
    for (std::size_t k = 0; k < set.size(); ++k)
        QObject::connect(set[k], &QRadioButton::clicked, set[k],
                         [handler, k] { handler(static_cast<int>(k)); });
}

} // namespace SettingsControls
