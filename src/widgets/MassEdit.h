#pragma once

class QWidget;

// While several items are edited at once, each field editor shows whether the user changed it, and only changed
// fields are written. The mark is the dynamic property "isMassEdit" of the editor's owner, which the style sheets test.
namespace MassEdit {

enum class State {
    Off,       // a single item is edited: "false", or no property
    Unchanged, // "true": shown grey, and not written
    Edited,    // "true|edited"
};

[[nodiscard]] State state(const QWidget* owner);
[[nodiscard]] bool isActive(const QWidget* owner);

// Sets the property and has the style sheets look at it again.
void setState(QWidget* owner, State state);

// These three leave an owner alone that takes no part in a mass edit, and then return false.
bool markEdited(QWidget* owner);
bool markUnchanged(QWidget* owner);
// A plain click counts as a change; Control + click takes the change back.
bool markClicked(QWidget* owner, const bool* controlFlag);

// For a click on a button of the editor. False when it only took the change back. Otherwise the button is to act, and
// the flag is cleared, since a dialog that the button opens would get the key's release.
[[nodiscard]] bool admitButtonClick(QWidget* owner, bool* controlFlag);
// The same for a button that only opens a dialog: that is no change yet, so a plain click leaves the mark as it is.
[[nodiscard]] bool admitDialogClick(QWidget* owner, bool* controlFlag);

// From now on a part of a composite editor shows the state of its owner.
void followOwner(QWidget* part, QWidget* owner);

// Editors are handed the address of their dialog's "Control is held" flag, or null.
[[nodiscard]] inline bool isControlHeld(const bool* controlFlag)
{
    return controlFlag && *controlFlag;
}

} // namespace MassEdit
