// The controls of the settings windows, made from their designs: labels in
// the layouts' black text, push buttons, check boxes and control sets of
// radio buttons that report to one handler with the member's index.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace SettingsControls {

enum Style : unsigned {
    Plain = 0,
    Bold = 1u << 0,
    Disabled = 1u << 1, // drawn greyed
    Centred = 1u << 2,
    Wrapped = 1u << 3,
};

// pointSize: the design's size on a desktop whose system font has 13 points
// (0: the system size).
QLabel *label(QWidget *parent, const QString &text, const QRect &place, unsigned style = Plain,
              int pointSize = 0);
QPushButton *button(QWidget *parent, const QString &text, const QRect &place);
QCheckBox *checkBox(QWidget *parent, const QString &text, const QRect &place);

// One member of a control set: its caption and its place in the window.
struct Member {
    QString caption;
    QRect place;
};

// The members, made children of parent (placed relative to it, since the
// design gives window coordinates and parentOrigin is the parent's place),
// one exclusive group.
std::vector<QRadioButton *> radioSet(QWidget *parent, QPoint parentOrigin,
                                     const std::vector<Member> &members);

// handler(k) runs when member k becomes the selected one, by a click or by
// code; the member that loses its selection does not report.
void reportSelections(const std::vector<QRadioButton *> &set, const std::function<void(int)> &handler);

// handler(k) runs for every click on member k, the selected one included.
void reportClicks(const std::vector<QRadioButton *> &set, const std::function<void(int)> &handler);

} // namespace SettingsControls
