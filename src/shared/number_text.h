// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// How numbers turn into text: in a label plainly ("7"); after "nn=" and before a
// printed text with one blank for the sign (" 5"); printed on a drawing surface
// with the sign blank before and one blank after the digits (" 5 ").
namespace number_text {
QString plain(double value);
QString signedText(double value);
QString printed(double value);
} // namespace number_text
