#include "frame/form/formbuild.h"

#include "platform/grid.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QVariant>

#include <climits>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace gv {

namespace {

bool blanksOnly(const QString &text)
{
    return !text.isEmpty() && text.trimmed().isEmpty();
}

// The widget that takes the focus and the keys for a box: an editable combo box for its text, which it hands its
// focus and key events directly (past the text's own event filters); the box itself otherwise.
QWidget *focusOwner(QLineEdit *box)
{
    auto *combo = qobject_cast<QComboBox *>(box->parentWidget());
    return combo && combo->lineEdit() == box ? static_cast<QWidget *>(combo) : box;
}

// Selects a box's seeded blanks on focus and before a character or a paste, so typing replaces them. Blanks the
// user typed are text like any other.
class BlankReplacer : public QObject {
public:
    explicit BlankReplacer(QLineEdit *box) : QObject(box), m_box(box), m_owner(focusOwner(box))
    {
        box->installEventFilter(this);
        if (m_owner != box)
            m_owner->installEventFilter(this);
        // A user's edit emits textEdited and textChanged with the same text; a text set by the program only
        // textChanged, which forgets the user's text when it differs.
        connect(box, &QLineEdit::textEdited, this, [this](const QString &text) { m_typed = text; });
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (text != m_typed)
                m_typed.clear();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched != m_box && watched != m_owner) || m_box->isReadOnly())
            return false;
        if (event->type() == QEvent::FocusIn && seeded()) {
            m_box->selectAll();
            // A mouse press places the cursor after the focus arrives; select again once it is done.
            QTimer::singleShot(0, this, [this] {
                if (m_box->hasFocus() && seeded())
                    m_box->selectAll();
            });
        } else if (event->type() == QEvent::KeyPress && seeded()) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString typed = key->text();
            if ((!typed.isEmpty() && typed.at(0).isPrint()) || key->matches(QKeySequence::Paste))
                m_box->selectAll(); // the box's own handler then replaces the selection
        }
        return false;
    }

private:
    bool seeded() const { return blanksOnly(m_box->text()) && m_box->text() != m_typed; }

    QLineEdit *m_box;
    QWidget *m_owner;
    QString m_typed; // the text as the user's last edit left it
};

// The user's arrival in a box selects its whole text, so the first character typed replaces it: the press that
// brings the focus (or the first press after the program placed the box) keeps it selected instead of placing a
// cursor, and a double-click selects the whole value rather than one word.
class ArrivalSelector : public QObject {
public:
    ArrivalSelector(QLineEdit *box, bool everyRoute)
        : QObject(box), m_box(box), m_owner(focusOwner(box)), m_everyRoute(everyRoute)
    {
        setObjectName(QStringLiteral("gvArrival"));
        box->installEventFilter(this);
        if (m_owner != box)
            m_owner->installEventFilter(this);
    }

    // The box was placed on a new text: the next press keeps it selected.
    void arrive()
    {
        m_box->selectAll();
        m_pressArrival = true;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched != m_box && watched != m_owner) || m_box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::MouseFocusReason || (m_everyRoute && !m_box->isModified()))
                arrive();
            return false;
        }
        case QEvent::KeyPress:
            m_pressArrival = false;
            return false;
        case QEvent::MouseButtonPress:
            // A press on a combo box's arrow opens its list as usual.
            if (watched != m_box || !m_pressArrival || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            m_pressArrival = false;
            m_swallowRelease = true;
            m_box->selectAll();
            return true;
        case QEvent::MouseButtonRelease:
            return watched == m_box && std::exchange(m_swallowRelease, false);
        case QEvent::MouseButtonDblClick:
            if (watched != m_box || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            m_pressArrival = false;
            m_swallowRelease = true;
            m_box->selectAll();
            return true;
        default:
            return false;
        }
    }

private:
    QLineEdit *m_box;
    QWidget *m_owner;
    bool m_everyRoute;
    bool m_pressArrival = false;   // the next press is the one that arrives
    bool m_swallowRelease = false; // the release of a press taken here
};

// Refuses any edit that would make the box longer than its column keeps; the box reverts the edit whole. A text
// kept after a refusal is stored (Enter, Tab, leaving the box) with the note on screen again, so that a value cut
// short of what was typed never stands without it.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit *box, int width, BoxWidth counts)
        : QValidator(box), m_box(box), m_width(width), m_counts(counts)
    {
        setObjectName(QStringLiteral("gvLengthLimit"));
        // The box reports a too-long text the program sets as rejected too; that one stays whole and unmodified,
        // while the user's refused edit is still in the box's history when the signal comes.
        connect(box, &QLineEdit::inputRejected, this, [this] {
            if (m_width > 0 && m_box->isModified()) {
                m_refused = true;
                showNote();
            }
        });
        connect(box, &QLineEdit::textEdited, this, [this] { m_refused = false; });
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!m_box->isModified())
                m_refused = false;
        });
        box->installEventFilter(this);
    }
    State validate(QString &input, int &) const override
    {
        const qsizetype length = m_counts == BoxWidth::Trimmed ? input.trimmed().size() : input.size();
        return m_width > 0 && length > m_width ? Invalid : Acceptable;
    }
    int width() const { return m_width; }
    void setWidth(int width, BoxWidth counts)
    {
        m_width = width;
        m_counts = counts;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || !m_refused)
            return false;
        bool storing = false;
        if (event->type() == QEvent::KeyPress) {
            const auto *press = static_cast<QKeyEvent *>(event);
            const int key = press->key();
            // The cell editor stores on the keys that move it as well; Esc drops the typing, cut or not.
            const bool moves =
                key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
                key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                ((key == Qt::Key_Home || key == Qt::Key_End) && press->modifiers().testFlag(Qt::ControlModifier));
            storing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                      (moves && m_box->property("gvCellEditor").toBool());
            if (key == Qt::Key_Escape)
                m_refused = false;
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            storing = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                      reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        }
        if (storing)
            m_refused = false;
        // Shown once the key or press that stores is done, so that the press does not take it away again (an editor
        // moved on to another cell by then keeps the note of the cell it stored in).
        if (storing && m_width > 0)
            QTimer::singleShot(0, this, [this, note = note()] {
                // Typing dropped with its hidden editor ("Stop") needs no word, nor a box gone out of sight.
                if (m_box->isVisible())
                    showInputNote(m_box, note);
            });
        return false;
    }

private:
    QString note() const { return QStringLiteral("%1: at most %2 characters").arg(boxCaption(m_box)).arg(m_width); }
    void showNote()
    {
        if (m_width > 0)
            showInputNote(m_box, note());
    }

    QLineEdit *m_box;
    int m_width;
    BoxWidth m_counts;
    bool m_refused = false; // the user's last edit of the box was refused
};

// The box's length limit, found by its name: a box may hold another validator (a specimen number's digits), and a
// class of this file has no meta-object of its own to tell them apart by.
LengthLimit *lengthLimitOf(const QLineEdit *box)
{
    return static_cast<LengthLimit *>(
        box->findChild<QValidator *>(QStringLiteral("gvLengthLimit"), Qt::FindDirectChildrenOnly));
}

QString &latestNote()
{
    static QString note;
    return note;
}

QString cleanCaption(QString text)
{
    text.remove(u'&');
    text = text.simplified();
    while (text.endsWith(u':') || text.endsWith(u'='))
        text.chop(1);
    return text.trimmed();
}

} // namespace

void limitBoxLength(QLineEdit *box, int width, BoxWidth counts)
{
    // QLineEdit's own maximum cuts a pasted or set text without a word: the limit is the validator's instead.
    box->setMaxLength(32767);
    if (auto *limit = lengthLimitOf(box)) {
        limit->setWidth(width, counts);
        return;
    }
    if (width > 0)
        box->setValidator(new LengthLimit(box, width, counts));
}

int boxLengthLimit(const QLineEdit *box)
{
    const auto *limit = lengthLimitOf(box);
    return limit ? limit->width() : 0;
}

void setBoxCaption(QWidget *box, const QString &caption)
{
    box->setProperty("gvCaption", caption);
}

QString boxCaption(const QWidget *box)
{
    const QString set = box->property("gvCaption").toString();
    if (!set.isEmpty())
        return cleanCaption(set);
    const QWidget *owner = box;
    // A combo's own box is named by the combo's caption.
    if (box->parentWidget() && !box->parentWidget()->inherits("QGroupBox") &&
        box->parentWidget()->inherits("QComboBox"))
        owner = box->parentWidget();
    const QWidget *parent = owner->parentWidget();
    if (!parent)
        return owner->objectName();
    const QRect at = owner->geometry();
    const QLabel *beside = nullptr, *above = nullptr;
    int besideGap = INT_MAX, aboveGap = INT_MAX;
    for (const QLabel *label : parent->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text().trimmed().isEmpty() || label->isHidden())
            continue;
        const QRect l = label->geometry();
        const bool sameLine = l.top() < at.bottom() && l.bottom() > at.top();
        if (sameLine && l.left() < at.left() && at.left() - l.right() < besideGap) {
            besideGap = at.left() - l.right();
            beside = label;
        }
        const bool sameColumn = l.left() < at.right() && l.right() > at.left();
        if (sameColumn && l.bottom() <= at.top() + 2 && at.top() - l.bottom() < aboveGap) {
            aboveGap = at.top() - l.bottom();
            above = label;
        }
    }
    if (beside)
        return cleanCaption(beside->text());
    if (above)
        return cleanCaption(above->text());
    for (const QWidget *w = parent; w; w = w->parentWidget())
        if (const auto *frame = qobject_cast<const QGroupBox *>(w); frame && !frame->title().trimmed().isEmpty())
            return cleanCaption(frame->title());
    return owner->objectName();
}

namespace {

// The note below a box that refused an edit. It stays, however long the user looks at what the box kept, until the
// box's next key (a key refused again shows it again), the box losing the focus, or a mouse press anywhere; the
// release of the refused key itself (a paste's V) leaves it.
class InputNoteTip : public QLabel {
public:
    InputNoteTip() : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
    {
        setObjectName(QStringLiteral("gvInputNote"));
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(2);
    }
    void showBelow(QWidget *box, const QString &note)
    {
        if (m_box)
            m_box->removeEventFilter(this);
        m_box = box;
        box->installEventFilter(this);
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
        setText(note);
        adjustSize();
        move(box->mapToGlobal(QPoint(0, box->height())));
        show();
        raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The note goes as the user goes on: any key or press, its box losing the focus or going out of sight (a tab
        // switch), its window closing.
        const QEvent::Type type = event->type();
        if (isVisible() &&
            (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
             (watched == m_box && (type == QEvent::FocusOut || type == QEvent::Hide || type == QEvent::Destroy))))
            hide();
        return QLabel::eventFilter(watched, event);
    }
    void hideEvent(QHideEvent *event) override
    {
        qApp->removeEventFilter(this);
        QLabel::hideEvent(event);
    }

private:
    QPointer<QWidget> m_box;
};

} // namespace

void showInputNote(QWidget *box, const QString &note)
{
    latestNote() = note;
    QApplication::beep();
    static QPointer<InputNoteTip> tip;
    if (!tip)
        tip = new InputNoteTip;
    tip->showBelow(box, note);
}

QString inputNote()
{
    return latestNote();
}

void clearInputNote()
{
    latestNote().clear();
}

namespace {

// Steps a box's font down while its text runs wider than the box, and back up when it fits again. A text no readable
// size shows whole shows its beginning whenever the box is not being typed in, and the whole of it in the box's tip.
class WholeTextKeeper : public QObject {
public:
    explicit WholeTextKeeper(QLineEdit *box) : QObject(box), m_box(box), m_base(box->font())
    {
        m_applied = m_base;
        connect(box, &QLineEdit::textChanged, this, [this] { fit(); });
        // The program selecting the text it set or moving its cursor (a box placed on a new value) would scroll to
        // its end; keys reaching the box while it lacks the focus are left where they type.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] { showStart(!m_box->isModified()); });
        connect(box, &QLineEdit::selectionChanged, this, [this] { showStart(!m_box->isModified()); });
        box->installEventFilter(this);
        // A text cut at the box's end shows so: an ellipsis stands over the box's last character place while the box
        // is not being typed in.
        m_mark = new QLabel(QString(QChar(0x2026)), box);
        m_mark->setObjectName(QStringLiteral("gvCutMark"));
        m_mark->setAutoFillBackground(true);
        m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_mark->hide();
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::Resize)
            fit();
        if (watched == m_box && event->type() == QEvent::FocusOut)
            showStart(true);
        if (watched == m_box && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
                                 event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange))
            QTimer::singleShot(0, this, [this] { placeMark(); });
        return false;
    }

private:
    void fit()
    {
        // A font the program set since the last fit is the new base size.
        if (m_box->font() != m_applied)
            m_base = m_box->font();
        const double room = boxTextRoom(m_box);
        const QString text = m_box->text().trimmed();
        QFont font = m_base;
        // The box draws its text with a pixel for the cursor after it.
        const auto wide = [&](const QFont &f) {
            return std::ceil(QFontMetricsF(f).horizontalAdvance(text)) + 1 > room;
        };
        while (font.pointSizeF() - 0.25 >= kSmallestBoxPointSize && wide(font))
            font.setPointSizeF(font.pointSizeF() - 0.25);
        m_applied = font;
        if (m_box->font() != font)
            m_box->setFont(font);
        m_cut = wide(font);
        if (m_cut || m_box->toolTip() == m_tip) {
            m_tip = m_cut ? m_box->text() : QString();
            m_box->setToolTip(m_tip);
        }
        showStart(!m_box->isModified());
        placeMark();
    }
    void placeMark()
    {
        const bool shown = m_cut && !m_box->hasFocus();
        if (shown) {
            m_mark->setFont(m_box->font());
            m_mark->setPalette(m_box->palette());
            m_mark->setBackgroundRole(QPalette::Base);
            m_mark->setForegroundRole(QPalette::Text);
            const QRect inside = m_box->contentsRect();
            const int width = QFontMetrics(m_box->font()).horizontalAdvance(m_mark->text()) + 2;
            m_mark->setGeometry(inside.right() - width - 1, inside.top() + 1, width, inside.height() - 2);
            m_mark->raise();
        }
        m_mark->setVisible(shown);
    }
    // Outside typing, a text wider than the box shows from its first character: its cursor goes to the start, a
    // whole selection staying whole.
    void showStart(bool wanted)
    {
        if (!wanted || !m_cut || m_box->hasFocus() || m_box->cursorPosition() == 0)
            return;
        const int length = int(m_box->text().size());
        if (m_box->selectedText().size() == length)
            m_box->setSelection(length, -length);
        else
            m_box->setCursorPosition(0);
    }

    QLineEdit *m_box;
    QFont m_base;
    QFont m_applied;
    QString m_tip; // the whole text the keeper put in the box's tip
    bool m_cut = false;
    QLabel *m_mark = nullptr; // the ellipsis over a cut text's end
};

} // namespace

int boxTextRoom(const QLineEdit *box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    const QMargins m = box->textMargins();
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).width() - m.left() - m.right() - 4;
}

void keepTextWhole(QLineEdit *box)
{
    static const char *const bound = "gvKeepsTextWhole";
    if (box->property(bound).toBool())
        return;
    box->setProperty(bound, true);
    new WholeTextKeeper(box);
}

void replaceBlanksOnTyping(QLineEdit *box)
{
    static const char *const bound = "gvReplacesBlanks";
    if (box->property(bound).toBool())
        return;
    box->setProperty(bound, true);
    new BlankReplacer(box);
}

void replaceOnArrival(QLineEdit *box, bool everyRoute)
{
    static const char *const bound = "gvReplacesOnArrival";
    if (box->property(bound).toBool())
        return;
    box->setProperty(bound, true);
    new ArrivalSelector(box, everyRoute);
}

void markArrival(QLineEdit *box)
{
    if (auto *selector = box->findChild<QObject *>(QStringLiteral("gvArrival"), Qt::FindDirectChildrenOnly))
        static_cast<ArrivalSelector *>(selector)->arrive();
    else
        box->selectAll();
}

void fitLabelFont(QLabel *label, const QFont &base)
{
    QFont font = base;
    const double room = label->contentsRect().width() - 1;
    while (font.pointSizeF() > 4 && QFontMetricsF(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void fitBoxToColumn(QLineEdit *box, int width, const QString &caption, BoxWidth counts)
{
    limitBoxLength(box, width, counts);
    if (!caption.isEmpty())
        setBoxCaption(box, caption);
    replaceBlanksOnTyping(box);
}

QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

QLabel *placeLabel(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    // A fixed box instead of measuring the caption: measuring every caption would slow the form's start.
    auto *label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(x, y, width > 0 ? width : 3300, height > 0 ? height : 255));
    return label;
}

QLineEdit *placeBox(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(x, y, width, height));
    return box;
}

namespace {

// Typing into a date box: a press selects the section it lands on (the box alone leaves the cursor inside it, so
// typed digits were refused). The day and the month take their digits here, as numbers: a digit that makes no day or
// month of the date shown is refused with a note and nothing moves on into the next section; two digits that make
// one move on. A year is typed whole: a year of fewer than four digits left by any key or press is refused with a
// note, and the box shows the year it had.
class DateTyping : public QObject {
public:
    explicit DateTyping(QDateEdit *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        if (auto *edit = box->findChild<QLineEdit *>())
            edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (watched != m_box)
                leaveSection();
            return false;
        case QEvent::MouseButtonRelease:
            if (watched != m_box)
                QTimer::singleShot(0, this, [this] {
                    m_digits.clear();
                    m_pending = false;
                    m_yearDigits.clear();
                    if (m_box->hasFocus())
                        m_box->setSelectedSection(m_box->currentSection());
                });
            return false;
        case QEvent::FocusIn:
            m_digits.clear();
            m_pending = false;
            m_yearDigits.clear();
            return false;
        case QEvent::FocusOut:
            if (watched == m_box)
                leaveSection();
            return false;
        case QEvent::KeyPress:
            return watched == m_box && key(*static_cast<QKeyEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool key(const QKeyEvent &press)
    {
        const QString text = press.text();
        const bool digit =
            text.size() == 1 && text.at(0).isDigit() && !(press.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const QDateTimeEdit::Section section = m_box->currentSection();
        if (digit && (section == QDateTimeEdit::DaySection || section == QDateTimeEdit::MonthSection))
            return dayOrMonthDigit(section, text);
        // The box itself takes the year's digits, silently refusing one that makes no year it takes: the digits typed
        // are kept to name them if the year is left short.
        if (digit && section == QDateTimeEdit::YearSection) {
            m_yearDigits = (m_yearDigits.size() >= 4 ? QString() : m_yearDigits) + text;
            return false;
        }
        // Keys that end the typing of a section: a short year or a lone 0 is refused before the box moves on.
        switch (press.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Slash:
        case Qt::Key_Space:
        case Qt::Key_Minus:
        case Qt::Key_Period:
            leaveSection();
            break;
        default:
            break;
        }
        return false;
    }

    // A digit typed into the day or the month.
    bool dayOrMonthDigit(QDateTimeEdit::Section section, const QString &digit)
    {
        const bool day = section == QDateTimeEdit::DaySection;
        const QString typed = m_digits + digit;
        m_box->setSelectedSection(section);
        // A first digit that a second may follow (0 to 3 of a day, 0 or 1 of a month) waits for it: the date stays as
        // it was until the number is whole, so 11 typed as a month never passes through January.
        if (typed.size() == 1)
            m_before = m_box->date();
        if (typed.size() == 1 && typed.at(0) <= QChar(day ? u'3' : u'1')) {
            m_digits = typed;
            m_pending = true;
            return true;
        }
        return applyDayOrMonth(section, typed);
    }

    // The day or month number typed, set into the date when it makes one; true (the key is used) either way.
    bool applyDayOrMonth(QDateTimeEdit::Section section, const QString &typed)
    {
        const bool day = section == QDateTimeEdit::DaySection;
        const int number = typed.toInt();
        // A number refused leaves the date as it was before its first digit.
        if (typed.size() == 2 && m_before.isValid() && m_box->date() != m_before)
            m_box->setDate(m_before);
        const QDate at = m_box->date();
        m_pending = false;
        m_digits.clear();
        const int year = at.year();
        const int month = day ? at.month() : number;
        const QDate wanted = day ? QDate(year, month, number) : QDate(year, month, at.day());
        if (!wanted.isValid()) {
            const QLocale english(QLocale::English, QLocale::UnitedStates);
            QString why;
            if (day)
                why = QStringLiteral("%1 is not a day of %2: the day stays %3.")
                          .arg(typed, english.toString(at, QStringLiteral("MMMM yyyy")))
                          .arg(at.day());
            else if (number < 1 || number > 12)
                why = QStringLiteral("%1 is not a month (1 to 12): the month stays %2.")
                          .arg(typed, english.monthName(at.month()));
            else
                why = QStringLiteral("%1 %2 has no day %3: the date stays %4. Type the day first.")
                          .arg(english.monthName(number))
                          .arg(year)
                          .arg(at.day())
                          .arg(english.toString(at, QStringLiteral("d MMMM yyyy")));
            refuse(why);
            return true;
        }
        m_box->setDate(wanted);
        if (typed.size() == 2) {
            m_box->setCurrentSection(day ? QDateTimeEdit::MonthSection : QDateTimeEdit::YearSection);
            m_box->setSelectedSection(m_box->currentSection());
        } else {
            m_digits = typed;
            m_box->setSelectedSection(section);
        }
        return true;
    }

    // The user leaves the section or the box: a short year or a lone 0 typed there is refused aloud.
    void leaveSection()
    {
        // A digit typed in the section left stays there: the next section's digits begin anew. One still waiting for a
        // second is the number typed.
        const QString digits = std::exchange(m_digits, QString());
        const bool pending = std::exchange(m_pending, false);
        if (pending && digits != QLatin1String("0")) {
            const QDateTimeEdit::Section section = m_box->currentSection();
            if (section == QDateTimeEdit::DaySection || section == QDateTimeEdit::MonthSection)
                applyDayOrMonth(section, digits);
            m_digits.clear();
        } else if (digits == QLatin1String("0")) {
            refuse(QStringLiteral("0 is not a day or a month: the date stays %1.")
                       .arg(QLocale(QLocale::English, QLocale::UnitedStates)
                                .toString(m_box->date(), QStringLiteral("d MMMM yyyy"))));
        }
        const QString year = m_box->sectionText(QDateTimeEdit::YearSection).trimmed();
        const QString typed = m_yearDigits.isEmpty() ? year : m_yearDigits;
        m_yearDigits.clear();
        if (year.size() == 4 || m_box->sectionCount() == 0)
            return;
        const QDate kept = m_box->date();
        // The box shows its date again in full.
        m_box->setDate(kept);
        refuse(QStringLiteral("A year is typed with its four digits: \"%1\" is not a year, the year stays %2.")
                   .arg(typed)
                   .arg(kept.year()));
    }

    void refuse(const QString &why)
    {
        // Shown once the key or press is done, so that its own handling does not take the note away again.
        QTimer::singleShot(0, this, [this, note = QStringLiteral("%1: %2").arg(boxCaption(m_box), why)] {
            showInputNote(m_box, note);
        });
    }

    QDateEdit *m_box;
    QString m_digits;       // the digits typed into the day or month since the box last took it
    bool m_pending = false; // m_digits is a first digit not yet set into the date
    QDate m_before;         // the date as it was before the first digit of the number being typed
    QString m_yearDigits;   // the digits typed into the year since the box last showed a whole one
};

} // namespace

QDateEdit *placeDateBox(QWidget *parent, const QString &name)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    box->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    box->setCalendarPopup(true);
    new DateTyping(box);
    return box;
}

QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                         int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(twipsRect(x, y, width, height));
    return button;
}

QStringList boxTexts(std::span<QLineEdit *const> boxes)
{
    QStringList texts;
    for (QLineEdit *box : boxes)
        texts << box->text();
    return texts;
}

void setBoxTexts(std::span<QLineEdit *const> boxes, const QStringList &values)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(values.value(qsizetype(i)));
}

QLineEdit *placeComputedBox(QWidget *parent, const QString &name, int x, int y, int width, int height, int columnWidth)
{
    QLineEdit *box = placeBox(parent, name, x, y, width, height);
    box->setAlignment(Qt::AlignRight);
    setColors(box, kComputedCell);
    fitBoxToColumn(box, columnWidth);
    return box;
}

void makeComputedBox(QLineEdit *box)
{
    box->setReadOnly(true);
    // A press gives it the focus, so its text can be selected and copied and the keys typed next reach no other
    // box; Tab passes it by.
    box->setFocusPolicy(Qt::ClickFocus);
    // Drawn as computed unless the form gave it a colour of its own.
    const QColor back = box->palette().color(QPalette::Base);
    if (back == QColor(Qt::white) || back == QApplication::palette(box).color(QPalette::Base))
        setColors(box, kComputedCell);
}

namespace {

// Runs its routine when a watched box loses the focus or takes Enter; never while its window is being destroyed.
class LeaveWatch : public QObject {
public:
    LeaveWatch(QObject *parent, std::function<void()> compute) : QObject(parent), m_compute(std::move(compute)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn && box) {
            // The window's own class, whole while the user works in it.
            m_window = &typeid(*box->window());
        } else if (event->type() == QEvent::FocusOut) {
            // A window whose class is no longer its own is being destroyed past the form that owns the routine (the
            // focus leaves its box as the window goes): the routine would reach members already gone.
            if (!box || !m_window || typeid(*box->window()) == *m_window)
                m_compute();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_compute();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_compute;
    const std::type_info *m_window = nullptr;
};

} // namespace

void computeWhenLeft(std::span<QLineEdit *const> inputs, const std::function<void()> &compute)
{
    if (inputs.empty())
        return;
    auto *watch = new LeaveWatch(inputs.front(), compute);
    for (QLineEdit *box : inputs)
        box->installEventFilter(watch);
}

QLabel *placeBlueLabel(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    QLabel *label = placeLabel(parent, caption, x, y, width, height);
    setColors(label, QColor(), kCaptionBlue);
    return label;
}

ReadingsGrid *placeGrid(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *grid = new ReadingsGrid(parent);
    grid->setObjectName(name);
    grid->setGeometry(twipsRect(x, y, width, height));
    return grid;
}

ReadingsGrid *placeFixedGrid(QWidget *parent, const QString &name, int x, int y, int width, int height, int rows,
                             int cols, int fixedRows, int fixedCols)
{
    ReadingsGrid *grid = placeGrid(parent, name, x, y, width, height);
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(fixedRows);
    grid->setFixedCols(fixedCols);
    grid->setScrollBars(GridScrollBars::None);
    grid->setWordWrap(false);
    return grid;
}

void useFormColours(ReadingsGrid *grid, const QWidget *form)
{
    const QPalette plain = form->palette();
    grid->setPalette(plain);
    grid->setForeColor(plain.color(QPalette::Text));
    grid->setForeColorFixed(plain.color(QPalette::ButtonText));
}

QPushButton *placeColouredButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                                 const QColor &back)
{
    QPushButton *button = placeButton(parent, name, caption, x, y, width, 375);
    setColors(button, back);
    return button;
}

QCheckBox *placeCheck(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width, int height)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(x, y, width, height));
    return box;
}

QGroupBox *placeFrame(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setGeometry(twipsRect(x, y, width, height));
    return frame;
}

void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette p = widget->palette();
    if (background.isValid()) {
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    // The text colour is the enabled control's: a greyed one keeps the grey text that tells it is greyed.
    if (text.isValid())
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                p.setColor(group, role, text);
    widget->setPalette(p);
}

} // namespace gv
