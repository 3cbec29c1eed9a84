#pragma once
// The lint of a program's form as it shows: each tab page brought forward in turn, every value of a box or a grid
// cell shown whole in a font of at least 7 point, and the graph pictures with no labels on each other, no plot full
// of ink and no point out of its plot.
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/graphs/picturebox.h"
#include "frame/project/filepanel.h"
#include "platform/grid.h"
#include "platform/recorder.h"
#include "programs/checks/pagelint.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

namespace gv {

// A widget by its class and the object names of it and its holders.
inline QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
    return QStringLiteral("%1 [%2]").arg(QString::fromLatin1(w->metaObject()->className()), path.join(u'/'));
}

// Shows every page of every tab control under root in turn and checks what each shows.
template <typename Check> inline void checkAllPages(Check &check, QWidget *root)
{
    check.check(root);
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            check.check(root);
        }
        tabs->setCurrentIndex(shown);
    }
}

// The values a form shows after computing: every box outside the general data and the file panel, and every grid
// cell that is not a caption, shows all its characters in a font of at least 7 point (the general data's long texts
// scroll in their boxes as typed). The form's graph pictures have no two labels on each other, no plot more than half
// ink and no point out of its plot.
class ValueCheck {
public:
    // Whether a value too long for its place even at 7 point passes when it shows its start in that size (a font
    // stepped down to whole pixels may stop a little above it).
    enum class Cut { Never, AtItsEndIn7Point };
    explicit ValueCheck(const QString &window, Cut cut = Cut::Never) : m_window(window), m_cut(cut) {}

    void check(QWidget *root)
    {
        for (QLineEdit *box : root->findChildren<QLineEdit *>())
            if (box->isVisible() && !m_seen.contains(box) && !inside<GeneralDataPanel>(box) &&
                !inside<ProjectFilePanel>(box) && !inside<ReadingsGrid>(box)) {
                m_seen.insert(box);
                checkBox(box);
            }
        for (ReadingsGrid *grid : root->findChildren<ReadingsGrid *>())
            if (grid->isVisible() && !m_seen.contains(grid)) {
                m_seen.insert(grid);
                checkGrid(grid);
            }
    }
    void checkPictures(QWidget *root)
    {
        for (PictureBox *box : root->findChildren<PictureBox *>()) {
            if (!box->drawing())
                continue;
            RecordingSurface picture = RecordingSurface::picture(box->twips().width(), box->twips().height());
            box->drawing()(picture, QRectF(QPointF(0, 0), box->twips()));
            for (const QString &fault : lintPage(picture.items(), QRectF(QPointF(0, 0), box->twips())))
                if (fault.contains(QStringLiteral(" overlaps ")) || fault.contains(QStringLiteral(" ink")) ||
                    fault.contains(QStringLiteral(" runs out of its plot ")))
                    m_failures << QStringLiteral("%1: picture %2: %3").arg(m_window, describe(box), fault);
        }
    }
    const QStringList &failures() const { return m_failures; }

private:
    template <typename Holder> static bool inside(const QWidget *w)
    {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const Holder *>(p))
                return true;
        return false;
    }
    void checkBox(QLineEdit *box)
    {
        const QString text = box->text();
        if (text.trimmed().isEmpty())
            return;
        const int room = boxTextRoom(box);
        const QFontMetricsF metrics(box->font());
        const int need = qCeil(metrics.horizontalAdvance(text.trimmed()));
        // The box scrolls its text to keep the cursor in sight: it shows the start while the text before the
        // cursor fits.
        const bool startShown = metrics.horizontalAdvance(text.left(box->cursorPosition())) <= room;
        const bool smallest = box->font().pointSizeF() <= kSmallestPointSize + 0.1;
        if (need > room && !(m_cut == Cut::AtItsEndIn7Point && startShown && smallest))
            m_failures << QStringLiteral("%1: %2 \"%3\" misses %4 px across in %5 point, %6")
                              .arg(m_window, describe(box), text.trimmed())
                              .arg(need - room)
                              .arg(box->font().pointSizeF())
                              .arg(startShown ? QStringLiteral("showing its start")
                                              : QStringLiteral("cut at the front"));
        if (box->font().pointSizeF() > 0 && box->font().pointSizeF() < kSmallestPointSize - 0.05)
            m_failures << QStringLiteral("%1: %2 \"%3\" is in %4 point")
                              .arg(m_window, describe(box), text.trimmed())
                              .arg(box->font().pointSizeF());
    }
    // Cells that are not captions (fixed or grey) show their whole text: no line of it ends in an ellipsis.
    void checkGrid(ReadingsGrid *grid)
    {
        static const QColor captionGrey(0xE0, 0xE0, 0xE0);
        constexpr int padX = 3, padY = 1;
        for (int r = grid->fixedRows(); r < grid->rows(); ++r)
            for (int c = grid->fixedCols(); c < grid->cols(); ++c) {
                const GridRange range = grid->mergedRange(r, c);
                if (range.row != r || range.col != c)
                    continue;
                const QString text = grid->textMatrix(r, c);
                const QColor back = grid->cellBackColor(r, c);
                if (text.trimmed().isEmpty() || back == captionGrey || back == grid->backColorFixed())
                    continue;
                const QRect cell = grid->cellGeometry(r, c).united(grid->cellGeometry(range.lastRow, range.lastCol));
                // A value stepped down to show whole stays at 7 point or more.
                const QFont font = grid->cellFont(r, c);
                if (font.pointSizeF() < grid->font().pointSizeF() && font.pointSizeF() < kSmallestPointSize - 0.05)
                    m_failures << QStringLiteral("%1: %2 cell (%3, %4) \"%5\" is in %6 point")
                                      .arg(m_window, describe(grid))
                                      .arg(r)
                                      .arg(c)
                                      .arg(text.trimmed())
                                      .arg(font.pointSizeF());
                const QStringList lines = cellLines(text.trimmed(), font, cell.width() - 2 * padX - 1,
                                                    cell.height() - 2 * padY - 1, grid->wordWrap());
                QString shown = lines.join(QString());
                shown.remove(u' ');
                QString whole = text;
                whole.remove(u' ').remove(u'\n').remove(u'\r');
                // A cell cut at its end shows its start and an ellipsis.
                QString start = lines.value(0);
                while (start.endsWith(u'.') || start.endsWith(QChar(0x2026)))
                    start.chop(1);
                const bool startAt7 = lines.size() == 1 && whole.startsWith(start.remove(u' ')) &&
                                      font.pointSizeF() <= kSmallestPointSize + 0.1;
                if (shown != whole && !(m_cut == Cut::AtItsEndIn7Point && startAt7))
                    m_failures << QStringLiteral("%1: %2 cell (%3, %4) \"%5\" shows \"%6\" in %7 point")
                                      .arg(m_window, describe(grid))
                                      .arg(r)
                                      .arg(c)
                                      .arg(text.trimmed(), lines.join(u'|'))
                                      .arg(font.pointSizeF());
            }
    }

    QString m_window;
    Cut m_cut;
    QSet<QWidget *> m_seen;
    QStringList m_failures;
};

} // namespace gv
