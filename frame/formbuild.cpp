#include "frame/formbuild.h"

#include "platform/grid.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVariant>

namespace gv {

namespace {

bool blanksOnly(const QString &text) { return !text.isEmpty() && text.trimmed().isEmpty(); }

// Selects a box's seeded blanks on focus and before a character or a paste, so typing replaces them. Blanks the
// user typed are text like any other.
class BlankReplacer : public QObject {
public:
    explicit BlankReplacer(QLineEdit *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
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
        if (watched != m_box || m_box->isReadOnly())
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
    QString m_typed; // the text as the user's last edit left it
};

} // namespace

void replaceBlanksOnTyping(QLineEdit *box)
{
    static const char *const bound = "gvReplacesBlanks";
    if (box->property(bound).toBool())
        return;
    box->setProperty(bound, true);
    new BlankReplacer(box);
}

void fitLabelFont(QLabel *label, const QFont &base)
{
    QFont font = base;
    const double room = label->contentsRect().width() - 1;
    while (font.pointSizeF() > 4 && QFontMetricsF(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void fitBoxToColumn(QLineEdit *box, int width)
{
    // QLineEdit's own limit; a width of 0 leaves its default.
    if (width > 0)
        box->setMaxLength(width);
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

QLineEdit *placeComputedBox(QWidget *parent, const QString &name, int x, int y, int width, int height,
                            int columnWidth)
{
    QLineEdit *box = placeBox(parent, name, x, y, width, height);
    box->setAlignment(Qt::AlignRight);
    setColors(box, kComputedCell);
    fitBoxToColumn(box, columnWidth);
    return box;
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

QPushButton *placeColouredButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                                 const QColor &back) {
    QPushButton *button = placeButton(parent, name, caption, x, y, width, 375);
    setColors(button, back);
    return button;
}

QCheckBox *placeCheck(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                      int height)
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
    if (text.isValid()) {
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(p);
}

} // namespace gv
