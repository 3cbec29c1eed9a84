#pragma once
// Places controls on a form the way the programs lay them out: positions and sizes in twips (15 per pixel).
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QFont;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gv {

class ReadingsGrid;

inline constexpr int kTwipsPerPixel = 15;

// A rectangle given in twips, in pixels.
QRect twipsRect(int x, int y, int width, int height);

// A label with its caption at (x, y) twips, 3300 twips wide unless a width is given.
QLabel *placeLabel(QWidget *parent, const QString &caption, int x, int y, int width = 0, int height = 0);
// A label whose caption keeps to its place: its font, `base` at the start, is made smaller in quarter points while
// the caption runs wider than the label (not below 4 points).
void fitLabelFont(QLabel *label, const QFont &base);
// A single-line text box named name at (x, y) with the size in twips.
QLineEdit *placeBox(QWidget *parent, const QString &name, int x, int y, int width, int height);
// A box the program fills: right-aligned on the computed colour, taking at most the `columnWidth` characters its
// "text(n)" column keeps.
QLineEdit *placeComputedBox(QWidget *parent, const QString &name, int x, int y, int width, int height, int columnWidth);
// A box the program works out from other inputs, drawn on the computed colour (unless it has a colour of its own):
// it takes no typing and Tab passes it by; a press gives it the focus, so its text can be selected and copied.
void makeComputedBox(QLineEdit *box);
// Runs `compute` whenever one of `inputs` is left by any route: Enter, Tab, Shift+Tab, a click elsewhere; never as
// the window closes past the form whose members `compute` reaches.
void computeWhenLeft(std::span<QLineEdit *const> inputs, const std::function<void()> &compute);
// A label with its caption in blue.
QLabel *placeBlueLabel(QWidget *parent, const QString &caption, int x, int y, int width = 0, int height = 0);
// A readings grid named name at (x, y) with the size in twips.
ReadingsGrid *placeGrid(QWidget *parent, const QString &name, int x, int y, int width, int height);
// The same of `rows` x `cols` cells with `fixedRows` heading rows and `fixedCols` heading columns, sized to show every
// cell: no scroll bars, no word wrap.
ReadingsGrid *placeFixedGrid(QWidget *parent, const QString &name, int x, int y, int width, int height, int rows,
                             int cols, int fixedRows = 1, int fixedCols = 1);
// The grid takes the colours of `form` (where only its frame's caption is coloured).
void useFormColours(ReadingsGrid *grid, const QWidget *form);
// The boxes' texts, in order.
QStringList boxTexts(std::span<QLineEdit *const> boxes);
// Shows values[i] in boxes[i] (a missing value empties its box).
void setBoxTexts(std::span<QLineEdit *const> boxes, const QStringList &values);
// The smallest font a box's text steps down to.
inline constexpr double kSmallestBoxPointSize = 7;
// A box whose whole text stays in view: while its text runs wider than the box, its font steps down in quarter
// points (not below 7 point); it returns to the box's own size when the text fits again. A text too wide even at 7
// point is never cut at its front: outside typing the box shows its first characters and the whole text in its tip.
void keepTextWhole(QLineEdit *box);
// The pixels a box has across for its text: its contents less the frame, the text margins and the 2-pixel margins a
// line edit keeps on both sides.
int boxTextRoom(const QLineEdit *box);
// A box whose text is blanks only (the seeded "   ") has them replaced by the first character typed or pasted,
// and shows them selected when it takes the focus.
void replaceBlanksOnTyping(QLineEdit *box);
// The user's arrival in the box selects its whole text, so the first character typed replaces it: a press that
// brings the focus, a double-click (the whole value, never one word), Tab and Shift+Tab. With `everyRoute`, the focus
// coming back by any other route (a tab switch, a message box closed) selects the text too, unless it was typed.
void replaceOnArrival(QLineEdit *box, bool everyRoute = false);
// The program placed the box on a new text: it is selected whole, and the next press on the box keeps it so.
void markArrival(QLineEdit *box);
// A box whose text is stored without its outer blanks counts its width on the text so (Trimmed).
enum class BoxWidth { AsTyped, Trimmed };
// A box bound to a "text(width)" column: it takes at most `width` characters (0: no limit) and its seeded
// blanks give way to typing, so whatever it holds can be saved. `caption` names the box in the note of a refusal;
// empty: the caption the form shows beside or above it.
void fitBoxToColumn(QLineEdit *box, int width, const QString &caption = {}, BoxWidth counts = BoxWidth::AsTyped);
// Holds a box to `width` characters (0: no limit) without ever cutting its text: a keystroke, paste or drop
// that would make it longer is refused whole, with a beep and a note "<caption>: at most <width> characters".
// A text the program sets is kept whole too.
void limitBoxLength(QLineEdit *box, int width, BoxWidth counts = BoxWidth::AsTyped);
// The limit limitBoxLength set on the box; 0: none.
int boxLengthLimit(const QLineEdit *box);
// Names the box in its refusal notes.
void setBoxCaption(QWidget *box, const QString &caption);
// The caption the user sees for a box: the one set with setBoxCaption, else the label beside it (or above it),
// else its frame's title; "&", a closing ":" and line breaks left out.
QString boxCaption(const QWidget *box);
// Shows a short note at the box (a beep with it) for a refused entry; the note stays until the next key or
// click. The latest note is kept for inputNote().
void showInputNote(QWidget *box, const QString &note);
// The latest note shown; empty when none has been since clearInputNote().
QString inputNote();
void clearInputNote();

// A push button named name with its caption.
// A "Date of Test" box named `name` ("d MMMM yyyy" with its calendar): a press selects the day, month or year it
// lands on, so typed digits replace it; the month takes its number (1 to 12) as well as its name.
QDateEdit *placeDateBox(QWidget *parent, const QString &name);

QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                         int height);
// A command button of the grid pages: 375 twips high on a background of its own.
QPushButton *placeColouredButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                                 const QColor &back);
// A check box named name with its caption.
QCheckBox *placeCheck(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                      int height);
// A frame with a caption.
QGroupBox *placeFrame(QWidget *parent, const QString &caption, int x, int y, int width, int height);

// Sets a widget's background and text colours (an invalid colour leaves that one as it is).
void setColors(QWidget *widget, const QColor &background, const QColor &text = QColor());

// The colours the forms share: the cells and boxes the program computes, blue captions, the command buttons.
inline const QColor kComputedCell{0xC0, 0xFF, 0xFF};
inline const QColor kCaptionBlue{0, 0, 255};
inline const QColor kCommandButton{0x00, 0xC0, 0xC0};

} // namespace gv
