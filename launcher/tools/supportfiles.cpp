// Writes the launcher's generated support files into a support folder: one picture of each test's apparatus
// under "imagefirstshow", the placeholder logo under "BrandList" and a sample project under "Sample".
#include "frame/project/projectheader.h"
#include "launcher/catalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

// One palette serves the whole set of drawings, so a material looks alike from picture to picture.
// Where two parts of the same material must stand apart, a drawing takes a shade with lighter()
// instead of a new colour.
const QColor kSteel(90, 100, 115), kSoil(150, 105, 60), kWater(120, 170, 230), kWood(200, 150, 80),
    kConcrete(170, 170, 165), kBrick(190, 80, 50), kGlass(210, 235, 245);

// The head is built from the unit vector d along the shaft and its normal n. From (215, 50) to
// (215, 100), d is (0, 1) and n is (-1, 0), so the head is (215, 100), (210, 90), (220, 90). The
// two points must differ, because their distance is the divisor.
void arrow(QPainter &p, QPointF from, QPointF to)
{
    // The red pen and brush stay inside this function; the caller goes on with the colours it had.
    p.save();
    p.setPen(QPen(Qt::red, 3));
    p.setBrush(Qt::red);
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawPolygon(QPolygonF({to, to - d * 10 + n * 5, to - d * 10 - n * 5}));
    p.restore();
}

// The outline uses whatever pen is current, and the brush stays set to c afterwards, so a shape
// drawn next without its own setBrush takes this colour.
void box(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    p.drawRect(r);
}

// A load frame: base, two columns, crosshead; the specimen goes between y 60 and 150 near x 165.
void loadFrame(QPainter &p)
{
    box(p, QRectF(60, 160, 210, 14), kSteel);
    box(p, QRectF(75, 20, 10, 140), kSteel);
    box(p, QRectF(245, 20, 10, 140), kSteel);
    box(p, QRectF(70, 20, 190, 14), kSteel);
    // The stub under the crosshead ends at y 56 on the centre line x 165. The pistons of S10 and
    // S15 start at that y, so moving it means moving them too.
    box(p, QRectF(158, 34, 14, 22), kSteel);
}

// top and bottom are the faces of the specimen; the plates lie outside them, 8 thick. With bottom
// at 152 the lower plate reaches y 160, the top of the load frame's base.
void platens(QPainter &p, double top, double bottom)
{
    box(p, QRectF(130, top - 8, 70, 8), kSteel);
    box(p, QRectF(130, bottom, 70, 8), kSteel);
}

// r bounds the whole solid, ellipses included. The side is inset by half an ellipse height, so its
// edges run through the ellipse centres: for y 70 to 152 the side is 76 to 146 and the ellipses
// are 70 to 82 and 140 to 152. The top ellipse comes last, to cover the side's upper edge.
void cylinder(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    p.drawRect(r.adjusted(0, 6, 0, -6));
    p.drawEllipse(QRectF(r.left(), r.bottom() - 12, r.width(), 12));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), 12));
}

// x and w are the specimen's left edge and width; the grips stand out 10 on either side. Call this
// before drawing the specimen, which then lies over the grips.
void grips(QPainter &p, double x, double w)
{
    box(p, QRectF(x - 10, 50, w + 20, 22), kSteel);
    box(p, QRectF(x - 10, 128, w + 20, 22), kSteel);
}

// Keys are the picture codes main() looks up from the catalogue. Each code the catalogue uses
// needs an entry, since a missing one gives an empty function and calling that throws. Drawings
// work in the pixels of the 329 x 209 image, and what falls below y 189 ends up under the caption
// band.
QMap<QString, Draw> drawings()
{
    QMap<QString, Draw> d;
    d["S01"] = [](QPainter &p) { // oven and moisture cans
        box(p, QRectF(40, 30, 120, 130), QColor(220, 220, 210));
        box(p, QRectF(52, 42, 96, 80), QColor(80, 80, 80));
        for (int i = 0; i < 3; ++i)
            cylinder(p, QRectF(185 + i * 38, 120, 30, 30), kSteel);
        // The soil goes on after the cans, inset 3 from each side: the first can spans x 185 to
        // 215, its soil 188 to 212.
        for (int i = 0; i < 3; ++i)
            box(p, QRectF(188 + i * 38, 128, 24, 8), kSoil);
    };
    d["S02"] = [](QPainter &p) { // pycnometer flask
        p.setBrush(kGlass);
        p.drawEllipse(QRectF(115, 80, 100, 80));
        p.drawRect(QRectF(153, 30, 24, 56));
        p.setBrush(kSoil);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at -40 and sweeping -100 ends at -140, which is symmetrical about the bottom at
        // -90, so the soil surface is level.
        p.drawChord(QRectF(115, 80, 100, 80), -40 * 16, -100 * 16);
    };
    d["S03"] = [](QPainter &p) { // boring rig over a borehole
        box(p, QRectF(20, 140, 290, 40), kSoil);
        p.setPen(QPen(kSteel, 5));
        p.drawLine(165, 20, 110, 140);
        p.drawLine(165, 20, 220, 140);
        p.drawLine(165, 20, 165, 175);
        // Ends the thick steel pen, which would otherwise outline the borehole as well.
        p.setPen(Qt::black);
        box(p, QRectF(158, 140, 14, 40), QColor(60, 40, 20));
    };
    d["S04"] = [](QPainter &p) { // light dynamic probe: hammer, anvil, rod
        box(p, QRectF(20, 150, 290, 40), kSoil);
        box(p, QRectF(161, 20, 8, 160), kSteel);
        box(p, QRectF(145, 50, 40, 30), QColor(60, 60, 60));
        box(p, QRectF(150, 110, 30, 10), kSteel);
        arrow(p, QPointF(215, 50), QPointF(215, 100));
    };
    d["S05"] = [](QPainter &p) { // stack of sieves
        // Each sieve is 28 high but only 25 below the last, so its top ellipse overlaps the one
        // above by 3. Index 4, the lowest, is steel coloured.
        for (int i = 0; i < 5; ++i)
            cylinder(p, QRectF(105, 30 + i * 25, 120, 28), i == 4 ? kSteel : QColor(200, 180, 120));
    };
    d["S06"] = [](QPainter &p) { // hydrometer in a cylinder
        p.setBrush(kWater.lighter(120));
        p.drawRect(QRectF(130, 30, 70, 150));
        p.setBrush(kGlass);
        p.drawRect(QRectF(160, 20, 10, 70));
        p.drawEllipse(QRectF(150, 90, 30, 55));
    };
    d["S07"] = [](QPainter &p) { // liquid limit cup with groove
        box(p, QRectF(70, 140, 190, 30), QColor(60, 60, 60));
        p.setBrush(kSteel.lighter(140));
        // A sweep of -180 degrees from 0 keeps the lower half of the ellipse: the box spans y 80
        // to 160, so the cup's rim is at 120. The soil below works the same way, with its surface
        // at 125.
        p.drawChord(QRectF(110, 80, 110, 80), 0, -180 * 16);
        p.setBrush(kSoil);
        p.drawChord(QRectF(120, 100, 90, 50), 0, -180 * 16);
        // The white pen is left set; picture() puts black back before it writes the caption.
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(165, 125, 165, 148);
    };
    d["S08"] = [](QPainter &p) { // permeameter with standpipe
        box(p, QRectF(140, 80, 60, 90), kSoil);
        p.setBrush(kGlass);
        p.drawRect(QRectF(220, 20, 12, 150));
        p.setBrush(kWater);
        // The water shares the tube's foot at y 170 but starts at 50, leaving empty glass from 20
        // to 50.
        p.drawRect(QRectF(220, 50, 12, 120));
        p.drawLine(226, 170, 200, 170);
        arrow(p, QPointF(170, 180), QPointF(170, 200));
    };
    d["S09"] = [](QPainter &p) { // compaction mould and rammer
        box(p, QRectF(100, 160, 130, 12), kSteel);
        box(p, QRectF(120, 100, 90, 60), kSteel.lighter(130));
        box(p, QRectF(124, 120, 82, 40), kSoil);
        box(p, QRectF(158, 20, 14, 60), kSteel);
        box(p, QRectF(145, 70, 40, 20), QColor(60, 60, 60));
        arrow(p, QPointF(230, 40), QPointF(230, 90));
    };
    d["S10"] = [](QPainter &p) { // bearing ratio: mould and piston in a load frame
        loadFrame(p);
        box(p, QRectF(125, 110, 80, 50), kSteel.lighter(130));
        box(p, QRectF(129, 116, 72, 44), kSoil);
        // The piston runs from the frame's stub at y 56 down to the soil surface at 116.
        box(p, QRectF(159, 56, 12, 60), kSteel);
    };
    d["S11"] = [](QPainter &p) { // sand cone on its plate over the hole
        box(p, QRectF(20, 150, 290, 40), kSoil);
        p.setBrush(Qt::white);
        // The hole comes before the plate, which then covers its upper edge.
        p.drawEllipse(QRectF(140, 145, 50, 25));
        box(p, QRectF(100, 140, 130, 8), kSteel);
        p.setBrush(kGlass);
        p.drawPolygon(QPolygonF({QPointF(135, 140), QPointF(195, 140), QPointF(170, 100), QPointF(160, 100)}));
        p.drawEllipse(QRectF(130, 30, 70, 75));
    };
    d["S12"] = [](QPainter &p) { // oedometer ring with dial gauge
        box(p, QRectF(90, 130, 150, 20), kSteel);
        box(p, QRectF(120, 100, 90, 30), kSoil);
        box(p, QRectF(115, 92, 100, 8), kSteel);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(145, 30, 40, 40));
        p.drawLine(165, 70, 165, 92);
    };
    d["S13"] = [](QPainter &p) { // split shear box
        box(p, QRectF(100, 70, 130, 40), kSteel.lighter(130));
        box(p, QRectF(120, 110, 130, 40), kSteel.lighter(110));
        // Drawn after both halves, so the soil crosses the split at y 110. The lower half is
        // shifted 20 to the right, the way its arrow pushes, and the soil fits within the width
        // the halves share, x 120 to 230.
        box(p, QRectF(125, 80, 100, 60), kSoil);
        arrow(p, QPointF(40, 130), QPointF(115, 130));
        arrow(p, QPointF(175, 20), QPointF(175, 66));
    };
    d["S14"] = [](QPainter &p) { // unconfined specimen in a load frame
        loadFrame(p);
        platens(p, 70, 152);
        cylinder(p, QRectF(145, 70, 40, 82), kSoil);
    };
    d["S15"] = [](QPainter &p) { // triaxial cell with its specimen
        loadFrame(p);
        box(p, QRectF(110, 150, 110, 10), kSteel);
        // The glass colour is opaque, so the cell has to be drawn before the specimen inside it.
        p.setBrush(kGlass);
        p.drawRect(QRectF(120, 70, 90, 80));
        cylinder(p, QRectF(150, 90, 30, 58), kSoil);
        box(p, QRectF(160, 56, 10, 34), kSteel);
    };
    d["M01"] = [](QPainter &p) { // brick soaking in a tank
        box(p, QRectF(70, 80, 190, 90), kWater);
        box(p, QRectF(110, 110, 110, 45), kBrick);
    };
    d["M02"] = [](QPainter &p) { // brick between platens
        loadFrame(p);
        platens(p, 100, 152);
        box(p, QRectF(125, 100, 80, 52), kBrick);
    };
    // M03 and M04 share this drawing and differ only in the ribs.
    auto bar = [](QPainter &p, bool ribbed) {
        loadFrame(p);
        grips(p, 160, 10);
        box(p, QRectF(160, 56, 10, 100), kSteel);
        // Seven slanted ribs start at y 76, 84 and so on to 124; the last ends at 128, where the
        // lower grip begins, so they stay on the free length.
        if (ribbed)
            for (int y = 76; y < 126; y += 8)
                p.drawLine(156, y, 174, y + 4);
        arrow(p, QPointF(290, 60), QPointF(290, 25));
    };
    // bar is captured by value because the stored function outlives this local variable.
    d["M03"] = [bar](QPainter &p) { bar(p, false); };
    d["M04"] = [bar](QPainter &p) { bar(p, true); };
    d["M06"] = [](QPainter &p) { // plate tension specimen with shoulders
        loadFrame(p);
        grips(p, 145, 40);
        box(p, QRectF(145, 56, 40, 20), kSteel.lighter(120));
        box(p, QRectF(155, 76, 20, 50), kSteel.lighter(120));
        box(p, QRectF(145, 126, 40, 24), kSteel.lighter(120));
    };
    d["M07"] = [](QPainter &p) { // two plates joined by a weld
        box(p, QRectF(40, 90, 120, 30), kSteel.lighter(120));
        box(p, QRectF(170, 90, 120, 30), kSteel.lighter(120));
        p.setBrush(QColor(230, 160, 40));
        // The weld is 20 wide at the top and 6 at the bottom, centred on the joint at x 165. It
        // comes after the plates so that it covers their upper corners.
        p.drawPolygon(QPolygonF({QPointF(155, 90), QPointF(175, 90), QPointF(168, 120), QPointF(162, 120)}));
        arrow(p, QPointF(40, 60), QPointF(10, 60));
        arrow(p, QPointF(290, 60), QPointF(320, 60));
    };
    d["M08"] = [](QPainter &p) { // wood sample on a balance
        box(p, QRectF(90, 150, 150, 20), QColor(220, 220, 210));
        box(p, QRectF(130, 140, 70, 10), kSteel);
        box(p, QRectF(130, 100, 70, 40), kWood);
        p.setBrush(QColor(40, 80, 40));
        p.drawRect(QRectF(140, 156, 50, 10));
    };
    d["M09"] = [](QPainter &p) { // wood prism loaded along the grain
        loadFrame(p);
        platens(p, 70, 152);
        box(p, QRectF(148, 70, 34, 82), kWood);
        // Grain lines at x 154, 162, 170 and 178 run parallel to the load; in M10 they run across
        // it.
        for (int x = 154; x < 180; x += 8)
            p.drawLine(x, 72, x, 150);
    };
    d["M10"] = [](QPainter &p) { // wood block loaded across the grain through a plate
        loadFrame(p);
        box(p, QRectF(110, 120, 110, 32), kWood);
        for (int y = 126; y < 152; y += 8)
            p.drawLine(112, y, 218, y);
        box(p, QRectF(150, 110, 30, 10), kSteel);
        box(p, QRectF(100, 152, 130, 8), kSteel);
    };
    d["M11"] = [](QPainter &p) { // beam on two supports, load at midspan
        box(p, QRectF(40, 100, 250, 24), kWood);
        p.setBrush(kSteel);
        // The tip of each support touches the beam's underside at y 124. Supports at x 60 and 270
        // put midspan at 165, where the arrow points.
        p.drawPolygon(QPolygonF({QPointF(60, 124), QPointF(50, 150), QPointF(70, 150)}));
        p.drawPolygon(QPolygonF({QPointF(270, 124), QPointF(260, 150), QPointF(280, 150)}));
        arrow(p, QPointF(165, 40), QPointF(165, 96));
    };
    d["M12"] = [](QPainter &p) { // bolted timber joint, load across the grain
        box(p, QRectF(60, 60, 210, 36), kWood);
        box(p, QRectF(145, 96, 40, 90), kWood);
        p.setBrush(kSteel);
        p.drawEllipse(QRectF(157, 70, 16, 16));
        arrow(p, QPointF(165, 40), QPointF(165, 58));
    };
    d["M13"] = [](QPainter &p) { // concrete cylinder between platens
        loadFrame(p);
        platens(p, 70, 152);
        cylinder(p, QRectF(135, 70, 60, 82), kConcrete);
    };
    d["M14"] = [](QPainter &p) { // concrete beam under two-point load
        box(p, QRectF(40, 100, 250, 36), kConcrete);
        p.setBrush(kSteel);
        p.drawPolygon(QPolygonF({QPointF(60, 136), QPointF(50, 160), QPointF(70, 160)}));
        p.drawPolygon(QPolygonF({QPointF(270, 136), QPointF(260, 160), QPointF(280, 160)}));
        // The loads at x 125 and 205 each stand 65 in from the nearer support.
        arrow(p, QPointF(125, 40), QPointF(125, 96));
        arrow(p, QPointF(205, 40), QPointF(205, 96));
    };
    d["M16"] = [](QPainter &p) { // bar pulled out of a concrete cube
        box(p, QRectF(115, 100, 100, 80), kConcrete);
        // Drawn over the cube so the embedded length, y 100 to 160, can be seen; the bar stops 20
        // short of the cube's bottom.
        box(p, QRectF(161, 30, 8, 130), kSteel);
        arrow(p, QPointF(195, 60), QPointF(195, 20));
    };
    return d;
}

// Sets the common pen, runs the drawing, then lays the caption over it. The drawing may leave any
// pen or brush behind, so the caption sets its own pen.
QImage picture(const QString &code, const QString &title, const Draw &draw)
{
    QImage image(329, 209, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    draw(p);
    p.setPen(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    // The band fills the bottom 20 rows, 189 to 209. Its alpha of 220 lets what was drawn beneath
    // show through faintly while the text stays readable.
    p.fillRect(QRectF(0, 189, 329, 20), QColor(255, 255, 255, 220));
    p.drawText(QRectF(4, 189, 321, 20), Qt::AlignCenter, code + QStringLiteral("  ") + title);
    return image;
}

} // namespace

// Writes the pictures, then the logo, then the sample project, and stops at the first failure,
// leaving the files already written. Returns 2 for wrong arguments, 1 when a file cannot be
// written and 0 when all are done.
int main(int argc, char **argv)
{
    // Qt needs the application object before it can draw text, even into an image that is never
    // shown.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s SUPPORT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir support(args[1]);
    // mkpath makes missing parents too, the support folder included, and accepts folders that
    // already exist, so the tool can be run again on the same place.
    support.mkpath(QStringLiteral("imagefirstshow"));
    support.mkpath(QStringLiteral("BrandList"));
    support.mkpath(QStringLiteral("Sample"));
    const auto draws = drawings();
    QSet<QString> done;
    for (const gv::TestEntry &t : gv::testCatalog()) {
        // When several catalogue entries name the same picture, it is drawn once and the first
        // entry gives the title.
        if (done.contains(t.picture))
            continue;
        done.insert(t.picture);
        QString title = t.title;
        title.remove(QStringLiteral("Title of "));
        // These three codes get a fixed caption in place of the entry's own title.
        if (t.picture == QStringLiteral("M03"))
            title = QStringLiteral("Tension Test of Bars");
        if (t.picture == QStringLiteral("M06"))
            title = QStringLiteral("Tension and Shear Test of Steel");
        if (t.picture == QStringLiteral("S09"))
            title = QStringLiteral("Compaction Test");
        const QString file = support.filePath(QStringLiteral("imagefirstshow/%1 ImageShow.jpg").arg(t.picture));
        if (!picture(t.picture, title, draws.value(t.picture)).save(file, "JPG", 70))
            return 1;
    }
    QImage logo(96, 96, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // logo is saved.
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0, 96, 48));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(6, 6, 84, 84));
        // The disc was drawn with no pen, and text is drawn with the pen, so one has to be set
        // again for the letter.
        p.setPen(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(52);
        font.setBold(true);
        p.setFont(font);
        p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("G"));
    }
    if (!logo.save(support.filePath(QStringLiteral("BrandList/Graventa.jpg")), "JPG", 80))
        return 1;
    // A sample water content project, so the start folder shows how a project looks.
    const QString sample = support.filePath(QStringLiteral("Sample/WATER_Sample.mdb"));
    // An earlier run's sample is removed so the project is built afresh. The result is ignored
    // because on a first run there is no file to remove.
    QFile::remove(sample);
    // The returned text is empty on success, so anything in it counts as a failure.
    if (!gv::createProjectDatabase(sample, gv::HeadLayout::SoilHeadLayout).isEmpty())
        return 1;
    gv::Database db;
    const gv::TestEntry *wt = gv::testByKey(QStringLiteral("wt"));
    // The values are matched to the fields by position, so this order has to follow the
    // declaration of HeaderBoxes. The catalogue must hold the key "wt", as its entry is read here
    // without a check.
    const gv::HeaderBoxes boxes{QStringLiteral("S-1"),
                                QStringLiteral("BH-1"),
                                wt->thaiName,
                                QStringLiteral("Sample Project"),
                                QStringLiteral("01/01/2026"),
                                QStringLiteral("Silty clay"),
                                QStringLiteral("Khon Kaen"),
                                QStringLiteral("Technician"),
                                QStringLiteral("Engineer"),
                                QStringLiteral("1.50")};
    // The header is inserted only once the file is open, with the same layout the database was
    // created with.
    if (!db.open(sample) || !gv::insertHeader(db, gv::HeadLayout::SoilHeadLayout, gv::headerFromBoxes(boxes)))
        return 1;
    return 0;
}
