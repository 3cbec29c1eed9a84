// Font names of the programs mapped to installed fonts, and the fonts every drawing target uses.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace gv {

// Installed family that stands in for a program's font name ("DilleniaUPC" -> "Norasi"); unknown names unchanged.
QString mapFontFamily(const QString &programName);
// The family, then the family its Thai glyphs come from where it has none ("MS Sans Serif" -> DejaVu Sans
// Condensed, Loma).
QStringList mapFontFamilies(const QString &programName);

// Factor on the point size that keeps the stand-in within the line height and the average advance the named
// font had (1 for names without such metrics).
double fontSizeFactor(const QString &programName);

// A font for a program's font name at `points`, in the stand-in family and size (point-sized, for widgets too).
QFont makeFont(const QString &programName, double points, bool bold = false, bool italic = false,
               bool underline = false);

// The same font sized in twips (pixel size = twips), as the drawing surfaces measure and draw it.
QFont makeTwipFont(const QString &programName, double points, bool bold = false, bool italic = false,
                   bool underline = false);

// Point size at which `programName` has a line height of `twips` (a font asked for by cell height, e.g. 12 px).
double pointsForLineHeight(const QString &programName, double twips);

} // namespace gv
