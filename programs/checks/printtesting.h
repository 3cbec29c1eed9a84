#pragma once
// A report printed from its open preview with no printer reachable: the program writes it as the PDF beside its
// project and says so in a "Print" box; the PDF is read back a page's words at a time.
#include "frame/form/handclicks.h"
#include "frame/pages/preview.h"
#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/checks/handtesting.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace gv {

// The preview's "Print" (toolbar key `key`) pressed by hand while no print scheduler answers at a socket in `folder`:
// the report goes to the PDF `pdf`, which must be there afterwards, and the last box is the "Print" one.
inline void printFromPreviewToPdf(PreviewWindow *preview, const QString &folder, const MessageCapture &boxes,
                                  const QString &pdf, const QString &key = QStringLiteral("mn3"))
{
    setPrintServer(folder + QStringLiteral("/no-scheduler.sock"));
    showWindow(preview);
    clickToolbarKey(preview, key);
    setPrintServer({});
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Print")) << boxes.last().text.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString() << ": " << boxes.last().text.toStdString();
}

// The words of page `page` of a PDF, in the order its layout reads.
inline QStringList pdfWords(const QString &pdf, int page)
{
    return reporttest::pdfPageText(pdf, page, true)
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace gv
