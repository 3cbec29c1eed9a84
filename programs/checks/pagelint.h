#pragma once
// The page lint the report checks share: every fault of a page recorded on the recording surface. Texts overlapping,
// ruled lines crossing texts, texts cut by their picture, items outside the printable page or past the page's
// frame, texts smaller than 7 point; plots filled with ink or with points running out of them; values off their
// label's baseline; and the readings of a form that its printed pages do not show.
#include "frame/graphs/graphpicture.h"
#include "platform/recorder.h"
#include "platform/textnum.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace gv {

// Twips two boxes may share, or a line may run inside a box's edge, before it counts: rounding, not ink.
inline constexpr double kSlack = 1.0;
// No text on paper is smaller than this, in points.
inline constexpr double kSmallestPointSize = 7;

inline QString point(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(qRound(p.x())).arg(qRound(p.y()));
}

inline QString describe(const RecordedItem &i)
{
    switch (i.kind) {
    case RecordedItem::Kind::Text:
        return QStringLiteral("text \"%1\" %2-%3").arg(i.text, point(i.box.topLeft()), point(i.box.bottomRight()));
    case RecordedItem::Kind::Line:
        return QStringLiteral("line %1-%2").arg(point(i.p1), point(i.p2));
    case RecordedItem::Kind::Rect:
        return QStringLiteral("box %1-%2").arg(point(i.p1), point(i.p2));
    case RecordedItem::Kind::Ellipse:
        return QStringLiteral("circle at %1").arg(point(i.p1));
    case RecordedItem::Kind::Point:
        return QStringLiteral("point %1").arg(point(i.p1));
    case RecordedItem::Kind::Image:
        return QStringLiteral("picture %1-%2").arg(point(i.p1), point(i.p2));
    case RecordedItem::Kind::Clear:
        return QStringLiteral("cleared area %1-%2").arg(point(i.p1), point(i.p2));
    }
    return {};
}

// The ruled segments of an item, cut to its picture: a line, or the four sides of a box.
inline QList<QLineF> ruledSegments(const RecordedItem &i)
{
    QList<QLineF> sides;
    if (i.style == DrawStyle::Transparent)
        return sides;
    if (i.kind == RecordedItem::Kind::Line) {
        sides << QLineF(i.p1, i.p2);
    } else if (i.kind == RecordedItem::Kind::Rect) {
        const QRectF r(i.p1, i.p2);
        sides << QLineF(r.topLeft(), r.topRight()) << QLineF(r.topRight(), r.bottomRight())
              << QLineF(r.bottomRight(), r.bottomLeft()) << QLineF(r.bottomLeft(), r.topLeft());
    }
    QList<QLineF> visible;
    for (QLineF s : sides) {
        QPointF a = s.p1(), b = s.p2();
        if (!i.clip || clipSegment(a, b, *i.clip))
            visible << QLineF(a, b);
    }
    return visible;
}

// What an item covers on the page (a line: the rectangle its ends span).
inline QRectF extent(const RecordedItem &i)
{
    switch (i.kind) {
    case RecordedItem::Kind::Text:
        return i.box;
    case RecordedItem::Kind::Ellipse:
        return QRectF(i.p1.x() - i.rx, i.p1.y() - i.ry, 2 * i.rx, 2 * i.ry);
    case RecordedItem::Kind::Point:
        return QRectF(i.p1, i.p1);
    default:
        break;
    }
    QRectF r = QRectF(i.p1, i.p2).normalized();
    if (i.kind == RecordedItem::Kind::Line && i.clip) {
        QPointF a = i.p1, b = i.p2;
        if (!clipSegment(a, b, *i.clip))
            return {};
        r = QRectF(a, b).normalized();
    } else if (i.clip) {
        r = r.intersected(*i.clip);
    }
    return r;
}

// Whether r lies inside area (lines without height or width too).
inline bool within(const QRectF &r, const QRectF &area)
{
    return r.left() >= area.left() - kSlack && r.right() <= area.right() + kSlack && r.top() >= area.top() - kSlack &&
           r.bottom() <= area.bottom() + kSlack;
}

inline QStringList lintPlots(const std::vector<RecordedItem> &items);
inline QStringList valuesOffTheirBaseline(const std::vector<RecordedItem> &items);

// Every fault of one page, each naming the two items (or the item and the page) concerned. `excepted` passes over
// a pair of overlapping texts a report places so on purpose.
inline QStringList lintPage(const std::vector<RecordedItem> &items, const QRectF &printable,
                            const std::function<bool(const QString &, const QString &)> &excepted = {})
{
    QStringList faults;
    std::vector<const RecordedItem *> texts;
    for (const RecordedItem &i : items)
        if (i.kind == RecordedItem::Kind::Text && !i.box.isEmpty())
            texts.push_back(&i);

    // The page's frame: the title box, the first outlined box drawn across most of the page and low; nothing that
    // shows runs past its sides (a white fill does not show). A chart sheet without a title box has none.
    std::optional<QRectF> frame;
    for (const RecordedItem &i : items)
        if (i.kind == RecordedItem::Kind::Rect && !i.fill &&
            QRectF(i.p1, i.p2).normalized().width() > 0.6 * printable.width() &&
            QRectF(i.p1, i.p2).normalized().height() < 0.2 * printable.height()) {
            frame = QRectF(i.p1, i.p2).normalized();
            break;
        }
    for (const RecordedItem &i : items) {
        const QRectF e = extent(i);
        const bool shows =
            !(i.kind == RecordedItem::Kind::Rect && i.fill == QColor(Qt::white) && i.color == QColor(Qt::white));
        if (!e.isNull() && !within(e, printable))
            faults << QStringLiteral("%1 lies outside the printable page").arg(describe(i));
        else if (frame && shows && !e.isNull() &&
                 (e.left() < frame->left() - kSlack || e.right() > frame->right() + kSlack))
            faults << QStringLiteral("%1 runs past the page frame %2-%3")
                          .arg(describe(i), point(frame->topLeft()), point(frame->bottomRight()));
    }
    for (const RecordedItem *t : texts)
        if (t->pointSize > 0 && t->pointSize < kSmallestPointSize - 0.05)
            faults << QStringLiteral("%1 is %2 point, smaller than %3")
                          .arg(describe(*t), QString::number(t->pointSize, 'f', 1))
                          .arg(kSmallestPointSize);
    for (const RecordedItem *t : texts)
        if (t->clip && !within(t->box, *t->clip))
            faults << QStringLiteral("%1 is cut by its picture %2-%3")
                          .arg(describe(*t), point(t->clip->topLeft()), point(t->clip->bottomRight()));

    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const QRectF both = texts[a]->box.intersected(texts[b]->box);
            if (both.width() > kSlack && both.height() > kSlack &&
                !(excepted && excepted(texts[a]->text, texts[b]->text)))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(*texts[a]), describe(*texts[b]));
        }

    // A text printed on its own background after a line hides the line under it: it reads plainly.
    for (const RecordedItem &i : items)
        for (const QLineF &s : ruledSegments(i))
            for (const RecordedItem *t : texts) {
                if (!t->transparent && t > &i)
                    continue;
                QPointF a = s.p1(), b = s.p2();
                if (clipSegment(a, b, t->box.adjusted(kSlack, kSlack, -kSlack, -kSlack)))
                    faults << QStringLiteral("%1 is crossed by %2").arg(describe(*t), describe(i));
            }
    return faults + lintPlots(items) + valuesOffTheirBaseline(items);
}

// A circle's extent on the page: the whole circle, or the arc it draws (angles counter-clockwise from the right,
// a negative one joined to the centre).
inline QRectF circleExtent(const RecordedItem &i)
{
    if (!i.start && !i.end)
        return extent(i);
    double from = std::abs(i.start.value_or(0)), to = std::abs(i.end.value_or(2 * M_PI));
    if (to < from)
        to += 2 * M_PI;
    QRectF r(i.p1, i.p1);
    for (int k = 0; k <= 64; ++k) {
        const double a = from + (to - from) * k / 64;
        r = r.united(QRectF(i.p1 + QPointF(i.rx * std::cos(a), -i.ry * std::sin(a)), QSizeF(0, 0)));
    }
    if (i.pie || (i.start && *i.start < 0) || (i.end && *i.end < 0))
        r = r.united(QRectF(i.p1, i.p1));
    return r;
}

// A circle no wider than this is a point's marker: its centre lies in the plot, its ring may touch the frame.
inline constexpr double kMarkerRadius = 150;

// The plots of a page: each placed picture (a graph's plot on a form or a page) and each outlined box an inch or
// more each way. No plot is more than half ink (rules, ticks, curves and filled shapes, one screen pixel of 15
// twips wide), and every circle lies inside the smallest plot that holds its centre (a marker: its centre).
inline QStringList lintPlots(const std::vector<RecordedItem> &items)
{
    QList<QRectF> plots;
    for (const RecordedItem &i : items) {
        std::optional<QRectF> r = i.clip;
        if (!r && i.kind == RecordedItem::Kind::Rect && (!i.fill || *i.fill == QColor(Qt::white)))
            r = QRectF(i.p1, i.p2).normalized();
        if (r && r->width() >= 1440 && r->height() >= 1440 && !plots.contains(*r))
            plots << *r;
    }
    QStringList faults;
    constexpr double kPixel = 15;
    for (const QRectF &plot : plots) {
        QImage ink(qCeil(plot.width() / kPixel), qCeil(plot.height() / kPixel), QImage::Format_Grayscale8);
        ink.fill(Qt::white);
        QPainter p(&ink);
        p.scale(1 / kPixel, 1 / kPixel);
        p.translate(-plot.topLeft());
        p.setPen(QPen(Qt::black, 0));
        for (const RecordedItem &i : items) {
            if (i.kind == RecordedItem::Kind::Text || i.kind == RecordedItem::Kind::Clear ||
                i.kind == RecordedItem::Kind::Image || i.style == DrawStyle::Transparent)
                continue;
            if (!extent(i).adjusted(-1, -1, 1, 1).intersects(plot))
                continue;
            p.setClipping(bool(i.clip));
            if (i.clip)
                p.setClipRect(*i.clip);
            const bool filled = i.fill && *i.fill != QColor(Qt::white);
            p.setBrush(filled ? QBrush(Qt::black) : Qt::NoBrush);
            switch (i.kind) {
            case RecordedItem::Kind::Line:
                p.drawLine(i.p1, i.p2);
                break;
            case RecordedItem::Kind::Point:
                p.drawPoint(i.p1);
                break;
            case RecordedItem::Kind::Rect:
                p.drawRect(QRectF(i.p1, i.p2).normalized());
                break;
            case RecordedItem::Kind::Ellipse:
                if (!i.start && !i.end) {
                    p.drawEllipse(i.p1, i.rx, i.ry);
                } else {
                    const double from = std::abs(i.start.value_or(0)), to = std::abs(i.end.value_or(2 * M_PI));
                    const double span = to < from ? to + 2 * M_PI - from : to - from;
                    p.drawArc(QRectF(i.p1.x() - i.rx, i.p1.y() - i.ry, 2 * i.rx, 2 * i.ry),
                              qRound(from * 180 / M_PI * 16), qRound(span * 180 / M_PI * 16));
                }
                break;
            default:
                break;
            }
        }
        p.end();
        qint64 inked = 0;
        for (int y = 0; y < ink.height(); ++y) {
            const uchar *row = ink.constScanLine(y);
            for (int x = 0; x < ink.width(); ++x)
                inked += row[x] < 128;
        }
        if (inked * 2 > qint64(ink.width()) * ink.height())
            faults << QStringLiteral("the plot %1-%2 is %3 % ink")
                          .arg(point(plot.topLeft()), point(plot.bottomRight()))
                          .arg(qRound(100.0 * inked / (qint64(ink.width()) * ink.height())));
    }
    // A point drawn in a plot's picture outside its clip is a reading the plot does not show.
    for (const RecordedItem &i : items)
        if (i.kind == RecordedItem::Kind::Point && i.clip &&
            !within(QRectF(i.p1, i.p1), i.clip->adjusted(-kPixel, -kPixel, kPixel, kPixel)))
            faults << QStringLiteral("%1 runs out of its plot %2-%3")
                          .arg(describe(i), point(i.clip->topLeft()), point(i.clip->bottomRight()));
    for (const RecordedItem &i : items) {
        if (i.kind != RecordedItem::Kind::Ellipse || i.style == DrawStyle::Transparent)
            continue;
        std::optional<QRectF> home;
        for (const QRectF &plot : plots)
            if (plot.contains(i.p1) && (!home || plot.width() * plot.height() < home->width() * home->height()))
                home = plot;
        if (i.clip && (!home || !i.clip->contains(i.p1)))
            home = *i.clip;
        if (!home)
            continue;
        const bool marker = i.rx <= kMarkerRadius && i.ry <= kMarkerRadius;
        QRectF e = marker ? QRectF(i.p1, i.p1) : circleExtent(i);
        // A circle centred on the plot's frame (a Mohr circle on its stress axis) shows the half inside by design.
        const QRectF r = home->adjusted(-kPixel, -kPixel, kPixel, kPixel);
        if (std::abs(i.p1.y() - home->bottom()) <= kPixel)
            e.setBottom(std::min(e.bottom(), r.bottom()));
        if (std::abs(i.p1.y() - home->top()) <= kPixel)
            e.setTop(std::max(e.top(), r.top()));
        if (std::abs(i.p1.x() - home->left()) <= kPixel)
            e.setLeft(std::max(e.left(), r.left()));
        if (std::abs(i.p1.x() - home->right()) <= kPixel)
            e.setRight(std::min(e.right(), r.right()));
        if (!within(e, r))
            faults << QStringLiteral("%1 runs out of its plot %2-%3")
                          .arg(describe(i), point(home->topLeft()), point(home->bottomRight()));
    }
    return faults;
}

// The baseline a text stands on, in page twips, as the recording surface noted it.
inline std::optional<double> textBaseline(const RecordedItem &i)
{
    return i.baseline.y();
}

// A value printed beside its label in a smaller size ("Loading Rate : 123456.789 mm/min" stepped down to fit)
// stands on the label's baseline: two level texts side by side, less than a text's height apart across and sharing
// part of their height, the right one smaller, whose baselines differ by more than a point. A value that runs on to
// a second line (a text of its size starting under or over it) fills its place from the top and is passed over.
inline QStringList valuesOffTheirBaseline(const std::vector<RecordedItem> &items)
{
    QStringList faults;
    std::vector<const RecordedItem *> texts;
    for (const RecordedItem &i : items)
        if (i.kind == RecordedItem::Kind::Text && !i.box.isEmpty() && i.angle == 0 && textBaseline(i))
            texts.push_back(&i);
    const auto runsOn = [&](const RecordedItem *value) {
        for (const RecordedItem *t : texts)
            if (t != value && std::abs(t->pointSize - value->pointSize) < 0.05 &&
                std::abs(t->box.left() - value->box.left()) <= value->box.height() &&
                std::abs(std::abs(t->box.top() - value->box.top()) - value->box.height()) <= value->box.height() / 2)
                return true;
        return false;
    };
    for (const RecordedItem *label : texts)
        for (const RecordedItem *value : texts) {
            if (label == value || value->pointSize > label->pointSize - 0.05 ||
                value->box.left() < label->box.right() - kSlack ||
                value->box.left() - label->box.right() > label->box.height())
                continue;
            const double shared = std::min(label->box.bottom(), value->box.bottom()) -
                                  std::max(label->box.top(), value->box.top());
            const double drop = *textBaseline(*value) - *textBaseline(*label);
            if (shared > 0 && std::abs(drop) > 20 && !runsOn(value))
                faults << QStringLiteral("%1 stands %2 point %3 the baseline of %4")
                              .arg(describe(*value), QString::number(std::abs(drop) / 20, 'f', 1),
                                   drop < 0 ? QStringLiteral("above") : QStringLiteral("below"), describe(*label));
        }
    return faults;
}

// The faults of a page or picture that put a drawing where it cannot be seen: a point, curve or line running out of
// its plot, or an item lying outside the printable area.
inline QStringList outOfPlotFaults(const std::vector<RecordedItem> &items, const QRectF &printable)
{
    QStringList faults;
    for (const QString &f : lintPage(items, printable))
        if (f.contains(QStringLiteral(" runs out of its plot ")) ||
            f.contains(QStringLiteral(" lies outside the printable page")))
            faults << f;
    return faults;
}

// The readings (texts typed into a form's grids) that no printed text shows: a reading is shown by a text or a
// blank-separated word equal to it, or, for a number, by a number that is the reading rounded to its decimals.
inline QStringList readingsNotShown(const QStringList &readings, const std::vector<RecordedItem> &items)
{
    QSet<QString> words;
    std::vector<std::pair<double, int>> numbers; // value, decimals shown
    for (const RecordedItem &i : items) {
        if (i.kind != RecordedItem::Kind::Text)
            continue;
        words.insert(i.text.trimmed());
        for (QString w : i.text.split(u' ', Qt::SkipEmptyParts)) {
            words.insert(w);
            w.remove(u',');
            if (const auto v = strictNumber(w)) {
                const int dot = w.indexOf(u'.');
                numbers.push_back({*v, dot < 0 ? 0 : int(w.size() - dot - 1)});
            }
        }
    }
    QStringList missing;
    for (const QString &reading : readings) {
        const QString r = reading.trimmed();
        if (r.isEmpty() || words.contains(r))
            continue;
        const auto v = strictNumber(r);
        const bool shown = v && std::any_of(numbers.begin(), numbers.end(), [&](const std::pair<double, int> &n) {
                               return std::abs(n.first - *v) <= 0.5 * std::pow(10.0, -n.second) + 1e-9;
                           });
        if (!shown)
            missing << r;
    }
    return missing;
}

} // namespace gv
