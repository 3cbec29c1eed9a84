#include "platform/messages.h"
#include "platform/messagefilter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <algorithm>

namespace gv {

namespace {

// The installed answering handler; empty while boxes are really shown.
Messages::Handler &installedHandler()
{
    static Messages::Handler handler;
    return handler;
}

std::vector<std::pair<QPointer<QObject>, std::function<void(const Messages::Box &)>>> &watchers()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<void(const Messages::Box &)>>> list;
    return list;
}

std::vector<std::pair<QPointer<QObject>, std::function<QString(const Messages::Box &)>>> &filters()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<QString(const Messages::Box &)>>> list;
    return list;
}

// A note goes on the status bar of the window it is said over, whole in the bar's tip; a window without one gets it in
// the log only, since a box would take the keys the note must leave to typing.
void showNote(const Messages::Box &box)
{
    QWidget *window = box.owner ? box.owner->window() : QApplication::activeWindow();
    QStatusBar *bar = window ? window->findChild<QStatusBar *>() : nullptr;
    if (!bar) {
        qWarning("note without a status bar: %s", qPrintable(box.text));
        return;
    }
    const QString line = QString(box.text).replace(u'\n', u' ');
    // The tip goes with the note, when it times out or another message takes its place.
    if (!bar->property("gvNoteTip").toBool()) {
        bar->setProperty("gvNoteTip", true);
        QObject::connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString &now) {
            if (now != bar->toolTip())
                bar->setToolTip(QString());
        });
    }
    bar->showMessage(line, Messages::kNoteMs);
    bar->setToolTip(line);
}

QMessageBox::Icon qtIcon(Messages::Icon icon)
{
    switch (icon) {
    case Messages::Icon::Information:
        return QMessageBox::Information;
    case Messages::Icon::Critical:
        return QMessageBox::Critical;
    case Messages::Icon::Warning:
        return QMessageBox::Warning;
    case Messages::Icon::Question:
        return QMessageBox::Question;
    case Messages::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a set, the first one being the default.
QList<QMessageBox::StandardButton> qtButtons(Messages::Buttons buttons)
{
    switch (buttons) {
    case Messages::Buttons::Ok:
        return {QMessageBox::Ok};
    case Messages::Buttons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case Messages::Buttons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case Messages::Buttons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

// Set when the program ends at the desktop's request.
bool endingNow = false;

bool headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

Messages::Answer Messages::defaultAnswer(Buttons buttons)
{
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

Messages::Answer Messages::wayOut(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

Messages::Handler Messages::setHandler(Handler handler)
{
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

namespace {

// The text with a break allowed between the letters of every word wider than `across` pixels (a long file name), so
// that it wraps inside the box rather than running past the screen's edge; other words wrap at their blanks.
QString breakableWords(const QString &text, const QFontMetrics &fm, int across)
{
    static const QRegularExpression blanks(QStringLiteral("(\\s+)"));
    QString out;
    qsizetype at = 0;
    auto word = [&](QStringView w) {
        if (fm.horizontalAdvance(w.toString()) <= across) {
            out += w;
            return;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, w.toString());
        qsizetype from = 0;
        for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
            if (from > 0)
                out += QChar(0x200B);
            out += w.mid(from, to - from);
            from = to;
        }
    };
    for (auto it = blanks.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        word(QStringView(text).mid(at, m.capturedStart() - at));
        out += m.captured();
        at = m.capturedEnd();
    }
    word(QStringView(text).mid(at));
    return out;
}

} // namespace

std::unique_ptr<QMessageBox> Messages::dialog(QWidget *owner, const QString &title, const QString &text, Icon icon,
                                              Buttons buttons, int rows)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    auto dialog =
        std::make_unique<QMessageBox>(qtIcon(icon), title.isEmpty() ? QGuiApplication::applicationDisplayName() : title,
                                      shown, QMessageBox::NoButton, owner);
    dialog->setTextFormat(Qt::PlainText);
    const auto list = qtButtons(buttons);
    for (QMessageBox::StandardButton b : list)
        dialog->addButton(b);
    dialog->setDefaultButton(list.front());

    // The height the text may take: the screen's less room for the title bar, the margins, the buttons and the
    // opened details. A long text wraps at half the screen's width (at most 500 pixels) less the icon's column.
    const QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics fm(dialog->font());
    const int room = rows > 0 ? std::min(free.height() - 260, rows * fm.lineSpacing()) : free.height() - 260;
    const int across = std::max(200, std::min(free.width() / 2, 500) - 100);
    const QString whole = shown;
    shown = breakableWords(shown, fm, across);
    dialog->setText(shown);
    const auto height = [&](const QString &part) {
        return fm.boundingRect(QRect(0, 0, across, 1 << 24), Qt::TextWordWrap, part).height();
    };
    if (height(shown) <= room)
        return dialog;
    const QStringList lines = shown.split(u'\n');
    // As many first lines as fit with the closing line, found by halving.
    const auto cut = [&](qsizetype kept) {
        return QStringList(lines.mid(0, kept)).join(u'\n') +
               (lines.size() - kept == 1
                    ? QStringLiteral("\n... and 1 more line: Show Details... shows the whole message.")
                    : QStringLiteral("\n... and %1 more lines: Show Details... shows the whole message.")
                          .arg(lines.size() - kept));
    };
    qsizetype low = 0, high = lines.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (height(cut(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    QString kept = cut(low);
    // A first line too long to stand whole with the closing line shows as many of its words as fit, so the box
    // always starts with its first cause.
    if (low == 0) {
        const QStringList words = lines.front().split(u' ');
        const auto part = [&](qsizetype kept) {
            return QStringList(words.mid(0, kept)).join(u' ') + QStringLiteral(" ...") +
                   QStringLiteral("\n... Show Details... shows the whole message.");
        };
        qsizetype few = 0, many = words.size() - 1;
        while (few < many) {
            const qsizetype mid = (few + many + 1) / 2;
            if (height(part(mid)) <= room)
                few = mid;
            else
                many = mid - 1;
        }
        kept = part(few);
    }
    dialog->setText(kept);
    dialog->setDetailedText(whole);
    return dialog;
}

Messages::Answer Messages::show(const QString &title, const QString &text, Icon icon, Buttons buttons)
{
    return show(nullptr, title, text, icon, buttons);
}

void Messages::warn(QWidget *parent, const QStringList &lines, const QString &title)
{
    // Steps that find one cause each say it: the box says it once.
    QStringList once = lines;
    once.removeDuplicates();
    if (!once.isEmpty())
        show(parent, Box{title, once.join(u'\n'), Icon::Exclamation, Buttons::Ok, nullptr, kWarningRows});
}

QWidget *Messages::ownerFor(QWidget *parent)
{
    QWidget *owner = parent ? parent->window() : QApplication::activeWindow();
    // A window the parent's window opened and the user works in takes the box, so that it comes in front of the
    // window it answers.
    if (QWidget *active = QApplication::activeWindow(); owner && active && active != owner)
        for (QWidget *w = active->parentWidget(); w; w = w->parentWidget())
            if (w->window() == owner)
                return active;
    return owner;
}

Messages::Answer Messages::show(QWidget *parent, const QString &title, const QString &text, Icon icon, Buttons buttons)
{
    return show(parent, Box{title, text, icon, buttons});
}

Messages::Answer Messages::show(QWidget *parent, Box box)
{
    box.owner = ownerFor(parent);
    const QString title = box.title;
    const Buttons buttons = box.buttons;
    if (endingNow)
        return wayOut(buttons);
    if (buttons == Buttons::Ok && !box.text.isEmpty()) {
        auto &kept = filters();
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](const auto &f) { return f.first.isNull(); }),
                   kept.end());
        for (const auto &f : std::vector(kept))
            if (f.first && !box.text.isEmpty())
                box.text = f.second(box);
        if (box.text.isEmpty())
            return Answer::Ok;
    }
    auto &seen = watchers();
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](const auto &w) { return w.first.isNull(); }), seen.end());
    for (const auto &watcher : std::vector(seen))
        if (watcher.first)
            watcher.second(box);
    if (installedHandler())
        return installedHandler()(box);
    if (box.note) {
        showNote(box);
        return Answer::Ok;
    }
    // Nobody can press a button on a headless display: say so in the log and take the default.
    if (headless()) {
        qWarning("message box on a headless display, answered by default: %s: %s", qPrintable(title),
                 qPrintable(box.text));
        return defaultAnswer(buttons);
    }
    return ask(box);
}

void filterMessages(QObject *context, std::function<QString(const Messages::Box &)> keep)
{
    filters().emplace_back(context, std::move(keep));
}

void Messages::watch(QObject *context, std::function<void(const Box &)> seen)
{
    watchers().emplace_back(context, std::move(seen));
}

Messages::Answer Messages::ask(const Box &box)
{
    const std::unique_ptr<QMessageBox> shown = dialog(box.owner, box.title, box.text, box.icon, box.buttons, box.rows);
    shown->exec();

    switch (shown->standardButton(shown->clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return wayOut(box.buttons);
    }
}

bool Messages::ending()
{
    return endingNow;
}

void Messages::setEnding(bool on)
{
    endingNow = on;
}

MessageCapture::MessageCapture()
{
    m_previous = Messages::setHandler([this](const Messages::Box &box) {
        m_boxes.push_back(box);
        // A note asks nothing: the answers queued are for the boxes.
        if (m_answers.empty() || box.note)
            return Messages::defaultAnswer(box.buttons);
        const Messages::Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

MessageCapture::~MessageCapture()
{
    Messages::setHandler(std::move(m_previous));
}

} // namespace gv
