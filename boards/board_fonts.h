#pragma once

#include <QFont>

// IPA Gothic stands in for the design's Japanese fonts; its half-width digits keep two of
// them inside a minute cell. Sizes are the design's points taken at 96 dots per inch, so that
// the text fits the boxes on any screen.
QFont markCellFont();   // the mark cells
QFont minuteCellFont(); // the minute cells and the hour labels
