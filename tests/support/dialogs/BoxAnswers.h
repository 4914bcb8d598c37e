#pragma once

#include "support/DialogDriver.h"

#include <QStringList>

// Steps for a DialogDriver that answer message, question and input boxes with real clicks and keys. Buttons are named
// by their text as the program sets it ("Ok", "Yes"), not in the capitals they are shown in.
//
//     DialogDriver driver;
//     driver.expect(answerBox("Yes", "Save changes?")).expect(fillBox({"secret"}));

// Fails the test unless the box's text contains `expectedText`.
DialogDriver::Step answerBox(const QString& button, const QString& expectedText = {});

// Closes the box with the close button of its title bar, unanswered: the close event goes to its window, as the window
// manager's does. Fails the test unless the box's text contains `expectedText`.
DialogDriver::Step closeBox(const QString& expectedText = {});

// Replaces the content of the box's line edits, top to bottom, and presses the button.
DialogDriver::Step fillBox(const QStringList& entries, const QString& button = "Ok");

// The text of a box as it reads. Empty for any other window.
QString boxText(QWidget* dialog);

// Clicks the button or check box with this text in any window. Fails the test when none is visible and enabled.
void clickButton(QWidget* dialog, const QString& text);

// Takes the paper that the page set-up of a PDF file offers. Without a printer service, as in the tests, that is the
// program's own paper dialog.
void acceptPageSetUp(QWidget* dialog);

// Answers a dialog that asks for a file or a folder.
DialogDriver::Step typeFileName(const QString& path);
