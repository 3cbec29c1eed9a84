#pragma once
// Test support for report pages (header-only, tests only): page-font measures, finding recorded texts, a sample
// brand, a project in a temporary program folder, and a printed PDF page read back as text.
#include "frame/project/connections.h"
#include "frame/pages/pageframe.h"
#include "frame/project/projectheader.h"
#include "platform/recorder.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <vector>

namespace gv::reporttest {

// Width of a text in the page font at a size, measured on a fresh surface.
inline double widthAt(const QString &text, double size, bool bold = false)
{
    RecordingSurface m;
    m.setFontName(QStringLiteral("DilleniaUPC"));
    m.setFontSize(size);
    m.setFontBold(bold);
    return m.textWidth(text);
}

// Height of a line ("n") in the page font at a size.
inline double heightAt(double size, bool bold = false)
{
    RecordingSurface m;
    m.setFontName(QStringLiteral("DilleniaUPC"));
    m.setFontSize(size);
    m.setFontBold(bold);
    return m.textHeight(QStringLiteral("n"));
}

// Ascent plus descent of the page font at a size: the height a line of text covers.
inline double cellAt(double size, bool bold = false)
{
    RecordingSurface m;
    m.setFontName(QStringLiteral("DilleniaUPC"));
    m.setFontSize(size);
    m.setFontBold(bold);
    return m.textCellHeight();
}

// The title box's top (the line below the 16-point suite line) and its 16-point row height.
inline double titleBoxTop()
{
    return 10 * widthAt(QStringLiteral("D"), 12) + heightAt(16);
}
inline double titleBoxRow()
{
    return heightAt(16);
}

// Where a bold brand name of `size` points whose layout places it at `y` stands: inside the title box's band from
// `bandTop` to `bandBottom` (the layout's places count widths of "D", which the stand-in face measures otherwise),
// moved no further than it must.
inline double brandTop(double y, double size, double bandTop, double bandBottom)
{
    return std::clamp(y, bandTop, bandBottom - cellAt(size, true));
}

// Every recorded text item with exactly this text, on page `page` (0: any page), in drawing order.
inline std::vector<RecordedItem> findTexts(const RecordingSurface &s, const QString &text, int page = 0)
{
    std::vector<RecordedItem> found;
    for (const RecordedItem &t : s.texts())
        if (t.text == text && (page == 0 || t.page == page))
            found.push_back(t);
    return found;
}

// The first recorded text item with exactly this text (on page `page`; 0: any page), if any.
inline std::optional<RecordedItem> findText(const RecordingSurface &s, const QString &text, int page = 0)
{
    const auto found = findTexts(s, text, page);
    return found.empty() ? std::nullopt : std::optional<RecordedItem>(found.front());
}

// The lowest point anything drawn reaches: a line's lower end or a text's box bottom.
inline double lowestInk(const RecordingSurface &s)
{
    double lowest = 0;
    for (const RecordedItem &i : s.items()) {
        lowest = std::max(lowest, std::max(i.p1.y(), i.p2.y()));
        if (i.kind == RecordedItem::Kind::Text)
            lowest = std::max(lowest, i.box.bottom());
    }
    return lowest;
}

// How many times this text stands on page `page`.
inline int countText(const RecordingSurface &s, const QString &text, int page)
{
    return int(findTexts(s, text, page).size());
}

// The first recorded text item with exactly this text; a test failure (and an empty item) when there is none.
inline RecordedItem textItem(const RecordingSurface &s, const QString &text)
{
    if (const auto item = findText(s, text))
        return *item;
    ADD_FAILURE() << "no text " << text.toStdString();
    return {};
}

// The page header's brand as a full header draws it: the logo in its 1080-twip square at (logoX, 1600), and the
// name `text` bold at 14 points inside the strip above the title box's rule. Returns the name's item.
inline RecordedItem expectHeaderBrand(const RecordingSurface &s, const QString &text, double logoX = 710)
{
    EXPECT_EQ(s.images().size(), 1u);
    if (!s.images().empty()) {
        EXPECT_EQ(s.images()[0].p1, QPointF(logoX, 1600));
        EXPECT_EQ(s.images()[0].p2, QPointF(logoX + 1080, 2680));
    }
    const RecordedItem name = textItem(s, text);
    EXPECT_TRUE(name.font.bold);
    EXPECT_EQ(name.font.size, 14);
    EXPECT_NEAR(name.p1.y(),
                brandTop(12.5 * widthAt(QStringLiteral("D"), 14), 14, titleBoxTop(), titleBoxTop() + titleBoxRow()),
                0.01);
    EXPECT_LE(name.box.bottom(), titleBoxTop() + titleBoxRow());
    return name;
}

// A chosen brand named `name` (as stored, blanks kept) with a small blue logo.
inline PageBrand sampleBrand(const QString &name = QStringLiteral("Geo Lab "))
{
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return {QStringLiteral("geo.png"), name, logo};
}

// A soil project `fileName` with its header row in a temporary folder that is the program folder while it lives.
struct ReportProject {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    QString previous = ProgramFolder();
    QString path;
    Database project;

    explicit ReportProject(const QString &fileName) : path(folder + fileName)
    {
        setProgramFolder(folder);
        EXPECT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
        EXPECT_TRUE(project.open(path));
        EXPECT_TRUE(insertHeader(project, HeadLayout::SoilHeadLayout, headerFromBoxes({})));
    }
    ~ReportProject() { setProgramFolder(previous); }
    ReportProject(const ReportProject &) = delete;
    ReportProject &operator=(const ReportProject &) = delete;
};

// The text of page `page` of a PDF as pdftotext reads it (with -layout when `layout`).
inline QString pdfPageText(const QString &pdf, int page, bool layout = false)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page) << pdf
         << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    EXPECT_TRUE(p.waitForFinished(20000)) << "pdftotext did not finish";
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace gv::reporttest
