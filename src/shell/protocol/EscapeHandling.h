#pragma once
/// The Escape handling that the drawing, editing and takeoff commands
/// share.  The view's undo reaches the current command as the Escape key,
/// so Escape both drops pending input and undoes.

class CommandBaseEditer;

/// The base's navigation keys first; then on Escape (0x1B), when there is
/// an active document: at step 1 back to step 0 (the pending first point is
/// dropped), at any other step the document's last change is undone; then
/// the view is invalidated.  Other keys get only the navigation.
void StepBackOrUndoOnEscape(CommandBaseEditer& command, unsigned key, unsigned repeat, unsigned flags);

/// As `StepBackOrUndoOnEscape`, but every step after the first goes back
/// to step 0 and only step 0 undoes (the window selection: a selection in
/// progress is dropped, never an edit undone).
void ResetOrUndoOnEscape(CommandBaseEditer& command, unsigned key, unsigned repeat, unsigned flags);
