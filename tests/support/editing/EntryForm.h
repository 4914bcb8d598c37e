#pragma once

#include "editing/entry/EntryDlg.h"
#include "support/DialogDriver.h"

#include <QStringList>

// Working the entry dialog with real clicks and keys. Fields are named by their index.

// A step for a DialogDriver that hands over the content of an entry window once that has the keyboard.
DialogDriver::Step inEntryForm(const std::function<void(CEntryDlg& form)>& work);

// Replaces the text of a line, text or category editor, which keeps the focus.
void typeInto(const CEntryDlg& form, int field, const QString& text);
void clickStars(const CEntryDlg& form, int field, int stars);
void clickTag(const CEntryDlg& form, int field, int row);
void clickTab(const CEntryDlg& form, int row);

// All that an item stores, exactly, as a text per field: for comparing.
QStringList storedValues(const slinedata& record);
