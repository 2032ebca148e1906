#include "layout_pass.h"

#include "caption_columns.h"
#include "caption_fit.h"
#include "screen_area.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace {

std::function<void(const QWidget *)> unsettledReport;

} // namespace

LayoutPass::LayoutPass(QWidget *owner, Steps windowSteps)
    : QObject(owner), window(owner), steps(std::move(windowSteps))
{
    window->installEventFilter(this);
}

void LayoutPass::setUnsettledReport(std::function<void(const QWidget *window)> report)
{
    unsettledReport = std::move(report);
}

void LayoutPass::setEnterHint(QLabel *enterHint)
{
    hint = enterHint;
}

bool LayoutPass::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window)
        windowEvent(event);
    else
        controlEvent(event);
    return QObject::eventFilter(watched, event);
}

void LayoutPass::windowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // Every repaint, of the window or of one of its controls, starts
        // here.
        if (steps.beforeRepaint)
            steps.beforeRepaint();
        fitWhatChanged();
        break;
    case QEvent::ApplicationFontChange:
        desktopFontStale = true;
        forgetWhatWasSeen();
        layoutChanged();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        forgetWhatWasSeen();
        layoutChanged();
        break;
    case QEvent::LayoutRequest:
    case QEvent::Resize:
        layoutChanged();
        break;
    case QEvent::ActivationChange:
        activationChanged();
        break;
    default:
        break;
    }
}

void LayoutPass::controlEvent(QEvent *event)
{
    // A control shown or hidden asks its parent for a new layout.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::FontChange:
    case QEvent::LayoutRequest:
        layoutChanged();
        break;
    default:
        break;
    }
}

void LayoutPass::watch(QWidget *control)
{
    control->installEventFilter(this);
    if (auto *box = qobject_cast<QGroupBox *>(control))
        groupBoxes << box;
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        // Typing raises textEdited before textChanged; the program's own
        // texts raise only the second.
        connect(field, &QLineEdit::textEdited, this, [this, field] { typedIn.insert(field); });
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (!typedIn.contains(field))
                textChanged(field);
        });
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            if (typedIn.remove(field))
                textChanged(field);
        });
        CaptionFit::showStartWhenLeft(field);
    } else if (auto *menu = qobject_cast<QComboBox *>(control)) {
        connect(menu, &QComboBox::currentTextChanged, this, [this, menu] { textChanged(menu); });
    }
}

void LayoutPass::layoutChanged()
{
    // The layout's own changes ask for nothing more.
    if (fittingLayout || layoutStale)
        return;
    layoutStale = true;
    scheduleFit();
}

void LayoutPass::textChanged(QWidget *control)
{
    if (fittingLayout)
        return;
    retexted.insert(control);
    scheduleFit();
}

void LayoutPass::scheduleFit()
{
    if (fitScheduled)
        return;
    fitScheduled = true;
    // Before the repaint the change asks for, or alone where it asks for
    // none; a hidden window is laid out as it shows.
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitScheduled = false;
            if (window->isVisible())
                fitWhatChanged();
        },
        Qt::QueuedConnection);
}

void LayoutPass::takeLayoutRequests()
{
    for (QWidget *parent : controlParents())
        QCoreApplication::sendPostedEvents(parent, QEvent::LayoutRequest);
}

void LayoutPass::fitWhatChanged()
{
    takeLayoutRequests();
    if (layoutStale) {
        fitLayout();
        return;
    }
    if (retexted.isEmpty())
        return;
    // A field's or pop-up menu's text takes only its own room: it alone is
    // fitted again.
    withoutAskingAgain([this] {
        for (QWidget *control : std::as_const(retexted))
            CaptionFit::fit(control);
        retexted.clear();
    });
}

void LayoutPass::withoutAskingAgain(const std::function<void()> &fit)
{
    fittingLayout = true;
    fit();
    // The fitted fonts asked the controls' parents for a new layout; it has
    // just been worked out.
    for (QWidget *parent : controlParents())
        QCoreApplication::removePostedEvents(parent, QEvent::LayoutRequest);
    fittingLayout = false;
}

QList<QWidget *> LayoutPass::controlParents()
{
    QList<QWidget *> parents{window};
    for (QGroupBox *box : groupBoxes)
        parents << box;
    return parents;
}

void LayoutPass::windowShown()
{
    // Controls made outside the design table are watched too.
    for (QWidget *parent : controlParents()) {
        for (QWidget *control : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            control->installEventFilter(this);
    }
    fitLayout();
}

void LayoutPass::fitLayout()
{
    withoutAskingAgain([this] {
        if (desktopFontStale && steps.applyDesktopFont) {
            desktopFontStale = false;
            steps.applyDesktopFont();
        }
        if (steps.placeControls)
            steps.placeControls();
        growToControls();
        showHint();
        fitCaptions();
        retexted.clear();
    });
    layoutStale = false;
}

void LayoutPass::growToControls()
{
    constexpr int margin = 4;
    QRect reach;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (CaptionFit::isControl(control) && control->isVisibleTo(window))
            reach |= QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    }
    if (reach.isEmpty())
        return;
    // A window whose controls all lie inside keeps its size.
    const int below = steps.roomBelow ? steps.roomBelow() : 0;
    QSize grown = window->size();
    if (reach.right() >= window->width())
        grown.setWidth(reach.right() + 1 + margin);
    if (reach.bottom() + below >= window->height())
        grown.setHeight(reach.bottom() + 1 + std::max(margin, below));
    // The Enter hint's line under its button, which shows once the window
    // is active.
    if (hint != nullptr)
        grown.setHeight(std::max(grown.height(), hint->mapTo(window, QPoint(0, 0)).y() + hintLine()));
    // A control far past the screen's edge (a long name in a field that
    // grows with it) does not take the window with it.
    grown = grown.boundedTo(ScreenArea::largestContent(window)).expandedTo(window->size());
    if (grown == window->size())
        return;
    window->setMinimumSize(window->minimumSize().expandedTo(grown));
    window->setMaximumSize(window->maximumSize().expandedTo(grown));
    window->resize(grown);
    if (steps.keepOnScreen)
        steps.keepOnScreen();
}

int LayoutPass::firstControlBelow(const QRect &from) const
{
    int bottom = window->height();
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QRect other(control->mapTo(window, QPoint(0, 0)), control->size());
        if (CaptionFit::isControl(control) && control->isVisibleTo(window) && other.top() >= from.top() &&
            other.left() <= from.right() && other.right() >= from.left())
            bottom = std::min(bottom, other.top());
    }
    return bottom;
}

int LayoutPass::hintLine() const
{
    QFont smallest = hint->font();
    smallest.setPixelSize(CaptionFit::smallestReadPixels);
    return QFontMetrics(smallest).height();
}

bool LayoutPass::hintHasRoom() const
{
    // Rounded sizes may touch a control by a pixel.
    return firstControlBelow(hint->geometry()) - hint->y() + 1 >= hintLine();
}

void LayoutPass::showHint()
{
    if (hint != nullptr)
        hint->setVisible(window->isActiveWindow() && hintHasRoom());
}

void LayoutPass::activationChanged()
{
    if (hint == nullptr)
        return;
    // Changes asked for before still have the window laid out anew.
    takeLayoutRequests();
    if (layoutStale) {
        showHint();
        return;
    }
    withoutAskingAgain([this] {
        showHint();
        const QRect line(hint->mapTo(window, QPoint(0, 0)), hint->size());
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label != hint && QRect(label->mapTo(window, QPoint(0, 0)), label->size()).intersects(line))
                CaptionFit::fit(label);
        }
    });
}

LayoutPass::Changes LayoutPass::changedSinceLastRound()
{
    QHash<const QWidget *, Seen> now;
    Changes changes;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const Seen shows{QRect(control->mapTo(window, QPoint(0, 0)), control->size()),
                         CaptionFit::roomInWindow(control), control->isVisibleTo(window),
                         CaptionFit::captionOf(control), control->font()};
        // What stays hidden lies over nothing.
        const auto before = seen.constFind(control);
        if (before == seen.cend()) {
            changes.controls.insert(control);
            if (shows.shown)
                changes.places << shows.place;
        } else if (!(*before == shows)) {
            changes.controls.insert(control);
            if (before->shown || shows.shown)
                changes.places << before->place << shows.place;
        }
        now.insert(control, shows);
    }
    for (auto before = seen.cbegin(); before != seen.cend(); ++before) {
        if (before->shown && !now.contains(before.key()))
            changes.places << before->place;
    }
    seen = std::move(now);
    return changes;
}

CaptionFit::Surroundings LayoutPass::surroundings(const QWidget *control, const QList<QRect> &changed) const
{
    // A hidden caption is measured against what lies about it once it
    // shows, which is itself a change.
    const Seen shows = seen.value(control);
    const bool beside = shows.shown && std::any_of(changed.begin(), changed.end(),
                                                   [&shows](const QRect &at) { return at.intersects(shows.place); });
    return beside ? CaptionFit::Surroundings::Unknown : CaptionFit::Surroundings::Kept;
}

void LayoutPass::forgetWhatWasSeen()
{
    seen.clear();
    groups.clear();
}

void LayoutPass::fitCaptions()
{
    // A caption's room depends on the texts beside it: fitted again until
    // none changes, which takes a round or two.
    constexpr int mostRounds = 4;
    bool changed = true;
    for (int round = 0; round < mostRounds && changed; ++round) {
        changed = false;
        const Changes changes = changedSinceLastRound();
        // Hidden ones too: a caption is ready before it shows. One that
        // shows as it did, its text not newly given and clear of every
        // change, keeps its fit without being looked at.
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (typedIn.contains(control))
                continue;
            const CaptionFit::Surroundings around = surroundings(control, changes.places);
            if (around == CaptionFit::Surroundings::Unknown || changes.controls.contains(control) ||
                retexted.contains(control))
                changed = CaptionFit::fit(control, around) || changed;
        }
        changed = fitGroups(changes.places) || changed;
    }
    if (changed && unsettledReport)
        unsettledReport(window);
}

void LayoutPass::fitTogether(const QList<QWidget *> &captions)
{
    together << captions;
    layoutChanged();
}

bool LayoutPass::fitGroups(const QList<QRect> &changed)
{
    takeGroups();
    bool fontsChanged = false;
    for (Group &group : groups)
        fontsChanged = fitGroup(group, changed) || fontsChanged;
    return fontsChanged;
}

void LayoutPass::takeGroups()
{
    // The sets the window named and the columns its labels stand in now;
    // sets that share a caption are fitted as one.
    QList<QList<QWidget *>> merged;
    for (QList<QWidget *> captions : together + CaptionColumns::of(window)) {
        for (auto other = merged.begin(); other != merged.end();) {
            const bool shares = std::any_of(other->cbegin(), other->cend(),
                                            [&captions](QWidget *caption) { return captions.contains(caption); });
            if (!shares) {
                ++other;
                continue;
            }
            for (QWidget *caption : std::as_const(*other)) {
                if (!captions.contains(caption))
                    captions << caption;
            }
            other = merged.erase(other);
        }
        std::sort(captions.begin(), captions.end());
        merged << captions;
    }
    QList<Group> now;
    for (const QList<QWidget *> &captions : std::as_const(merged)) {
        const auto kept = std::find_if(groups.cbegin(), groups.cend(),
                                       [&captions](const Group &group) { return group.captions == captions; });
        now << (kept != groups.cend() ? *kept : Group{captions});
    }
    groups = std::move(now);
}

bool LayoutPass::fitGroup(Group &group, const QList<QRect> &changed)
{
    const bool touched = std::any_of(group.captions.begin(), group.captions.end(), [&](const QWidget *caption) {
        return surroundings(caption, changed) == CaptionFit::Surroundings::Unknown;
    });
    // A caption alone shows at the size that fits it.
    if (group.captions.size() == 1)
        group.largest = 0;
    else if (group.largest == 0 || touched)
        group.largest = CaptionFit::fittingPixelsTogether(group.captions);
    bool fontsChanged = false;
    for (QWidget *caption : group.captions) {
        CaptionFit::setLargestPixels(caption, group.largest);
        fontsChanged = CaptionFit::fit(caption, surroundings(caption, changed)) || fontsChanged;
    }
    return fontsChanged;
}
