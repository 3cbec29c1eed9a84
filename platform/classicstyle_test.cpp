#include "platform/classicstyle.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace gv {
namespace {

QImage render(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// The first row, from the top, whose pixel in column x differs from the widget's background in row `below`.
int firstLineRow(const QImage &image, int x, int below)
{
    const QRgb background = image.pixel(x, below);
    for (int y = 0; y < below; ++y)
        if (image.pixel(x, y) != background && image.pixel(x, y) != image.pixel(x, 0))
            return y;
    return -1;
}

// A group's frame line runs where Fusion's ran, titled or not, so that no title is struck through and nothing
// laid out inside the group moves.
TEST(ClassicFrameStyle, GroupFrameRunsWhereFusionsDid)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ClassicFrameStyle classic;
    for (const QString &title : {QString(), QStringLiteral("Sample data")}) {
        for (int points : {8, 14}) {
            QGroupBox box(title);
            QFont font = box.font();
            font.setPointSize(points);
            box.setFont(font);
            box.resize(200, 120);
            box.setStyle(fusion.get());
            const int fusionRow = firstLineRow(render(box), 150, 100);
            box.setStyle(&classic);
            const int classicRow = firstLineRow(render(box), 150, 100);
            ASSERT_GT(fusionRow, 0);
            EXPECT_EQ(classicRow, fusionRow) << title.toStdString() << " " << points << " pt";
            box.setStyle(nullptr);
        }
    }
}

// A text box is sunken: its outer top-left line is darker than its outer bottom-right line, and its text area is
// the same as under Fusion.
TEST(ClassicFrameStyle, TextBoxIsSunkenWithFusionsTextArea)
{
    ClassicFrameStyle classic;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QLineEdit box;
    box.resize(120, 24);
    box.setStyle(fusion.get());
    const QRect fusionText = box.contentsRect();
    box.setStyle(&classic);
    EXPECT_EQ(box.contentsRect(), fusionText);
    const QImage image = render(box);
    EXPECT_LT(qGray(image.pixel(60, 0)), qGray(image.pixel(60, 23)));
    EXPECT_LT(qGray(image.pixel(0, 12)), qGray(image.pixel(119, 12)));
    box.setStyle(nullptr);
}

} // namespace
} // namespace gv
