#pragma once
// The report checks the specimen-graph programs share: how many continuation pages a number of readings prints, the
// page a text stands on, and the short header of a continuation page. Each program's test gives its own values.
#include "frame/pages/reporttesting.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace gv::reporttest {

struct ContinuationCase {
    int readings, continuations;
};
// For each number of readings: the program's count of continuation pages, and a report (drawn by `draw`) of page 1,
// that many pages headed "Data Monitor(Continue)" and `after` pages more.
inline void expectContinuationPages(std::initializer_list<ContinuationCase> cases, int after,
                                    const std::function<int(int)> &counted,
                                    const std::function<void(RecordingSurface &, int)> &draw)
{
    for (const ContinuationCase &c : cases) {
        EXPECT_EQ(counted(c.readings), c.continuations) << c.readings;
        RecordingSurface s;
        draw(s, c.readings);
        EXPECT_EQ(s.page(), 1 + c.continuations + after) << c.readings;
        EXPECT_EQ(countText(s, QStringLiteral("Data Monitor(Continue)"), 0), c.continuations) << c.readings;
    }
}

// A text and the page it stands on, or with `shown` false, does not.
struct TextOnPage {
    const char *text;
    int page;
    bool shown = true;
};
inline void expectTextsOnPages(const RecordingSurface &s, std::initializer_list<TextOnPage> rows)
{
    for (const TextOnPage &r : rows)
        EXPECT_EQ(findText(s, QString::fromLatin1(r.text), r.page).has_value(), r.shown)
            << "\"" << r.text << "\" on page " << r.page;
}

// Pages `first` to `last` continue the readings under a short header and the heading rows: each its own page number,
// the report's title and the readings' heading up to specimen 3, and no sample table again.
inline void expectContinuationHeaders(const RecordingSurface &s, int first, int last, const QString &title,
                                      const QString &heading)
{
    for (int page = first; page <= last; ++page) {
        EXPECT_TRUE(findText(s, QStringLiteral("Page : %1").arg(page), page)) << page;
        EXPECT_TRUE(findText(s, title, page)) << page;
        EXPECT_TRUE(findText(s, heading, page)) << page;
        EXPECT_TRUE(findText(s, QStringLiteral("No. 3"), page)) << page;
        EXPECT_FALSE(findText(s, QStringLiteral("Sample Data"), page)) << page;
    }
}

} // namespace gv::reporttest
