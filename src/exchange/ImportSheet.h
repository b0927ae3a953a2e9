#pragma once
// Turning an accepted import line into the sheet the store saves: a new respondent's 70 records,
// or the stored respondent's loaded sheet with the file's values written over it.
#include "exchange/ImportLine.h"

class TMultiDataContainer;

// Replaces the container's records by the new respondent's sheet: the fields of a sheet entered
// by hand, records named with the ID and the container's ItemName the ID. False, and the
// container untouched, when a label is not recognised (a new respondent needs both codes).
bool BuildImportedSheet(const TImportLine& ALine, TMultiDataContainer& AContainer);

// Writes ALine over a loaded sheet, record k standing for item k + 1: the fields the records
// already have are set (none are added); SEX and CLASS keep their values when the file's label
// is not recognised. Records beyond the 70th are left as they are.
void ApplyImportedLine(const TImportLine& ALine, TMultiDataContainer& AContainer);
