import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { RecordDialog, type RecordDialogProps } from "./RecordDialog";

function openDialog(props: Partial<RecordDialogProps> = {}) {
  const onSave = vi.fn();
  const onClose = vi.fn();
  render(
    <RecordDialog title="New centre" onClose={onClose} onSave={onSave} saving={false} {...props}>
      <label>
        Name <input defaultValue="Paint shop" />
      </label>
    </RecordDialog>,
  );
  const dialog = screen.getByRole("dialog", { name: "New centre" });
  return {
    onSave,
    onClose,
    dialog,
    save: within(dialog).getByRole("button", { name: "Save" }),
    enter: () => fireEvent.submit(within(dialog).getByLabelText("Name")),
  };
}

describe("RecordDialog", () => {
  it("saves on Save and on Enter in a field, and Cancel closes without saving", () => {
    const { onSave, onClose, dialog, save, enter } = openDialog();
    fireEvent.click(save);
    enter();
    expect(onSave).toHaveBeenCalledTimes(2);
    fireEvent.click(within(dialog).getByRole("button", { name: "Cancel" }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onSave).toHaveBeenCalledTimes(2);
  });

  it.each([
    { state: "a save under way", props: { saving: true } },
    { state: "a field that keeps Save off", props: { saveDisabled: true } },
  ])("takes neither Save nor Enter with $state", ({ props }) => {
    const { onSave, save, enter } = openDialog(props);
    expect(save).toBeDisabled();
    fireEvent.click(save);
    enter();
    expect(onSave).not.toHaveBeenCalled();
  });

  it("says its pending label while a save is under way, and Save again after it", () => {
    const onSave = vi.fn();
    const dialog = (saving: boolean) => (
      <RecordDialog title="Log call" onClose={vi.fn()} onSave={onSave} saving={saving} pendingLabel="Saving…">
        <input aria-label="Notes" />
      </RecordDialog>
    );
    const { rerender } = render(dialog(true));
    const button = screen.getByRole("button", { name: "Saving…" });
    fireEvent.click(button);
    expect(onSave).not.toHaveBeenCalled();
    rerender(dialog(false));
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(onSave).toHaveBeenCalledTimes(1);
  });

  it("shows the last save's failure above the fields", () => {
    const { dialog } = openDialog({ error: new Error("The name is taken.") });
    expect(within(dialog).getByRole("alert")).toHaveTextContent("The name is taken.");
  });
});
